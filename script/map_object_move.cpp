#include "script/map_object_move.h"

#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "script/script_arg_view.h"

bool OnCurrentMap(const CGame& game, int x, int y) {
  return x >= 0 && y >= 0 && x < game.world.Width() && y < game.world.Height();
}

int MoveScriptObjectEntry(CGame& game, const ScriptArgView& args, int kind, int index, int x1, int y1, int x2, int y2) {
  CQMap* qmap = game.world.qmap.get();
  // Tested first: nothing is unlinked for a destination that cannot take it.
  if (!qmap || !OnCurrentMap(game, x2, y2)) return args.Fail("Could not place object at %d %d", x2, y2);
  int depth = 0;
  const int number = qmap->RemoveObjectEntry(&depth, x1, y1, kind, index, 0);
  if (!number) return args.Fail("Could not remove object from %d %d", x1, y1);
  if (!qmap->PushEntry(x2, y2, number, nullptr)) {
    qmap->PushEntry(x1, y1, number, nullptr);
    return args.Fail("Could not place object at %d %d", x2, y2);
  }
  if (kind == kQMapCreature) game.NoteCreaturesChanged();
  // The overlay tile travels with the object only when the object was the one it showed.
  if (depth == 0 ? !game.DisplayMoveTile(x1, y1, x2, y2) : !game.RefreshTile(x2, y2))
    return args.Fail("Could not move object from %d %d to %d %d", x1, y1, x2, y2);
  if (!game.RefreshTile(x1, y1)) args.Warn("Could not draw next object at %d %d", x1, y1);
  game.RequestRedraw();
  return 1;
}
