// Trigger and call commands: the current map's triggers, and calls of other script code
// (whole scripts, single lines, template lines, plug-in commands).
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {149, ScriptCommandNotBuilt},  // CheckTriggerDone
    {150, ScriptCommandNotBuilt},  // RemoveTrigger
    {151, ScriptCommandNotBuilt},  // SetTrigger
    {152, ScriptCommandNotBuilt},  // CheckTriggers
    {153, ScriptCommandNotBuilt},  // PlaceTriggers
    {154, ScriptCommandNotBuilt},  // Trigger
    {179, ScriptCommandNotBuilt},  // Script
    {180, ScriptCommandNotBuilt},  // RunCommands
    {181, ScriptCommandNotBuilt},  // RunTemplateCommands
    {183, ScriptCommandNotBuilt},  // PICMD
};

}  // namespace

const ScriptCommandGroup kTriggerCallCommands = {"trigger call", kEntries, std::size(kEntries)};
