// The key handlers of the game modes, which this build does not have yet.
#include "framework/not_built_yet.h"
#include "game/game_ui.h"
#include "platform/messages.h"

// Only key presses reach a game command; every other message is left to the window.
int CGameUI::OverheadKey(std::uint32_t message, int) {
  return message != plat::kMsgKeyDown ? 1 : NotBuiltYet("CGameUI::OverheadKey");
}
int CGameUI::FirstPersonKey(std::uint32_t message, int) {
  return message != plat::kMsgKeyDown ? 1 : NotBuiltYet("CGameUI::FirstPersonKey");
}
int CGameUI::ViewMapKey(std::uint32_t message, int) {
  return message != plat::kMsgKeyDown ? 1 : NotBuiltYet("CGameUI::ViewMapKey");
}
int CGameUI::ImageKey(std::uint32_t message, int) {
  return message != plat::kMsgKeyDown ? 1 : NotBuiltYet("CGameUI::ImageKey");
}
