// The application object's program configuration: main.cfg (and one level of INCLUDE) read
// into the settings, and the part of the defaults restored before another scenario's file.
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/font_spec.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "game/game_ui.h"
#include "platform/paths.h"

namespace {

// The most characters a text display's ring holds (its size is a 16-bit count).
constexpr int kMaxRingChars = 32767;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first word of a value.
std::string FirstWord(const char* value) {
  std::string word;
  while (*value && !IsBlank(*value)) word += *value++;
  return word;
}

std::string DataSetPath(int dataSet, const char* name) { return DataSetDir(dataSet) + "\\" + name; }

}  // namespace

int CGameUI::ReadConfig(const char* path) {
  triedConfigPath = path ? path : DataSetPath(dataSet, "main.cfg");
  return ReadConfigFile(triedConfigPath.c_str(), 0);
}

void CGameUI::ResetConfig() {
  tdAutoPosition = 1;
  sbAutoPosition = 1;
  scale = 1;
  ohAnimFreq = fpAnimFreq = vmAnimFreq = 1;
  relScreenPosX = relScreenPosY = -1.0f;
  sbPosX = sbPosY = 0;
  sbFontScale = 2;
  screenPosX = screenPosY = 0;
  screenWidth = screenHeight = 5;
  scaleRatioX = scaleRatioY = 0.0f;
  fpScale = vmScale = 0;
  fsbDrawing = 0;
  timerPeriod = 1000;
  delete[] title;
  title = nullptr;
}

// Each line: the keyword up to the first colon, the colon, at least one blank, the value.
int CGameUI::ReadConfigFile(const char* path, int depth) {
  std::FILE* file = OpenFileChecked(path, "r");
  if (!file) return 0;
  int result = 1;
  bool inComment = false;
  std::string line;
  char chunk[512];
  bool more = true;
  while (more && result) {
    line.clear();
    bool gotLine = false;
    while (std::fgets(chunk, sizeof chunk, file)) {
      gotLine = true;
      line += chunk;
      if (!line.empty() && line.back() == '\n') break;
    }
    if (!gotLine) break;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();

    const std::size_t colon = line.find(':');
    const std::string keyword = line.substr(0, colon);
    if (keyword == "*/") {
      inComment = false;
      continue;
    }
    if (inComment || keyword.empty() || keyword[0] == '#') continue;
    if (keyword == "/*") {
      inComment = true;
      continue;
    }
    if (colon == std::string::npos) continue;
    std::size_t valueAt = colon + 1;
    if (valueAt >= line.size() || !IsBlank(line[valueAt])) continue;
    while (valueAt < line.size() && IsBlank(line[valueAt])) ++valueAt;
    result = ApplyConfigLine(keyword.c_str(), line.c_str() + valueAt, depth);
  }
  std::fclose(file);
  return result;
}

void CGameUI::ConfigError(const char* text) {
  if (GetTextDisplay())
    PrintMessage("%s", text);
  else
    pendingErrors.emplace_back(text);
}

void CGameUI::FlushConfigErrors() {
  for (const std::string& text : pendingErrors) PrintMessage("%s", text.c_str());
  pendingErrors.clear();
}

// 1 to read on, 0 to end the reading with failure (a failed INCLUDE).
int CGameUI::ApplyConfigLine(const char* keyword, const char* value, int depth) {
  const std::string key = keyword;
  char error[600];
  auto refuse = [&](const char* why) {
    std::snprintf(error, sizeof error, "ERROR (ReadConfig): %s %s refused: %s", keyword, value, why);
    ConfigError(error);
    return 1;
  };
  int a = 0, b = 0;
  float fa = 0.0f, fb = 0.0f;
  short ha = 0, hb = 0;

  if (key == "INCLUDE") {
    if (depth > 0) return 0;
    std::string path;
    if (!plat::JoinContainedPath(DataSetDir(dataSet).c_str(), value, &path)) {
      std::snprintf(error, sizeof error, "ERROR (ReadConfig): INCLUDE name outside the data set (%s)", value);
      ConfigError(error);
      return 0;
    }
    return ReadConfigFile(path.c_str(), depth + 1);
  }
  if (key == "WINDOW") {
    const std::string word = FirstWord(value);
    if (word == "FULL") fullScreen = 1;
    if (word == "WINDOW") fullScreen = 0;
  } else if (key == "WINDOWSIZE") {
    const int n = std::sscanf(value, "%d %d", &a, &b);
    if (n >= 1 && a > 0) windowWidth = a;
    if (n >= 2 && b > 0) windowHeight = b;
  } else if (key == "RELWINDOWSIZE") {
    const int n = std::sscanf(value, "%f %f", &fa, &fb);
    if (n >= 1 && fa > 0.0f) relWindowWidth = fa;
    if (n >= 2 && fb > 0.0f) relWindowHeight = fb;
  } else if (key == "SCALE") {
    if (std::sscanf(value, "%d", &a) == 1 && a > 0) scale = a;
  } else if (key == "SCALERATIO") {
    const int n = std::sscanf(value, "%f %f", &fa, &fb);
    if ((n >= 1 && fa < 0.0f) || (n >= 2 && fb < 0.0f)) return refuse("a negative ratio gives a negative scale");
    if (n >= 1) scaleRatioX = fa;
    if (n >= 2) scaleRatioY = fb;
  } else if (key == "FPSCALE") {
    if (std::sscanf(value, "%d", &a) == 1 && a > 0) fpScale = a;
  } else if (key == "VMSCALE") {
    if (std::sscanf(value, "%d", &a) == 1 && a > 0) vmScale = a;
  } else if (key == "FONTSIZE" || key == "FSFONTSIZE" || key == "SBFONTSIZE") {
    if (std::sscanf(value, "%hd", &ha) != 1) return 1;
    if (ha <= 0) return refuse("the font scale must be at least 1");
    (key == "FONTSIZE" ? tdFontScale : key == "FSFONTSIZE" ? fsFontScale : sbFontScale) = ha;
  } else if (key == "TDNOAUTO") {
    tdAutoPosition = 0;
  } else if (key == "TDPOS") {
    const int n = std::sscanf(value, "%d %d", &a, &b);
    if (n >= 1) tdPosX = a;
    if (n >= 2) tdPosY = b;
  } else if (key == "TDSIZE" || key == "SBSIZE") {
    if (std::sscanf(value, "%hd %hd", &ha, &hb) != 2) return 1;
    if (ha <= 0 || hb <= 0) return refuse("columns and rows must be at least 1");
    // The sidebar's ring is as many rows as it shows.
    const int ring = key == "TDSIZE" ? tdRingRows : hb;
    if (ring * ha > kMaxRingChars) return refuse("the ring would be larger than a text display holds");
    if (key == "TDSIZE") {
      tdColumns = ha;
      tdRows = hb;
    } else {
      sbColumns = ha;
      sbRows = hb;
    }
  } else if (key == "TDBUFFER" || key == "FSBUFFER") {
    if (std::sscanf(value, "%hd", &ha) != 1) return 1;
    const int columns = key == "TDBUFFER" ? tdColumns : fsColumns;
    if (ha <= 0) return refuse("the ring must hold at least one row");
    if (ha * columns > kMaxRingChars) return refuse("the ring would be larger than a text display holds");
    (key == "TDBUFFER" ? tdRingRows : fsRingRows) = ha;
  } else if (key == "SBNOAUTO") {
    sbAutoPosition = 0;
  } else if (key == "SBPOS") {
    const int n = std::sscanf(value, "%d %d", &a, &b);
    if (n >= 1) sbPosX = a;
    if (n >= 2) sbPosY = b;
  } else if (key == "SCREENPOS") {
    const int n = std::sscanf(value, "%d %d", &a, &b);
    if (n >= 1) screenPosX = a;
    if (n >= 2) screenPosY = b;
  } else if (key == "SCREENPOSREL") {
    const int n = std::sscanf(value, "%f %f", &fa, &fb);
    if (n >= 1) relScreenPosX = fa;
    if (n >= 2) relScreenPosY = fb;
  } else if (key == "SCREENSIZE") {
    if (std::sscanf(value, "%d %d", &a, &b) != 2) return 1;
    if (a <= 0 || b <= 0) return refuse("the map area must be at least one tile each way");
    screenWidth = a;
    screenHeight = b;
  } else if (key == "FSDRAW") {
    if (std::sscanf(value, "%d", &a) == 1 && a >= 0) fsbDrawing = static_cast<std::uint8_t>(a);
  } else if (key == "DATASET") {
    if (std::sscanf(value, "%d", &a) == 1 && a > 0) dataSet = static_cast<std::uint16_t>(a);
  } else if (key == "TITLE") {
    char* text = NullOrAllocString(value);
    delete[] title;
    title = text;
  } else if (key == "TIMER") {
    if (std::sscanf(value, "%d", &a) == 1 && a > 0) timerPeriod = a;
  } else if (key == "TIMERCOUNTMAX") {
    if (std::sscanf(value, "%d", &a) == 1) timerCountMax = a;
  } else if (key == "OHANIMFREQ" || key == "FPANIMFREQ" || key == "VMANIMFREQ") {
    if (std::sscanf(value, "%d", &a) == 1 && a > 0)
      (key == "OHANIMFREQ" ? ohAnimFreq : key == "FPANIMFREQ" ? fpAnimFreq : vmAnimFreq) =
          static_cast<std::int16_t>(a);
  } else if (key == "FONT") {
    char face[256] = {};
    unsigned short height = 0, weight = 0;
    const int n = std::sscanf(value, "\"%255[^\"]\" %hu %hu", face, &height, &weight);
    if (n >= 2 && static_cast<std::uint8_t>(height) == 0) return refuse("the font height must be 1 to 255");
    if (!font) font = new CFontSpec();
    if (n >= 1) {
      char* copy = AllocString(face);
      delete[] font->face;
      font->face = copy;
    }
    if (n >= 2) font->height = static_cast<std::uint8_t>(height);
    if (n >= 3) font->weight = static_cast<std::int16_t>(weight);
  } else if (key == "FONTGCW") {
    if (font) font->flags |= kFontWidthFromBlank;
  } else if (key == "FONTFIXED") {
    if (font) font->flags |= kFontAnyPitch;
  } else if (key == "INPUTMODE") {
    const std::string word = FirstWord(value);
    if (word == "ORIGINAL") SetInputMode(1);
    if (word == "OVERTYPE") SetInputMode(2);
    if (word == "INSERT") SetInputMode(3);
  }
  return 1;
}
