// The built-in keys of the two game views: which command a key runs, with and without Ctrl
// or Shift. Keys a view does not list fall to the key map's unused-key list.
#pragma once
#include <cstdint>

struct BuiltInKey {
  int key;                 // virtual-key code
  std::uint8_t plain;      // KeyCommand run without the modifiers below
  std::uint8_t withCtrl;   // run instead while Ctrl is held (kCmdNone: the plain one)
  std::uint8_t withShift;  // run instead while Shift is held (kCmdNone: the plain one); before Ctrl
};

// The row of key in view (kViewOverhead, kViewFirstPerson); nullptr when the view lists none.
const BuiltInKey* FindBuiltInKey(int view, int key);
// The command of a row for the modifiers held.
int BuiltInKeyCommand(const BuiltInKey& row, bool ctrl, bool shift);
