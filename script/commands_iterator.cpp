// Iterator commands: walks over circles and straight lines of map positions, kept in the
// script-object slot.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(100),  // StartCircleIterator
    NotBuilt(101),  // SetTargetCircleIterator
    NotBuilt(102),  // EndCircleIterator
    NotBuilt(103),  // CheckTarget
    NotBuilt(104),  // FXCircleIterator
    NotBuilt(105),  // FXCircleIteratorEx
    NotBuilt(106),  // StartSLineIterator
    NotBuilt(107),  // SetTargetSLineIterator
};

}  // namespace

const ScriptCommandGroup kIteratorCommands = {"iterator", kEntries, std::size(kEntries)};
