/*
 * Checks the mappings between key codes, key names and characters. Two table-driven tests feed
 * KeyCharacter and KeyCodeFromName literal inputs and expected values. The last test joins both
 * directions: KeyForCharacter picks a key and a shift state for a character, and KeyCharacter must
 * turn that pair back into the same character. A result of 0 means "none" in all three functions.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

namespace {

// One row: a key code, where letters and digits are their uppercase ASCII value, the two
// modifiers, and the character code due, with 0 for no character.
struct CharCase {
  int key;
  bool shift;
  bool ctrl;
  int expected;
};

TEST(KeysTest, CharacterOfEachKeyWithModifiers) {
  // Ctrl turns a letter into its place in the alphabet, so A gives 1 and Z gives 26, and Shift
  // held as well changes nothing: M still gives 13. Ctrl with a digit gives 0.
  const CharCase cases[] = {
      {'A', false, false, 'a'},  {'A', true, false, 'A'},   {'Z', false, false, 'z'},
      {'A', false, true, 1},     {'Z', false, true, 26},    {'M', true, true, 13},
      {'0', false, false, '0'},  {'1', true, false, '!'},   {'2', true, false, '@'},
      {'0', true, false, ')'},   {'9', true, false, '('},   {'5', false, true, 0},
      {plat::kVkSpace, false, false, ' '}, {plat::kVkSpace, true, false, ' '},
      {plat::kVkReturn, false, false, 13}, {plat::kVkReturn, true, false, 13},
      {plat::kVkBack, false, false, 8},    {plat::kVkBack, false, true, 127},
      {plat::kVkTab, false, false, 9},     {plat::kVkTab, true, false, 9},
      {plat::kVkEscape, false, false, 27}, {plat::kVkEscape, true, false, 27},
      {plat::kVkOemSemicolon, false, false, ';'}, {plat::kVkOemSemicolon, true, false, ':'},
      {plat::kVkOemPlus, false, false, '='},      {plat::kVkOemPlus, true, false, '+'},
      {plat::kVkOemComma, true, false, '<'},      {plat::kVkOemMinus, true, false, '_'},
      {plat::kVkOemPeriod, false, false, '.'},    {plat::kVkOemSlash, true, false, '?'},
      {plat::kVkOemTilde, false, false, '`'},     {plat::kVkOemTilde, true, false, '~'},
      {plat::kVkOemOpenBracket, true, false, '{'}, {plat::kVkOemBackslash, false, false, '\\'},
      {plat::kVkOemCloseBracket, false, false, ']'}, {plat::kVkOemQuote, true, false, '"'},
      {plat::kVkNumpad0 + 7, false, false, '7'},  {plat::kVkMultiply, false, false, '*'},
      // Keys that make no character, whatever the modifiers.
      {plat::kVkUp, false, false, 0},   {plat::kVkLeft, true, false, 0}, {plat::kVkF1, false, false, 0},
      {plat::kVkF12, false, true, 0},   {plat::kVkHome, false, false, 0}, {plat::kVkEnd, false, false, 0},
      {plat::kVkInsert, false, false, 0}, {plat::kVkDelete, false, false, 0}, {plat::kVkPrior, false, false, 0},
      {plat::kVkNext, false, false, 0}, {plat::kVkShift, true, false, 0}, {plat::kVkControl, false, true, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::KeyCharacter(c.key, c.shift, c.ctrl), c.expected)
        << "key " << c.key << " shift " << c.shift << " ctrl " << c.ctrl;
  }
}

TEST(KeysTest, KeyNames) {
  // Some keys have two names, such as RETURN and ENTER for 13. Function keys run from F1 at 112 to
  // F12 at 123; the rows with 0 must be refused, F01 for its leading zero.
  const std::pair<const char*, int> cases[] = {
      {"Q", 'Q'}, {"q", 'Q'}, {"7", '7'}, {"RETURN", 13}, {"ENTER", 13}, {"ESCAPE", 27},
      {"BACK", 8}, {"BACKSPACE", 8}, {"TAB", 9}, {"SPACE", 32}, {"UP", 38}, {"DOWN", 40},
      {"LEFT", 37}, {"RIGHT", 39}, {"HOME", 36}, {"END", 35}, {"INSERT", 45}, {"DELETE", 46},
      {"PRIOR", 33}, {"PAGEUP", 33}, {"NEXT", 34}, {"PAGEDOWN", 34}, {"F1", 112}, {"F2", 113},
      {"F12", 123}, {"SHIFT", 16}, {"CONTROL", 17}, {"SEMICOLON", 186}, {"EQUALS", 187},
      {"COMMA", 188}, {"MINUS", 189}, {"PERIOD", 190}, {"SLASH", 191}, {"BACKQUOTE", 192},
      {"LBRACKET", 219}, {"BACKSLASH", 220}, {"RBRACKET", 221}, {"QUOTE", 222},
      {"F0", 0}, {"F13", 0}, {"F01", 0}, {"FOO", 0}, {"QQ", 0}, {"", 0},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(plat::KeyCodeFromName(name), key) << name;
  // Kept out of the table because a failing row streams its name, and a null char pointer must not
  // be streamed.
  EXPECT_EQ(plat::KeyCodeFromName(nullptr), 0);
}

TEST(KeysTest, EveryPrintableCharacterIsTypedByItsKey) {
  // Stops at 126, since 127 is the DEL control character.
  for (int c = 32; c < 127; ++c) {
    bool shift = false;
    int key = plat::KeyForCharacter(static_cast<char>(c), &shift);
    ASSERT_NE(key, 0) << c;
    EXPECT_EQ(plat::KeyCharacter(key, shift, false), c) << c;
  }
  // Starts as true so that the false seen below proves the call wrote it.
  bool shift = true;
  EXPECT_EQ(plat::KeyForCharacter('\n', &shift), plat::kVkReturn);
  EXPECT_FALSE(shift);
  // Outside ASCII, and negative where char is signed, so it must not be used as a table index
  // unchecked.
  EXPECT_EQ(plat::KeyForCharacter('\xE9', &shift), 0);
  EXPECT_EQ(plat::KeyForCharacter('\0', &shift), 0);
}

}  // namespace
