// Map-object commands: placing, making, moving and removing the objects of the map.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(38),  // PosItem
    NotBuilt(43),  // PlaceMapObj
    NotBuilt(44),  // PlaceMapItem
    NotBuilt(45),  // RemoveMapObj
    NotBuilt(46),  // MakeMapObj
    NotBuilt(47),  // MoveMapObj
    NotBuilt(51),  // CheckMapItemEx
    NotBuilt(130),  // Get
};

}  // namespace

const ScriptCommandGroup kMapObjectCommands = {"map object", kEntries, std::size(kEntries)};
