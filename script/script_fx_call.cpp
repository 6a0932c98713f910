// An effect command's call handed to the game's effect routine.
#include "script/script_fx_call.h"

#include "game/game.h"

// Only the fields passed in the chosen case are read, so a new routine needs its own case here as
// well as its enumerator.
int PlayFXCall(CGame& game, const ScriptFXCall& call) {
  // Points into the caller's call, so it is good only while that call lives; null stands for no
  // params.
  const CTileFXParams* params = call.withParams ? &call.params : nullptr;
  switch (call.routine) {
    case ScriptFXRoutine::kShowFX:
      return game.ShowFX(call.type, call.sound, call.x, call.y);
    case ScriptFXRoutine::kShowPartyFX:
      return game.ShowPartyFX(call.type, call.sound);
    case ScriptFXRoutine::kTileOLFX:
      return game.TileOLFX(call.x, call.y, call.tile, call.cycles, call.sound, params);
    case ScriptFXRoutine::kTileOLFXMulti:
      return game.TileOLFXMulti(call.tile, call.cycles, call.sound, params);
    case ScriptFXRoutine::kFXCircleIterator:
      return game.FXCircleIterator(call.x, call.y, call.range, call.includeCentre, call.tile, call.sound);
    case ScriptFXRoutine::kFXCircleIteratorEx:
      return game.FXCircleIteratorEx(call.x, call.y, call.range, call.includeCentre, &call.definition);
  }
  // Reached only by a routine value that matches no case.
  return 0;
}
