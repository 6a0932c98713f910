// Message, picture, sound and effect commands: composed messages, pictures, sounds,
// map-display effects, the view map, the display focus and the redraw flags.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(23),  // CMessage
    NotBuilt(24),  // Sound
    NotBuilt(25),  // FX
    NotBuilt(26),  // TileFX
    NotBuilt(27),  // DrawTiles
    NotBuilt(85),  // Image
    NotBuilt(91),  // RangeFX
    NotBuilt(115),  // PMessage
    NotBuilt(125),  // Look
    NotBuilt(126),  // View
    NotBuilt(156),  // SetRedraw
    NotBuilt(157),  // NeedRedraw
    NotBuilt(158),  // SetView
};

}  // namespace

const ScriptCommandGroup kMessageCommands = {"message", kEntries, std::size(kEntries)};
