// Steps the item commands share: the stack of a square, the owner group an object belongs
// to, the end of a command that the ZOOM attack mode keeps from taking a turn, and the tile
// effects of a kind.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/keys.h"

class CGame;
class CGEffect;
class CQMapEntry;

using plat::LetterKey;

// The entries of the square's stack from the top (a square beyond a wrapping edge through
// its border link); the entries are the quality map's, valid until the stack changes.
std::vector<const CQMapEntry*> SquareStack(CGame& game, int x, int y);
// An owner group (0 none) is provoked and the map's standing with it falls by 1.
void ProvokeOwnerGroup(CGame& game, std::uint8_t group);
// The main text display's auto-pause off, before a list.
void MainAutoPauseOff(CGame& game);
// The end of a command that takes a turn outside the ZOOM attack mode; in it the pending
// redraw and the prompt instead.
int EndTurnUnlessZoom(CGame& game);
// The effect of that kind of the tile at (x, y), itself or in its MULTI list; nullptr for none.
CGEffect* TileEffectOfKind(CGame& game, int x, int y, std::uint16_t kind);
// The vehicle form of USE (commands/game_use_vehicle_form.cpp).
int UseVehicleForm(CGame& game);
