// Trigger and call commands: the current map's triggers, and calls of other script code
// (whole scripts, single lines, template lines, plug-in commands).
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(149),  // CheckTriggerDone
    NotBuilt(150),  // RemoveTrigger
    NotBuilt(151),  // SetTrigger
    NotBuilt(152),  // CheckTriggers
    NotBuilt(153),  // PlaceTriggers
    NotBuilt(154),  // Trigger
    NotBuilt(179),  // Script
    NotBuilt(180),  // RunCommands
    NotBuilt(181),  // RunTemplateCommands
    NotBuilt(183),  // PICMD
};

}  // namespace

const ScriptCommandGroup kTriggerCallCommands = {"trigger call", kEntries, std::size(kEntries)};
