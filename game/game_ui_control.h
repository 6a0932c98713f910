// The three bytes the application object and the game object share: which mode takes the
// keys, and the end menu the game asks for after a command.
#pragma once
#include <cstdint>

// The modes, stored in the shared mode byte. None is also set while the space screen switches
// its display and while character creation's forms wait for keys.
enum UIMode : std::uint8_t {
  kUIModeNone = 0,
  kUIModeMainMenu = 1,
  kUIModeOverhead = 2,
  kUIModeFirstPerson = 3,
  kUIModeViewMap = 4,
  kUIModeImage = 5,  // a picture or the space screen
};

struct CGameUIControl {
  std::uint8_t mode = kUIModeNone;
  std::uint8_t endMenuRequest = 0;
  std::uint8_t endMenuSaveAllowed = 1;
};
