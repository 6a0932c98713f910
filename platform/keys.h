// Virtual-key codes the engine reads (the design's numbers, as our own constants).
#pragma once

namespace plat {

enum VirtualKey : int {
  kVkBack = 8,
  kVkTab = 9,
  kVkReturn = 13,
  kVkShift = 16,
  kVkControl = 17,
  kVkMenu = 18,
  kVkPause = 19,
  kVkCapital = 20,
  kVkEscape = 27,
  kVkSpace = 32,
  kVkPrior = 33,  // Page Up
  kVkNext = 34,   // Page Down
  kVkEnd = 35,
  kVkHome = 36,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkInsert = 45,
  kVkDelete = 46,
  kVk0 = 48,  // digits 48..57
  kVkA = 65,  // letters 65..90, always upper case
  kVkZ = 90,
  kVkNumpad0 = 96,
  kVkMultiply = 106,
  kVkAdd = 107,
  kVkSubtract = 109,
  kVkDecimal = 110,
  kVkDivide = 111,
  kVkF1 = 112,
  kVkF2 = 113,
  kVkF3 = 114,
  kVkF4 = 115,
  kVkF5 = 116,
  kVkF6 = 117,
  kVkF7 = 118,
  kVkF8 = 119,
  kVkF9 = 120,
  kVkF10 = 121,
  kVkF11 = 122,
  kVkF12 = 123,
  kVkOemSemicolon = 186,  // ; :
  kVkOemPlus = 187,       // = +
  kVkOemComma = 188,      // , <
  kVkOemMinus = 189,      // - _
  kVkOemPeriod = 190,     // . >
  kVkOemSlash = 191,      // / ?
  kVkOemTilde = 192,      // ` ~
  kVkOemOpenBracket = 219,   // [ {
  kVkOemBackslash = 220,     // \ |
  kVkOemCloseBracket = 221,  // ] }
  kVkOemQuote = 222,         // ' "
};

// The key of an upper-case letter, and of function key n (1..12).
constexpr int LetterKey(char c) { return kVkA + (c - 'A'); }
constexpr int FunctionKey(int n) { return kVkF1 + n - 1; }

// The character a key makes with the given modifiers (US layout), or 0 for none.
int KeyCharacter(int virtualKey, bool shift, bool ctrl);

// Key names of the headless script ("A", "RETURN", "F2", "ESCAPE", "UP" ...); 0 when unknown.
int KeyCodeFromName(const char* name);

// The key (and whether Shift is needed) that types a printable character; 0 when none.
int KeyForCharacter(char c, bool* needsShift);

}  // namespace plat
