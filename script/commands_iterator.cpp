// Iterator commands: walks over circles and straight lines of map positions, kept in the
// script-object slot.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {100, ScriptCommandNotBuilt},  // StartCircleIterator
    {101, ScriptCommandNotBuilt},  // SetTargetCircleIterator
    {102, ScriptCommandNotBuilt},  // EndCircleIterator
    {103, ScriptCommandNotBuilt},  // CheckTarget
    {104, ScriptCommandNotBuilt},  // FXCircleIterator
    {105, ScriptCommandNotBuilt},  // FXCircleIteratorEx
    {106, ScriptCommandNotBuilt},  // StartSLineIterator
    {107, ScriptCommandNotBuilt},  // SetTargetSLineIterator
};

}  // namespace

const ScriptCommandGroup kIteratorCommands = {"iterator", kEntries, std::size(kEntries)};
