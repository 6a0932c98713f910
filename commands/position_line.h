// Where the party stands, as the cheat forms of the moves, the pass in cheat mode and the cheat
// menu's jumps show it: "DBG: Position: x y, Facing: NAME".
#pragma once

struct CGameMapState;

void PrintPositionLine(const CGameMapState& world);
