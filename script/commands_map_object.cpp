// Map-object commands: placing, making, moving and removing the objects of the map.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {38, ScriptCommandNotBuilt},  // PosItem
    {43, ScriptCommandNotBuilt},  // PlaceMapObj
    {44, ScriptCommandNotBuilt},  // PlaceMapItem
    {45, ScriptCommandNotBuilt},  // RemoveMapObj
    {46, ScriptCommandNotBuilt},  // MakeMapObj
    {47, ScriptCommandNotBuilt},  // MoveMapObj
    {51, ScriptCommandNotBuilt},  // CheckMapItemEx
    {130, ScriptCommandNotBuilt},  // Get
};

}  // namespace

const ScriptCommandGroup kMapObjectCommands = {"map object", kEntries, std::size(kEntries)};
