// The application object's program configuration: main.cfg (and one level of INCLUDE) read
// into the settings through one table of keyword rules, every number checked against what
// the layout can hold, and the part of the defaults restored before another scenario's file.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/font_spec.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "game/game_ui.h"
#include "platform/paths.h"

// One main.cfg line as its rule sees it: the object the settings go into, the keyword and
// its whole value (for the refusal line), and the INCLUDE depth.
struct CGameUIConfigLine {
  CGameUI& ui;
  const char* keyword;
  const char* value;
  int depth;
  const char* file;  // the file the line stands in

  // The refusal line; the setting keeps its value and the reading goes on (1).
  int Refuse(const std::string& why) const {
    ui.ConfigError(std::string("ERROR (ReadConfig): ") + keyword + " " + value + " refused: " + why);
    return 1;
  }
  int Include() const;
};

namespace {

using Line = CGameUIConfigLine;
constexpr std::int64_t kMaxPixels = CGameUI::kMaxWindowPixels;
const std::string kPixelLimit = std::to_string(CGameUI::kMaxWindowPixels);

// The most characters a text display's ring holds (its size is a 16-bit count).
constexpr int kMaxRingChars = 32767;
// The tallest font of the preset chain, which a display falls back on when its face fails.
constexpr int kTallestPresetHeight = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Up to n numbers (or single-precision numbers) of the line, as "%d %d" reads them; the count.
int Numbers(CLineCursor& values, FileNumber* out, int n) {
  int count = 0;
  while (count < n && values.Number(&out[count])) ++count;
  return count;
}
int Floats(CLineCursor& values, float* out, int n) {
  int count = 0;
  while (count < n && values.Float(&out[count])) ++count;
  return count;
}

bool AnyAbove(const FileNumber* n, int count, std::int64_t hi) {
  for (int i = 0; i < count; ++i)
    if (n[i].Saturated() > hi) return true;
  return false;
}
bool AnyOutside(const FileNumber* n, int count, std::int64_t lo, std::int64_t hi) {
  for (int i = 0; i < count; ++i)
    if (!n[i].InRange(lo, hi)) return true;
  return false;
}
bool AnyNotFinite(const float* f, int count) {
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(f[i])) return true;
  return false;
}
bool AnyAbove(const float* f, int count, float hi) {
  for (int i = 0; i < count; ++i)
    if (f[i] > hi) return true;
  return false;
}

// The character height a font scale gives on every display: the configured font's, or the
// tallest preset the chain may fall back on.
int FontHeightInForce(const CGameUI& ui) {
  const int configured = ui.font ? ui.font->height : 0;
  return configured > kTallestPresetHeight ? configured : kTallestPresetHeight;
}

std::string TooTallCharacter() {
  return "a character would be more than " + std::to_string(CGameUI::kMaxCharPixels) + " pixels high";
}

// --- The rules, in the order of the configuration table. ---

int Window(Line& line, CLineCursor& values) {
  const std::string word = values.Word();
  if (word == "FULL") line.ui.fullScreen = 1;
  if (word == "WINDOW") line.ui.fullScreen = 0;
  return 1;
}

int WindowSize(Line& line, CLineCursor& values) {
  FileNumber n[2];
  const int count = Numbers(values, n, 2);
  if (AnyAbove(n, count, kMaxPixels)) return line.Refuse("a window is at most " + kPixelLimit + " pixels each way");
  // Each only when it is above 0.
  if (count >= 1 && n[0].Saturated() > 0) line.ui.windowWidth = static_cast<std::int32_t>(n[0].value);
  if (count >= 2 && n[1].Saturated() > 0) line.ui.windowHeight = static_cast<std::int32_t>(n[1].value);
  return 1;
}

int RelWindowSize(Line& line, CLineCursor& values) {
  float f[2];
  const int count = Floats(values, f, 2);
  if (AnyNotFinite(f, count)) return line.Refuse("a fraction of the screen must be a finite number");
  if (AnyAbove(f, count, 1.0f)) return line.Refuse("a fraction of the screen is at most 1");
  if (count >= 1 && f[0] > 0.0f) line.ui.relWindowWidth = f[0];
  if (count >= 2 && f[1] > 0.0f) line.ui.relWindowHeight = f[1];
  return 1;
}

// SCALE, FPSCALE, VMSCALE: only a value above 0 is taken.
int ScaleInto(Line& line, CLineCursor& values, std::int32_t* field) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (n.Saturated() > kMaxPixels) return line.Refuse("a scale is at most " + kPixelLimit);
  if (n.Saturated() > 0) *field = static_cast<std::int32_t>(n.value);
  return 1;
}
int Scale(Line& line, CLineCursor& values) { return ScaleInto(line, values, &line.ui.scale); }
int FPScale(Line& line, CLineCursor& values) { return ScaleInto(line, values, &line.ui.fpScale); }
int VMScale(Line& line, CLineCursor& values) { return ScaleInto(line, values, &line.ui.vmScale); }

int ScaleRatio(Line& line, CLineCursor& values) {
  float f[2];
  const int count = Floats(values, f, 2);
  if (AnyNotFinite(f, count)) return line.Refuse("a ratio must be a finite number");
  if ((count >= 1 && f[0] < 0.0f) || (count >= 2 && f[1] < 0.0f))
    return line.Refuse("a negative ratio gives a negative scale");
  if (AnyAbove(f, count, 1.0f)) return line.Refuse("the map area fills at most the whole screen (ratio 1)");
  if (count >= 1) line.ui.scaleRatioX = f[0];
  if (count >= 2) line.ui.scaleRatioY = f[1];
  return 1;
}

// FONTSIZE, FSFONTSIZE, SBFONTSIZE.
int FontScaleInto(Line& line, CLineCursor& values, std::int16_t* field) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (n.Saturated() < 1) return line.Refuse("the font scale must be at least 1");
  if (n.Saturated() > CGameUI::kMaxCharPixels / FontHeightInForce(line.ui)) return line.Refuse(TooTallCharacter());
  *field = static_cast<std::int16_t>(n.value);
  return 1;
}
int FontSize(Line& line, CLineCursor& values) { return FontScaleInto(line, values, &line.ui.tdFontScale); }
int FSFontSize(Line& line, CLineCursor& values) { return FontScaleInto(line, values, &line.ui.fsFontScale); }
int SBFontSize(Line& line, CLineCursor& values) { return FontScaleInto(line, values, &line.ui.sbFontScale); }

int TDNoAuto(Line& line, CLineCursor&) {
  line.ui.tdAutoPosition = 0;
  return 1;
}
int SBNoAuto(Line& line, CLineCursor&) {
  line.ui.sbAutoPosition = 0;
  return 1;
}

// TDPOS, SBPOS, SCREENPOS: pixel origins in the window; each value read is taken.
int PositionInto(Line& line, CLineCursor& values, std::int32_t* x, std::int32_t* y) {
  FileNumber n[2];
  const int count = Numbers(values, n, 2);
  if (AnyOutside(n, count, 0, kMaxPixels)) return line.Refuse("a position in the window is 0 to " + kPixelLimit);
  if (count >= 1) *x = static_cast<std::int32_t>(n[0].value);
  if (count >= 2) *y = static_cast<std::int32_t>(n[1].value);
  return 1;
}
int TDPos(Line& line, CLineCursor& values) { return PositionInto(line, values, &line.ui.tdPosX, &line.ui.tdPosY); }
int SBPos(Line& line, CLineCursor& values) { return PositionInto(line, values, &line.ui.sbPosX, &line.ui.sbPosY); }
int ScreenPos(Line& line, CLineCursor& values) {
  return PositionInto(line, values, &line.ui.screenPosX, &line.ui.screenPosY);
}

// TDSIZE, SBSIZE: both values or nothing; ring is the rows the display keeps (the sidebar
// keeps as many as it shows, so ring 0 means the rows given).
int TextSizeInto(Line& line, CLineCursor& values, std::int16_t* columns, std::int16_t* rows, int ring) {
  FileNumber n[2];
  if (Numbers(values, n, 2) != 2) return 1;
  if (AnyOutside(n, 2, 1, kMaxPixels)) return line.Refuse("columns and rows must be 1 to " + kPixelLimit);
  if (ring == 0) ring = static_cast<int>(n[1].value);
  if (ring * n[0].value > kMaxRingChars) return line.Refuse("the ring would be larger than a text display holds");
  *columns = static_cast<std::int16_t>(n[0].value);
  *rows = static_cast<std::int16_t>(n[1].value);
  return 1;
}
int TDSize(Line& line, CLineCursor& values) {
  return TextSizeInto(line, values, &line.ui.tdColumns, &line.ui.tdRows, line.ui.tdRingRows);
}
int SBSize(Line& line, CLineCursor& values) {
  return TextSizeInto(line, values, &line.ui.sbColumns, &line.ui.sbRows, 0);
}

// TDBUFFER, FSBUFFER: ring rows of the given columns.
int RingInto(Line& line, CLineCursor& values, std::int16_t* field, int columns) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (n.Saturated() < 1) return line.Refuse("the ring must hold at least one row");
  // Bounded first, so that the product cannot wrap.
  if (n.Saturated() > kMaxRingChars || n.value * columns > kMaxRingChars)
    return line.Refuse("the ring would be larger than a text display holds");
  *field = static_cast<std::int16_t>(n.value);
  return 1;
}
int TDBuffer(Line& line, CLineCursor& values) {
  return RingInto(line, values, &line.ui.tdRingRows, line.ui.tdColumns);
}
int FSBuffer(Line& line, CLineCursor& values) {
  return RingInto(line, values, &line.ui.fsRingRows, line.ui.fsColumns);
}

int ScreenPosRel(Line& line, CLineCursor& values) {
  float f[2];
  const int count = Floats(values, f, 2);
  if (AnyNotFinite(f, count)) return line.Refuse("a fraction must be a finite number");
  // Negative means not used.
  if (AnyAbove(f, count, 1.0f)) return line.Refuse("a fraction of the free area is at most 1");
  if (count >= 1) line.ui.relScreenPosX = f[0];
  if (count >= 2) line.ui.relScreenPosY = f[1];
  return 1;
}

int ScreenSize(Line& line, CLineCursor& values) {
  FileNumber n[2];
  if (Numbers(values, n, 2) != 2) return 1;
  if (AnyOutside(n, 2, 1, kMaxPixels))
    return line.Refuse("the map area must be 1 to " + kPixelLimit + " tiles each way");
  line.ui.screenWidth = static_cast<std::int32_t>(n[0].value);
  line.ui.screenHeight = static_cast<std::int32_t>(n[1].value);
  return 1;
}

int FSDraw(Line& line, CLineCursor& values) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (n.Saturated() > 255) return line.Refuse("the value is kept in a byte: 0 to 255");
  if (n.Saturated() >= 0) line.ui.fsbDrawing = static_cast<std::uint8_t>(n.value);
  return 1;
}

int DataSet(Line& line, CLineCursor& values) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (n.Saturated() > CGameUI::kMaxDataSet) return line.Refuse("scenario IDs are 1 to 65535");
  if (n.Saturated() > 0) line.ui.dataSet = static_cast<std::uint16_t>(n.value);
  return 1;
}

int Title(Line& line, CLineCursor&) {
  // The rest of the line, unchanged.
  line.ui.title.reset(NullOrAllocString(line.value));
  return 1;
}

int Timer(Line& line, CLineCursor& values) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (n.Saturated() > INT32_MAX) return line.Refuse("the period is at most 2147483647 ms");
  if (n.Saturated() > 0) line.ui.timerPeriod = static_cast<std::int32_t>(n.value);
  return 1;
}

int TimerCountMax(Line& line, CLineCursor& values) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (!n.InRange(INT32_MIN, INT32_MAX)) return line.Refuse("not a 32-bit number");
  line.ui.timerCountMax = static_cast<std::int32_t>(n.value);
  return 1;
}

// OHANIMFREQ, FPANIMFREQ, VMANIMFREQ: only a value above 0 is taken.
int AnimFreqInto(Line& line, CLineCursor& values, std::int16_t* field) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  if (n.Saturated() > INT16_MAX) return line.Refuse("a frequency is at most 32767 ticks");
  if (n.Saturated() > 0) *field = static_cast<std::int16_t>(n.value);
  return 1;
}
int OHAnimFreq(Line& line, CLineCursor& values) { return AnimFreqInto(line, values, &line.ui.ohAnimFreq); }
int FPAnimFreq(Line& line, CLineCursor& values) { return AnimFreqInto(line, values, &line.ui.fpAnimFreq); }
int VMAnimFreq(Line& line, CLineCursor& values) { return AnimFreqInto(line, values, &line.ui.vmAnimFreq); }

// As "\"%[^\"]\" %hu %hu" reads it: a face in double quotes, then the height (kept in a
// byte) and the weight, each only when everything before it was read.
int Font(Line& line, CLineCursor& values) {
  CGameUI& ui = line.ui;
  const char* at = values.Position();
  int read = 0;
  std::string face;
  FileNumber height, weight;
  if (at[0] == '"' && at[1] != '"' && at[1] != 0) {
    const char* close = std::strchr(at + 1, '"');
    face.assign(at + 1, close ? close : at + std::strlen(at));
    read = 1;
    if (close) {
      CLineCursor numbers(close + 1);
      if (numbers.Number(&height)) read = numbers.Number(&weight) ? 3 : 2;
    }
  }
  if (read >= 2) {
    if (!height.InRange(1, 255)) return line.Refuse("the font height must be 1 to 255");
    int largestScale = ui.tdFontScale;
    for (int s : {ui.fsFontScale, ui.sbFontScale}) largestScale = s > largestScale ? s : largestScale;
    const int tallest = height.value > kTallestPresetHeight ? static_cast<int>(height.value) : kTallestPresetHeight;
    if (tallest * largestScale > CGameUI::kMaxCharPixels) return line.Refuse(TooTallCharacter());
  }
  if (read >= 3 && !weight.InRange(0, 1000)) return line.Refuse("a font weight is 0 to 1000");
  if (!ui.font) ui.font.reset(new CFontSpec());
  if (read >= 1) {
    char* copy = AllocString(face.c_str());
    delete[] ui.font->face;
    ui.font->face = copy;
  }
  if (read >= 2) ui.font->height = static_cast<std::uint8_t>(height.value);
  if (read >= 3) ui.font->weight = static_cast<std::int16_t>(weight.value);
  return 1;
}

int FontGCW(Line& line, CLineCursor&) {
  if (line.ui.font) line.ui.font->flags |= kFontWidthFromBlank;
  return 1;
}
int FontFixed(Line& line, CLineCursor&) {
  if (line.ui.font) line.ui.font->flags |= kFontAnyPitch;
  return 1;
}

int InputMode(Line&, CLineCursor& values) {
  const std::string word = values.Word();
  if (word == "ORIGINAL") SetInputMode(1);
  if (word == "OVERTYPE") SetInputMode(2);
  if (word == "INSERT") SetInputMode(3);
  return 1;
}

int Include(Line& line, CLineCursor&) { return line.Include(); }

constexpr KeywordRule<Line> kConfigRules[] = {
    {"WINDOW", Window},
    {"WINDOWSIZE", WindowSize},
    {"RELWINDOWSIZE", RelWindowSize},
    {"SCALE", Scale},
    {"SCALERATIO", ScaleRatio},
    {"FPSCALE", FPScale},
    {"VMSCALE", VMScale},
    {"FONTSIZE", FontSize},
    {"TDNOAUTO", TDNoAuto},
    {"TDPOS", TDPos},
    {"TDSIZE", TDSize},
    {"TDBUFFER", TDBuffer},
    {"FSFONTSIZE", FSFontSize},
    {"FSBUFFER", FSBuffer},
    {"SBFONTSIZE", SBFontSize},
    {"SBNOAUTO", SBNoAuto},
    {"SBPOS", SBPos},
    {"SBSIZE", SBSize},
    {"SCREENPOS", ScreenPos},
    {"SCREENPOSREL", ScreenPosRel},
    {"SCREENSIZE", ScreenSize},
    {"FSDRAW", FSDraw},
    {"DATASET", DataSet},
    {"TITLE", Title},
    {"TIMER", Timer},
    {"TIMERCOUNTMAX", TimerCountMax},
    {"OHANIMFREQ", OHAnimFreq},
    {"FPANIMFREQ", FPAnimFreq},
    {"VMANIMFREQ", VMAnimFreq},
    {"FONT", Font},
    {"FONTGCW", FontGCW},
    {"FONTFIXED", FontFixed},
    {"INPUTMODE", InputMode},
    {"INCLUDE", Include},
};

}  // namespace

// The included file is read to its end before the rest of this one; a second level, or a
// file that cannot be read, ends the reading with failure.
int CGameUIConfigLine::Include() const {
  if (depth > 0) {
    ui.ConfigError(std::string("ERROR (ReadConfig): INCLUDE ") + value + " in the included file " + ShownPath(file) +
                   " refused: one level of INCLUDE only");
    return 0;
  }
  std::string path;
  if (!plat::JoinContainedPath(DataSetDir(ui.dataSet).c_str(), value, &path)) {
    ui.ConfigError(std::string("ERROR (ReadConfig): INCLUDE name outside the data set (") + value + ")");
    return 0;
  }
  return ui.ReadConfigFile(path.c_str(), depth + 1);
}

int CGameUI::ReadConfig(const char* path) {
  triedConfigPath = path ? path : DataSetFile(dataSet, "main.cfg");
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
  title.reset();
}

// Each line: the keyword up to the first colon, the colon, at least one blank, the value.
int CGameUI::ReadConfigFile(const char* path, int depth) {
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) return 0;
  int result = 1;
  bool inComment = false;
  std::string line;
  char chunk[512];
  bool more = true;
  while (more && result) {
    line.clear();
    bool gotLine = false;
    while (std::fgets(chunk, sizeof chunk, file.get())) {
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
    result = ApplyConfigLine(keyword.c_str(), line.c_str() + valueAt, depth, path);
  }
  return result;
}

void CGameUI::ConfigError(const std::string& text) {
  ++configErrorsFound;
  if (GetTextDisplay())
    PrintMessage("%s", text.c_str());
  else
    pendingErrors.push_back(text);
}

void CGameUI::FlushConfigErrors() {
  for (const std::string& text : pendingErrors) PrintMessage("%s", text.c_str());
  pendingErrors.clear();
}

// 1 to read on, 0 to end the reading with failure (a failed INCLUDE).
int CGameUI::ApplyConfigLine(const char* keyword, const char* value, int depth, const char* file) {
  CGameUIConfigLine line{*this, keyword, value, depth, file};
  CLineCursor values(value);
  const int result = DispatchKeyword(kConfigRules, keyword, line, values);
  return result == kKeywordUnknown ? 1 : result;
}
