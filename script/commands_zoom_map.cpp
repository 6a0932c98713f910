// Zoom-map commands: entering, leaving and filling tactical zoom maps.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(57),  // CheckZoom
    NotBuilt(58),  // CheckZM
    NotBuilt(59),  // InitZMEnemies
    NotBuilt(60),  // ExitZM
    NotBuilt(61),  // CreateZMEnemies
    NotBuilt(62),  // VerifyRE
    NotBuilt(63),  // CheckExitMapBuffer
    NotBuilt(64),  // EnterZM
    NotBuilt(65),  // SetZMRetreat
};

}  // namespace

const ScriptCommandGroup kZoomMapCommands = {"zoom map", kEntries, std::size(kEntries)};
