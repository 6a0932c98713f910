// Zoom-map commands: entering, leaving and filling tactical zoom maps.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {57, ScriptCommandNotBuilt},  // CheckZoom
    {58, ScriptCommandNotBuilt},  // CheckZM
    {59, ScriptCommandNotBuilt},  // InitZMEnemies
    {60, ScriptCommandNotBuilt},  // ExitZM
    {61, ScriptCommandNotBuilt},  // CreateZMEnemies
    {62, ScriptCommandNotBuilt},  // VerifyRE
    {63, ScriptCommandNotBuilt},  // CheckExitMapBuffer
    {64, ScriptCommandNotBuilt},  // EnterZM
    {65, ScriptCommandNotBuilt},  // SetZMRetreat
};

}  // namespace

const ScriptCommandGroup kZoomMapCommands = {"zoom map", kEntries, std::size(kEntries)};
