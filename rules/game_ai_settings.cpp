// The game object's attack mode of the current map: the map's attack type, else the
// scenario's.
#include "data/map_data.h"
#include "game/game.h"

namespace {

constexpr int kAttackClosest = 2;
constexpr int kAttackZoom = 3;

}  // namespace

int CGame::SetAttackMode() {
  const CGMapData* data = world.mapData.get();
  const int type = data && data->aiAttackType ? data->aiAttackType : settings.aiAttackType;
  turn.closestEnemyTargeting = type == kAttackClosest ? 1 : 0;
  turn.zoomAttackMode = type == kAttackZoom ? 1 : 0;
  return 1;
}
