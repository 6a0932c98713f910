// World-state commands: saving, light and darkness, wind, turns, the win, tests of the
// world and the script's situation.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(29),  // AutoSave
    NotBuilt(79),  // SetLightSource
    NotBuilt(80),  // SetDarkness
    NotBuilt(81),  // CheckDarkness
    NotBuilt(82),  // CheckVis
    NotBuilt(83),  // SetWind
    NotBuilt(84),  // SetWindCount
    NotBuilt(123),  // Pass
    NotBuilt(124),  // Win
    NotBuilt(145),  // Check
    NotBuilt(147),  // CheckScriptType
    NotBuilt(148),  // CheckMapLoadType
    NotBuilt(155),  // Set
    NotBuilt(159),  // TurnResults
    NotBuilt(160),  // Util
};

}  // namespace

const ScriptCommandGroup kWorldCommands = {"world", kEntries, std::size(kEntries)};
