// Steps of the turns and of the tile information that the powers call, until those modules
// land: the world's turn passes with nothing acting, the terrain-effect rate is cleared,
// and a tile's group comes from the overhead tile set.
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::EndPlayerTurnNoStart() {
  NothingThereYet("CGame::EndPlayerTurnNoStart");
  return 1;
}

int CGame::ClearTerrainEffectRate() {
  NothingThereYet("CGame::ClearTerrainEffectRate");
  turn.terrainEffectRate = 0;
  turn.terrainDelay = 0;
  return 1;
}

int CGame::GetTileGroup(std::uint16_t tile) {
  if (displays.displayType == kDisplayFirstPerson) {
    NothingThereYet("CVTileSet::Get");
    return 0;
  }
  int index = 0;
  if (!displays.ohTileSet || !displays.ohTileSet->FindIndex(tile, &index)) return 0;
  const CTile* found = displays.ohTileSet->GetAt(index);
  return found ? found->group : 0;
}
