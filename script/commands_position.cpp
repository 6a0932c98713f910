// Position and movement commands: teleports, position tests and party movement.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(28),  // Teleport
    NotBuilt(30),  // CheckPos
    NotBuilt(31),  // CCheckPos
    NotBuilt(32),  // CheckMoveAction
    NotBuilt(37),  // Pos
    NotBuilt(122),  // Move
};

}  // namespace

const ScriptCommandGroup kPositionCommands = {"position", kEntries, std::size(kEntries)};
