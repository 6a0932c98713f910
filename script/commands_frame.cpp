// Frame, tile and sound commands: script-made frames, tiles and sounds.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(161),  // CreateFrame
    NotBuilt(162),  // CreateTile
    NotBuilt(163),  // EditFrame
    NotBuilt(164),  // DeleteFrame
    NotBuilt(165),  // DeleteTile
    NotBuilt(166),  // CreateSound
    NotBuilt(167),  // DeleteSound
};

}  // namespace

const ScriptCommandGroup kFrameCommands = {"frame", kEntries, std::size(kEntries)};
