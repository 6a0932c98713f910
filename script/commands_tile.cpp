// Tile commands: changes and tests of map tiles and of the party's tile and terrain.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(33),  // AlterTiles
    NotBuilt(34),  // CAlterTiles
    NotBuilt(35),  // ReplaceTile
    NotBuilt(36),  // CheckTile
    NotBuilt(39),  // AlterPCTile
    NotBuilt(40),  // CheckCollision
    NotBuilt(41),  // CheckPCTerrainCollision
    NotBuilt(42),  // CheckPCTerrain
};

}  // namespace

const ScriptCommandGroup kTileCommands = {"tile", kEntries, std::size(kEntries)};
