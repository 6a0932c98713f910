// Moving a listed object's own quality-map entry from one cell to another, as the script
// commands that move objects do: the destination is tested before anything changes, the
// entry moves wherever it lies in its stack, and a failed placement puts it back.
#pragma once

class CGame;
class ScriptArgView;

// 1 moved (the overlay and both cells redrawn, redraw-needed set); 0 after the command's
// line: "Could not remove object from %d %d", "Could not place object at %d %d" (also for a
// destination outside the map) or "Could not move object from %d %d to %d %d". A failed
// redraw of the old cell prints "Could not draw next object at %d %d" and the move holds.
int MoveScriptObjectEntry(CGame& game, const ScriptArgView& args, int kind, int index, int x1, int y1, int x2, int y2);

// Whether (x, y) is a cell of the current map.
bool OnCurrentMap(const CGame& game, int x, int y);
