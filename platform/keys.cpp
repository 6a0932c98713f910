// Key tables of the US layout: the character each key makes, key names, and the key of a character.
#include "platform/keys.h"

#include <cctype>
#include <cstring>
#include <string>

namespace plat {

namespace {

// Converts between keys, characters and key names, by arithmetic where the codes run in sequence
// and by small tables elsewhere. KeyCharacter goes from a key and its modifiers to a character,
// KeyForCharacter goes the other way, and KeyCodeFromName reads a name from a script. The first
// two share the punctuation and shifted-digit tables, so a printable ASCII character turned into a
// key and Shift comes back as itself. All three return 0 for no result.
struct PunctuationKey {
  int key;
  char plain;
  char shifted;
};

constexpr PunctuationKey kPunctuation[] = {
    {kVkOemSemicolon, ';', ':'},    {kVkOemPlus, '=', '+'},        {kVkOemComma, ',', '<'},
    {kVkOemMinus, '-', '_'},        {kVkOemPeriod, '.', '>'},      {kVkOemSlash, '/', '?'},
    {kVkOemTilde, '`', '~'},        {kVkOemOpenBracket, '[', '{'}, {kVkOemBackslash, '\\', '|'},
    {kVkOemCloseBracket, ']', '}'}, {kVkOemQuote, '\'', '"'},
};

// The shifted digits 0..9.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// Keys whose character ignores Shift.
struct FixedKey {
  int key;
  char plain;
  char withCtrl;  // 0: none
};

constexpr FixedKey kFixed[] = {
    {kVkBack, 8, 127},     {kVkTab, 9, 0},         {kVkReturn, 13, 10},   {kVkEscape, 27, 27},
    {kVkSpace, ' ', ' '},  {kVkMultiply, '*', 0},  {kVkAdd, '+', 0},      {kVkSubtract, '-', 0},
    {kVkDecimal, '.', 0},  {kVkDivide, '/', 0},
};

// Ctrl with these punctuation keys gives the control codes above 26.
constexpr PunctuationKey kCtrlPunctuation[] = {
    {kVkOemOpenBracket, 27, 0}, {kVkOemBackslash, 28, 0}, {kVkOemCloseBracket, 29, 0}};

struct KeyName {
  const char* name;
  int key;
};

// Names must be in upper case here, as KeyCodeFromName raises its input before comparing. Several
// names may share a key. Letters, digits, function keys and NUMPAD0 to NUMPAD9 are worked out
// there and need no row.
constexpr KeyName kNames[] = {
    {"RETURN", kVkReturn},      {"ENTER", kVkReturn},         {"ESCAPE", kVkEscape},
    {"ESC", kVkEscape},         {"BACK", kVkBack},            {"BACKSPACE", kVkBack},
    {"TAB", kVkTab},            {"SPACE", kVkSpace},          {"UP", kVkUp},
    {"DOWN", kVkDown},          {"LEFT", kVkLeft},            {"RIGHT", kVkRight},
    {"HOME", kVkHome},          {"END", kVkEnd},              {"INSERT", kVkInsert},
    {"DELETE", kVkDelete},      {"PRIOR", kVkPrior},          {"PAGEUP", kVkPrior},
    {"NEXT", kVkNext},          {"PAGEDOWN", kVkNext},        {"SHIFT", kVkShift},
    {"CONTROL", kVkControl},    {"CTRL", kVkControl},         {"MENU", kVkMenu},
    {"ALT", kVkMenu},           {"PAUSE", kVkPause},          {"CAPITAL", kVkCapital},
    {"SEMICOLON", kVkOemSemicolon}, {"EQUALS", kVkOemPlus},   {"COMMA", kVkOemComma},
    {"MINUS", kVkOemMinus},     {"PERIOD", kVkOemPeriod},     {"SLASH", kVkOemSlash},
    {"BACKQUOTE", kVkOemTilde}, {"LBRACKET", kVkOemOpenBracket}, {"BACKSLASH", kVkOemBackslash},
    {"RBRACKET", kVkOemCloseBracket}, {"QUOTE", kVkOemQuote}, {"MULTIPLY", kVkMultiply},
    {"ADD", kVkAdd},            {"SUBTRACT", kVkSubtract},    {"DECIMAL", kVkDecimal},
    {"DIVIDE", kVkDivide},
};

bool IsLetterKey(int key) { return key >= kVkA && key < kVkA + 26; }
bool IsDigitKey(int key) { return key >= kVk0 && key < kVk0 + 10; }

}  // namespace

// Ctrl is looked at first and overrides Shift. Keys with no control character, such as the digits,
// then give 0 instead of their plain character.
int KeyCharacter(int virtualKey, bool shift, bool ctrl) {
  if (ctrl) {
    // Ctrl+C is 67 - 65 + 1 = 3.
    if (IsLetterKey(virtualKey)) return virtualKey - kVkA + 1;
    for (const auto& k : kCtrlPunctuation) {
      if (k.key == virtualKey) return k.plain;
    }
    for (const auto& k : kFixed) {
      if (k.key == virtualKey) return k.withCtrl;
    }
    return 0;
  }
  // Letter key codes equal the upper-case ASCII codes, so Shift returns the code as it is; without
  // it, 67 becomes 99, 'c'.
  if (IsLetterKey(virtualKey)) return shift ? virtualKey : virtualKey - kVkA + 'a';
  // The digit is the index: Shift+2 gives '@'.
  if (IsDigitKey(virtualKey)) return shift ? kShiftedDigits[virtualKey - kVk0] : virtualKey;
  if (virtualKey >= kVkNumpad0 && virtualKey < kVkNumpad0 + 10) return '0' + virtualKey - kVkNumpad0;
  for (const auto& k : kPunctuation) {
    if (k.key == virtualKey) return shift ? k.shifted : k.plain;
  }
  for (const auto& k : kFixed) {
    if (k.key == virtualKey) return k.plain;
  }
  return 0;
}

int KeyCodeFromName(const char* name) {
  if (name == nullptr || *name == '\0') return 0;
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.size() == 1) {
    char c = upper[0];
    if (c >= 'A' && c <= 'Z') return kVkA + (c - 'A');
    if (c >= '0' && c <= '9') return kVk0 + (c - '0');
  }
  // A lone "F" was already returned as a letter, so there is a second character to read. A name of
  // two or three characters starting with F ends here and never reaches kNames, so one added to
  // the table would not be found.
  if (upper[0] == 'F' && upper.size() <= 3) {
    int n = 0;
    for (std::size_t i = 1; i < upper.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(upper[i]))) return 0;
      n = n * 10 + (upper[i] - '0');
    }
    // "F12" gives 112 + 12 - 1 = 123. "F0", "F13" and a leading zero as in "F01" are refused.
    return n >= 1 && n <= 12 && upper[1] != '0' ? kVkF1 + n - 1 : 0;
  }
  if (upper.rfind("NUMPAD", 0) == 0 && upper.size() == 7 && std::isdigit(static_cast<unsigned char>(upper[6]))) {
    return kVkNumpad0 + (upper[6] - '0');
  }
  for (const auto& k : kNames) {
    if (upper == k.name) return k.key;
  }
  return 0;
}

// needsShift may be null and is written only when a key is found, so after a 0 it still holds the
// caller's value.
int KeyForCharacter(char c, bool* needsShift) {
  bool shift = false;
  int key = 0;
  if (c >= 'a' && c <= 'z') {
    key = kVkA + (c - 'a');
  } else if (c >= 'A' && c <= 'Z') {
    key = kVkA + (c - 'A');
    shift = true;
  } else if (c >= '0' && c <= '9') {
    key = kVk0 + (c - '0');
  } else if (c == ' ') {
    key = kVkSpace;
  } else if (c == '\n' || c == '\r') {
    // Both line-end characters type Return, which KeyCharacter turns into 13, so a '\n' comes back
    // as '\r'.
    key = kVkReturn;
  } else if (c == '\t') {
    key = kVkTab;
  } else if (c == '\b') {
    key = kVkBack;
  } else if (c == 27) {
    key = kVkEscape;
  } else if (const char* at = c != '\0' ? std::strchr(kShiftedDigits, c) : nullptr) {
    // The '\0' test above is needed because strchr also finds the string's terminator, which would
    // count as an eleventh digit. '(' is at index 9 and gives key 57.
    key = kVk0 + static_cast<int>(at - kShiftedDigits);
    shift = true;
  } else {
    for (const auto& k : kPunctuation) {
      if (c == k.plain || c == k.shifted) {
        key = k.key;
        shift = c == k.shifted;
        break;
      }
    }
  }
  if (key != 0 && needsShift != nullptr) *needsShift = shift;
  return key;
}

}  // namespace plat
