// The game object's reading of scenario1.dat (the scenario's rules, one "KEY: value" line
// each) and of the scenario's save version in version.dat.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "data/keyword_codes.h"
#include "display/map_display.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "game/game.h"
#include "platform/dynamic_library.h"
#include "platform/paths.h"
#include "platform/text_stream.h"
#include "script/plugin_manager.h"
#include "script/plugin_permission.h"

namespace {

// Splits every line of the rules file into key and value, finds the key's row in a table and lets
// that row's function convert the text and store it in the game's settings. Rows take effect while
// the file is being read, so a later line overwrites an earlier one, and a PLUGINCMD line has to
// follow the PLUGIN line that creates the manager. Unknown keys are skipped without a message, and
// ReadConfigFile fails only when the file cannot be opened. The number helpers narrow to the
// field's width, so callers that care about range check or clamp for themselves.
constexpr std::size_t kMaxConfigKey = 511;
constexpr std::size_t kMaxConfigValue = 1023;

// Takes the int from a read as well as a char; CR is not a blank, which is why the line reader
// strips it separately.
bool IsBlank(int c) { return c == ' ' || c == '\t'; }

// One line: the key up to the first colon (cut to 511 characters) and the value after it
// (cut to 1023; *cut says so). False at the end of the file with nothing read.
bool ReadConfigLine(std::FILE* file, std::string* key, std::string* value, bool* cut) {
  // The caller passes the same strings for every line, so whatever the last line left must go
  // first.
  key->clear();
  value->clear();
  *cut = false;
  int c = plat::ReadChar(file);
  // Only an end of file before the first character ends the reading. An empty line returns true
  // with an empty key, and a last line without a newline is still delivered.
  if (c == EOF) return false;
  while (c != EOF && c != '\n' && c != ':') {
    // Characters past the limit are read and dropped rather than left in the file, so the next
    // call still starts at the next line.
    if (key->size() < kMaxConfigKey)
      key->push_back(static_cast<char>(c));
    else
      *cut = true;
    c = plat::ReadChar(file);
  }
  if (c != ':') {
    // A line without a colon is all key ("CHEAT", "/*"), compared whole: only a CR LF end's CR
    // goes, blanks stay part of the key.
    if (!key->empty() && key->back() == '\r') key->pop_back();
    // The value stays empty here, so a numeric key written without its colon, such as a bare FOOD,
    // is applied as 0.
    return true;
  }
  // The rest of the line is collected whole and cut only at the end, so the limit counts the
  // characters of the finished value and not the blanks or quotes around it.
  std::string rest;
  while ((c = plat::ReadChar(file)) != EOF && c != '\n') rest.push_back(static_cast<char>(c));
  if (!rest.empty() && rest.back() == '\r') rest.pop_back();
  std::size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start])) ++start;
  // Quotes are taken off only when a blank stands between the colon and the quote. KEY: "a b" x
  // gives a b and drops the x, while KEY:"a b" keeps its quotes. Quoting is the way to keep
  // leading blanks in a value; trailing blanks survive without it.
  if (start > 0 && start < rest.size() && rest[start] == '"') {
    const std::size_t close = rest.find('"', start + 1);
    // Without a closing quote the value runs to the end of the line.
    const std::size_t end = close == std::string::npos ? rest.size() : close;
    *value = rest.substr(start + 1, end - start - 1);
  } else {
    *value = rest.substr(start);
  }
  if (value->size() > kMaxConfigValue) {
    value->resize(kMaxConfigValue);
    *cut = true;
  }
  return true;
}

// The leading signed decimal integer of text (0 when it starts with none); the clamp at the
// 64-bit range keeps overlong digit runs defined, the field's width then cuts the value.
std::int32_t LeadingInt(const char* text) { return static_cast<std::int32_t>(LeadingNumber(text).Saturated()); }

// The next number at *cursor (blanks skipped), moving the cursor past it.
bool NextInt(const char** cursor, std::int32_t* out) {
  // used stays 0 when no number stands at the cursor. Then neither the cursor nor *out changes, so
  // a caller's starting value serves as the default for a missing number.
  std::size_t used = 0;
  const FileNumber value = LeadingNumber(*cursor, &used);
  if (used == 0) return false;
  *cursor += used;
  *out = static_cast<std::int32_t>(value.Saturated());
  return true;
}

// The next blank-separated word at *cursor; empty at the line end.
std::string NextWord(const char** cursor) {
  const char* p = *cursor;
  while (IsBlank(*p)) ++p;
  // The cursor is left on the blank or NUL behind the word, so a following NextInt or NextWord
  // carries on from there.
  const char* start = p;
  while (*p && !IsBlank(*p)) ++p;
  *cursor = p;
  return std::string(start, p);
}

// Keeps the low 8 bits without a message: 300 is stored as 44 and -1 as 255.
std::uint8_t Byte(const char* value) { return static_cast<std::uint8_t>(LeadingInt(value)); }
// Keeps the low 16 bits as a signed number: 40000 is stored as -25536.
std::int16_t Short(const char* value) { return static_cast<std::int16_t>(LeadingInt(value)); }

// Changes the one bit and keeps the others, because several keys share a flags byte. A value that
// does not start with a number reads as 0 and clears the bit.
void SetBit(std::uint8_t* flags, std::uint8_t bit, const char* value) {
  if (LeadingInt(value) != 0)
    *flags = static_cast<std::uint8_t>(*flags | bit);
  else
    *flags = static_cast<std::uint8_t>(*flags & ~bit);
}

// A pair of rates of which neither may be 0; the messages name the rates in turn.
bool ReadRatePair(const char* value, const char* firstError, const char* secondError,
                  std::uint8_t* first, std::uint8_t* second) {
  const char* cursor = value;
  // Both start at 0, so a missing rate is refused just like a written 0: the value "10" fails on
  // the second rate.
  std::int32_t a = 0, b = 0;
  NextInt(&cursor, &a);
  NextInt(&cursor, &b);
  // The test for 0 comes after the narrowing, since the stored byte is what must not be 0: 256
  // narrows to 0 and is refused. Both bytes are checked before either is stored, so a bad second
  // rate also keeps the old first one.
  const auto byteA = static_cast<std::uint8_t>(a), byteB = static_cast<std::uint8_t>(b);
  if (byteA == 0) {
    PrintMessage("%s %d", firstError, byteA);
    return false;
  }
  if (byteB == 0) {
    PrintMessage("%s %d", secondError, byteB);
    return false;
  }
  *first = byteA;
  *second = byteB;
  return true;
}

// The word is compared exactly, capitals included, and an unknown one leaves mode and value as
// they were. "KILL 12" stores both, while "FLAG" alone changes the mode and keeps the earlier
// winValue.
void ReadWin(CGameSettings& s, const char* value) {
  const char* cursor = value;
  const std::string word = NextWord(&cursor);
  std::uint8_t mode = 0;
  if (word == "KILL")
    mode = kWinKill;
  else if (word == "FLAG")
    mode = kWinFlag;
  else
    return;
  s.winMode = mode;
  std::int32_t n = 0;
  if (NextInt(&cursor, &n)) s.winValue = static_cast<std::uint16_t>(n);
}

// Expects the position first and the field's word second. A value that starts with the word leaves
// pos at 0 and ends in the error message with neither field changed.
void ReadStatusField(CGameSettings& s, const char* value) {
  const char* cursor = value;
  std::int32_t pos = 0;
  NextInt(&cursor, &pos);
  const std::string word = NextWord(&cursor);
  const auto code = static_cast<std::uint8_t>(ParseStatusField(word.c_str()));
  if (pos == 4)
    s.sbField4 = code;
  else if (pos == 5)
    s.sbField5 = code;
  else
    PrintMessage("ERROR (ReadConfigFile/SBFIELD): Invalid pos %d", pos);
}

void ReadZoomEnemies(CGameSettings& s, const char* value) {
  const char* cursor = value;
  std::int32_t n[3] = {0, 0, 0};
  // Up to four numbers are read although three are stored; the fourth goes to extra and only shows
  // that there were too many. "7" stores 7, 0, 0, while "1 2" and "1 2 3 4" are refused and the
  // old values stay.
  int count = 0;
  std::int32_t extra = 0;
  while (count < 4 && NextInt(&cursor, count < 3 ? &n[count] : &extra)) ++count;
  if (count != 1 && count != 3) {
    PrintMessage("ERROR (ReadConfigFile/ZOOMENEMIES): Use 1 or 3 params");
    return;
  }
  for (int i = 0; i < 3; ++i) s.zoomEnemies[i] = static_cast<std::uint8_t>(n[i]);
}

void ReadPlugIn(CGame& game, const char* value) {
  // The library is code the game will run: only the data set's own file, once the player allows it.
  plat::CLibraryFile library;
  // The check is given library, and Load below receives that same object instead of the path text.
  const int permission = CheckPlugInPermission(game.dataSet, value, &library);
  if (permission == kPlugInInvalidPath) {
    PrintMessage("ERROR (ReadConfigFile PLUGIN): Invalid path %s", value);
    return;
  }
  // What is no regular file goes on to the load, which refuses it as it refuses a bad library.
  if (permission == kPlugInRefused) return;
  // The manager is created by the first PLUGIN line that gets past the permission check and is
  // shared by later ones. It is handed to the game only after Init succeeded, so the other code
  // here never meets one that is half set up.
  if (!game.services.pluginManager) {
    std::unique_ptr<CPlugInManager> manager(new (std::nothrow) CPlugInManager);
    if (!manager || !manager->Init(256)) {
      PrintMessage("ERROR (ReadConfigFile PLUGIN): Could not create plugin manager");
      return;
    }
    game.services.pluginManager = std::move(manager);
    // Done once, with the new manager, and before the first library is loaded.
    SetAPIGame(&game);
  }
  game.services.pluginManager->Load(library);
}

void ReadPlugInCommand(CGame& game, const char* value) {
  // Commands that come before a manager exists are dropped without a message.
  if (!game.services.pluginManager) return;
  // A null answer prints nothing. The answer goes through "%s" so that a percent sign in it is not
  // read as a format.
  if (const char* answer = game.services.pluginManager->Command(value)) PrintMessage("%s", answer);
}

// A map ID past 16 bits would start new games on whatever map it wraps to: refused, the
// default kept.
void ReadStartMap(CGame& game, const char* value, const char* path, int line) {
  // The number is kept in its wide form until the range check; narrowed first, 70000 would already
  // have become 4464 and passed.
  const FileNumber n = LeadingNumber(value);
  if (!FitsField<std::uint16_t>(n)) {
    ReportNumberOutside("ReadConfigFile", path, line, "STARTMAP:", n, 0, UINT16_MAX);
    return;
  }
  game.settings.startMap = n.U16();
}

// One row of the key table. A row needs one of the two functions: when applyAt is set it is the
// one called, otherwise apply is called without a null test. Rows that leave applyAt out get
// nullptr from its initializer.
struct ConfigKey {
  const char* word;
  void (*apply)(CGame& game, const char* value);
  // For a key whose refusal names the file and line.
  void (*applyAt)(CGame& game, const char* value, const char* path, int line) = nullptr;
};

// Compared in this order; the first match wins.
const ConfigKey kConfigKeys[] = {
    {"CCPOINTS", [](CGame& g, const char* v) { g.settings.ccPoints = LeadingInt(v); }},
    {"CCMINATTRIB", [](CGame& g, const char* v) { g.settings.ccMinAttrib = Short(v); }},
    {"CCMAXATTRIB", [](CGame& g, const char* v) { g.settings.ccMaxAttrib = Short(v); }},
    {"CCABMULT", [](CGame& g, const char* v) { g.settings.ccAbMult = ParseFileFloat(v, nullptr); }},
    {"CCDDBMULT", [](CGame& g, const char* v) { g.settings.ccDdbMult = ParseFileFloat(v, nullptr); }},
    {"CCSAVEMOD", [](CGame& g, const char* v) { g.settings.ccSaveMod = Short(v); }},
    {"CCWEIGHTMULT",
     [](CGame& g, const char* v) {
       // The test looks at the stored 16-bit value. A multiplier other than 0 switches weights on,
       // while 0 leaves weightsInUse as it was.
       g.settings.ccWeightMult = Short(v);
       if (g.settings.ccWeightMult != 0) g.settings.weightsInUse = 1;
     }},
    {"PCATTRIBMOD", [](CGame& g, const char* v) { g.settings.pcAttribMod = Short(v); }},
    {"STARTMAP", nullptr, ReadStartMap},
    {"WIN", [](CGame& g, const char* v) { ReadWin(g.settings, v); }},
    {"FOOD", [](CGame& g, const char* v) { g.settings.food = Short(v); }},
    {"NOFOODDAMAGE", [](CGame& g, const char* v) { g.settings.noFoodDamage = Byte(v); }},
    {"OFFER", [](CGame& g, const char* v) { g.settings.offer = Byte(v); }},
    {"FPTURNINGFREE", [](CGame& g, const char* v) { g.settings.fpTurningFree = Byte(v); }},
    {"ITEMTERRAINCAP", [](CGame& g, const char* v) { g.settings.itemTerrainCap = Short(v); }},
    {"NOEVILXP", [](CGame& g, const char* v) { SetBit(&g.settings.flags, kGameFlagNoEvilXP, v); }},
    {"VERBOSITY", [](CGame& g, const char* v) { g.settings.messageLevel = Byte(v); }},
    {"TEXTPAUSE", [](CGame& g, const char* v) { g.settings.textPause = Byte(v); }},
    {"STATS", [](CGame& g, const char* v) { g.settings.statsLayout = Byte(v); }},
    {"SBFIELD", [](CGame& g, const char* v) { ReadStatusField(g.settings, v); }},
    {"STRREADY", [](CGame& g, const char* v) { UpdateAllocString(&g.settings.strReady, v); }},
    {"STRWEAR", [](CGame& g, const char* v) { UpdateAllocString(&g.settings.strWear, v); }},
    {"EQUIPTYPE", [](CGame& g, const char* v) { g.settings.equipType = Byte(v); }},
    {"FXATTACK", [](CGame& g, const char* v) { g.settings.fxAttack = LeadingInt(v); }},
    {"FXDELAY", [](CGame& g, const char* v) { g.settings.fxDelay = LeadingInt(v); }},
    {"AIDIAGONAL", [](CGame& g, const char* v) { g.settings.aiDiagonal = Byte(v); }},
    {"AIMOVETYPE", [](CGame& g, const char* v) { g.settings.aiMoveType = Byte(v); }},
    {"AIATTACKTYPE",
     [](CGame& g, const char* v) {
       // Only the first word is parsed, so text behind it on the line has no effect.
       const char* cursor = v;
       g.settings.aiAttackType = static_cast<std::uint8_t>(ParseAttackType(NextWord(&cursor).c_str()));
     }},
    {"AIRETREATTYPE", [](CGame& g, const char* v) { g.settings.aiRetreatType = Byte(v); }},
    {"AINOWANDERFREQ", [](CGame& g, const char* v) { g.settings.aiNoWanderFreq = Byte(v); }},
    {"AIDOGROUPRETREAT",
     [](CGame& g, const char* v) { SetBit(&g.settings.aiFlags, kAIFlagGroupRetreat, v); }},
    {"AIDOGROUPDISBAND",
     [](CGame& g, const char* v) { SetBit(&g.settings.aiFlags, kAIFlagGroupDisband, v); }},
    {"VISIBILITY", [](CGame& g, const char* v) { g.settings.visibility = Byte(v); }},
    {"WIND", [](CGame& g, const char* v) { g.settings.wind = Byte(v); }},
    {"WINDCALM", [](CGame& g, const char* v) { g.settings.windCalm = Byte(v); }},
    {"VMTYPE", [](CGame& g, const char* v) { g.settings.vmType = Byte(v); }},
    {"VMCHARTILE",
     [](CGame& g, const char* v) { g.settings.vmCharTile = static_cast<std::uint16_t>(LeadingInt(v)); }},
    {"TURNSCRIPTDELETE",
     [](CGame& g, const char* v) { SetBit(&g.settings.flags, kGameFlagTurnScriptDelete, v); }},
    {"ANIMATE",
     [](CGame& g, const char* v) {
       g.settings.animate = Byte(v);
       // An overhead display that already exists has to be told of the change; without one, only
       // the setting is stored.
       if (g.displays.overhead) g.displays.overhead->SetAnimate(g.settings.animate);
     }},
    {"VMANIMATE", [](CGame& g, const char* v) { g.settings.vmAnimate = Byte(v); }},
    {"FINDENEMYDIST", [](CGame& g, const char* v) { g.settings.findEnemyDist = Short(v); }},
    {"ATTACKERSDEFENDED",
     [](CGame& g, const char* v) { SetBit(&g.settings.aiFlags, kAIFlagAttackersDefended, v); }},
    {"GROUPRETREAT", [](CGame& g, const char* v) { g.settings.groupRetreat = Byte(v); }},
    {"RETREATCHECKDELAY", [](CGame& g, const char* v) { g.settings.retreatCheckDelay = Byte(v); }},
    {"RETREATCHECKXP", [](CGame& g, const char* v) { g.settings.retreatCheckXP = Short(v); }},
    {"RETREATCHECKBASEXP",
     [](CGame& g, const char* v) {
       // The clamp follows the narrowing, so 40000, which narrows to a negative number, ends up as
       // 0 just as -5 does.
       const std::int16_t n = Short(v);
       g.settings.retreatCheckBaseXP = n < 0 ? 0 : n;
     }},
    {"RETREATCHECKDISTINC", [](CGame& g, const char* v) { g.settings.retreatCheckDistInc = Short(v); }},
    {"ZOOMENEMIES", [](CGame& g, const char* v) { ReadZoomEnemies(g.settings, v); }},
    {"ZMSCREENLOCK",
     [](CGame& g, const char* v) { SetBit(&g.settings.flags, kGameFlagZMScreenLock, v); }},
    {"LIGHTRATE",
     [](CGame& g, const char* v) {
       // The result can be ignored: on a refusal the message is already printed and the old pair
       // kept.
       ReadRatePair(v, "ERROR (ReadConfigFile/LIGHTRATE): Invalid light rate",
                    "ERROR (ReadConfigFile/LIGHTRATE): Invalid point rate", &g.settings.lightRate,
                    &g.settings.lightPointRate);
     }},
    {"POISONRATE",
     [](CGame& g, const char* v) {
       ReadRatePair(v, "ERROR (ReadConfigFile/POISONRATE): Invalid duration rate",
                    "ERROR (ReadConfigFile/POISONRATE): Invalid damage rate",
                    &g.settings.poisonDurationRate, &g.settings.poisonDamageRate);
     }},
    {"TRAPUNSKILLED", [](CGame& g, const char* v) { g.settings.trapUnskilled = Byte(v); }},
    {"CFSAVE", [](CGame& g, const char* v) { g.settings.cfSave = Byte(v); }},
    {"PLUGIN", ReadPlugIn},
    {"PLUGINCMD", ReadPlugInCommand},
    {"CHEAT", [](CGame& g, const char*) { g.settings.cheatsEnabled = 1; }},
    {"PARTY", [](CGame& g, const char* v) { g.settings.party = Byte(v); }},
};

}  // namespace

int CGame::ReadConfigFile() {
  // path points into pathText, so the string has to live as long as path is used.
  const std::string pathText = DataSetFile(dataSet, "scenario1.dat");
  const char* path = pathText.c_str();
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) {
    ReportUnopenedFile("ReadConfigFile", path);
    return 0;
  }
  std::string key, value;
  bool inComment = false, cut = false;
  int line = 0;
  while (ReadConfigLine(file.get(), &key, &value, &cut)) {
    // Counted before any line is skipped, so that blank lines and comments are included and
    // messages give the line's real place in the file.
    ++line;
    if (inComment) {
      if (key == "*/") inComment = false;
      continue;
    }
    // The # counts only in the first column.
    if (key.empty() || key[0] == '#') continue;
    if (key == "/*") {
      inComment = true;
      continue;
    }
    // Reported after the comment checks, so long comment lines cause no message. The line is still
    // applied with the part that was kept.
    if (cut) ReportBadLine("ReadConfigFile", path, line, "Line too long, cut");
    // The whole key: one with a NUL in it names no row.
    const ConfigKey* entry = FindKeywordRule(key.c_str(), kConfigKeys);
    if (!entry || std::strlen(entry->word) != key.size()) continue;
    // Settings whose refusal should point to the file and line take this longer form.
    if (entry->applyAt)
      entry->applyAt(*this, value.c_str(), path, line);
    else
      entry->apply(*this, value.c_str());
  }
  return 1;
}

// Returns 1 even when the file cannot be opened: that is reported, but the save version simply
// stays as it was.
int CGame::ReadVersionFile() {
  const std::string pathText = DataSetFile(dataSet, "version.dat");
  const char* path = pathText.c_str();
  CTextReader reader;
  if (!reader.Open(path)) {
    ReportUnopenedFile("ReadVersionFile", path);
    return 1;
  }
  while (const char* token = reader.NextToken()) {
    // Compares only the first token of each line, colon included. When several lines match, the
    // last one with a version decides.
    if (std::strcmp(token, "SAVE:") == 0) {
      if (const char* word = reader.ReadWord())
        UpdateAllocString(&scenario.saveVersion, word);
      else
        ReportBadLine("ReadVersionFile", reader.GetPath(), reader.GetLine(), "SAVE: without a version");
    }
    // Drops the rest of the line, so that a SAVE: further along is not taken for a key.
    reader.SkipLine();
  }
  return 1;
}
