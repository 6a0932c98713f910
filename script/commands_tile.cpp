// Tile commands: changes and tests of map tiles and of the party's tile and terrain.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {33, ScriptCommandNotBuilt},  // AlterTiles
    {34, ScriptCommandNotBuilt},  // CAlterTiles
    {35, ScriptCommandNotBuilt},  // ReplaceTile
    {36, ScriptCommandNotBuilt},  // CheckTile
    {39, ScriptCommandNotBuilt},  // AlterPCTile
    {40, ScriptCommandNotBuilt},  // CheckCollision
    {41, ScriptCommandNotBuilt},  // CheckPCTerrainCollision
    {42, ScriptCommandNotBuilt},  // CheckPCTerrain
};

}  // namespace

const ScriptCommandGroup kTileCommands = {"tile", kEntries, std::size(kEntries)};
