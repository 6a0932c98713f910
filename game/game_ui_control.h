// The three bytes the application object and the game object share: which mode takes the
// keys, and the end menu the game asks for after a command.
#pragma once
#include <cstdint>

// Modes: 0 none (also while the space screen switches its display), 1 main menu,
// 2 overhead game, 3 first-person game, 4 view map, 5 picture or space screen.
struct CGameUIControl {
  std::uint8_t mode = 0;
  std::uint8_t endMenuRequest = 0;
  std::uint8_t endMenuSaveAllowed = 1;
};
