// Position and movement commands: teleports, position tests and party movement.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {28, ScriptCommandNotBuilt},  // Teleport
    {30, ScriptCommandNotBuilt},  // CheckPos
    {31, ScriptCommandNotBuilt},  // CCheckPos
    {32, ScriptCommandNotBuilt},  // CheckMoveAction
    {37, ScriptCommandNotBuilt},  // Pos
    {122, ScriptCommandNotBuilt},  // Move
};

}  // namespace

const ScriptCommandGroup kPositionCommands = {"position", kEntries, std::size(kEntries)};
