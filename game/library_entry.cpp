// Compiled into libkelvo.so only: registers the application object with the shell when the
// library is loaded (tests register it themselves).
#include "game/game_ui_factory_registration.h"

namespace {
const bool g_registered = (RegisterGameUIFactory(), true);
}  // namespace
