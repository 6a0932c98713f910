// Vector frame and vector tile commands.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(173),  // CreateVFrame
    NotBuilt(174),  // EditVFrame
    NotBuilt(175),  // DeleteVFrame
    NotBuilt(176),  // CreateVTile
    NotBuilt(177),  // DeleteVTile
};

}  // namespace

const ScriptCommandGroup kVectorCommands = {"vector", kEntries, std::size(kEntries)};
