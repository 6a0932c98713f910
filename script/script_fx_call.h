// What an effect command decides: the game's effect routine and what it hands that routine.
// Each command reads its line into a call (the Read routines live with their commands) and
// then plays it, so what a script asks for can be seen apart from how the display shows it.
#pragma once
#include <cstdint>

#include "display/fx_definition.h"

class CGame;
class ScriptArgView;

enum class ScriptFXRoutine : std::uint8_t {
  kShowFX,
  kShowPartyFX,
  kTileOLFX,
  kTileOLFXMulti,
  kFXCircleIterator,
  kFXCircleIteratorEx,
};

struct ScriptFXCall {
  ScriptFXRoutine routine = ScriptFXRoutine::kShowPartyFX;
  int x = 0;
  int y = 0;
  int type = 0;  // ShowFX
  std::uint16_t tile = 0;
  std::uint16_t sound = 0;
  int cycles = 0;        // the tile effects
  int range = 0;         // the ring effects
  int includeCentre = 0;
  bool withParams = false;  // the tile effects take params, else none
  CTileFXParams params;
  CFXDefinition definition;  // FXCircleIteratorEx
};

// The routine's result: 1 shown, 0 failed.
int PlayFXCall(CGame& game, const ScriptFXCall& call);

// The commands' readings of their lines (commands_message.cpp, commands_iterator.cpp): 1 with
// the call, 0 after the command's error line.
int ReadFXCall(CGame& game, const ScriptArgView& args, ScriptFXCall* call);
int ReadTileFXCall(CGame& game, const ScriptArgView& args, ScriptFXCall* call);
int ReadFXCircleCall(CGame& game, const ScriptArgView& args, ScriptFXCall* call);  // either command
