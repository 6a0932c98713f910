// The direction prompts and names of the player commands and scripts: an arrow key or Space
// turned into a step, by compass in the overhead view and relative to the facing in the
// first-person view.
#pragma once

// Directions: 0 north, 1 east, 2 south, 3 west.
constexpr int kDirNorth = 0;
constexpr int kDirEast = 1;
constexpr int kDirSouth = 2;
constexpr int kDirWest = 3;
constexpr int kDirHere = 4;  // the direction codes of PromptDirCode only

// The step of key: Space "HERE" (0, 0), the arrows "WEST", "NORTH", "EAST", "SOUTH", each
// printed as a prompt; any other key prints "NOTHING!" and sets *cancelled. 1.
int KeyToDirection(int* dx, int* dy, int* cancelled, int key);
// Waits for one key. Space while allowHere is 0 prints "NOT HERE!" and cancels; other keys
// as KeyToDirection. 1.
int GetDirection(int* dx, int* dy, int* cancelled, int allowHere);
// Waits for one key: Space "HERE" (kDirHere), the arrows "WEST", "NORTH", "EAST", "SOUTH"
// (their direction codes), each printed as a line; 1. Any other key prints "NONE!"; 0.
int PromptDirCode(int* direction);
// The first-person form of KeyToDirection: Up "AHEAD" (the facing), Right "RIGHT", Down
// "BEHIND", Left "LEFT", Space "HERE". 1.
int PromptRelDirection(int* dx, int* dy, int* cancelled, int key, int facing);
// The one step along a direction 0-3; (0, 0) for any other.
void DirectionStep(int direction, int* dx, int* dy);
// "NORTH", "EAST", "SOUTH", "WEST" for 0 to 3, else "NONE".
const char* GetDirName(int direction);
// "UNBLOCKED" for 1, "BLOCKED" for 2, else "NONE".
const char* GetBlockName(int value);
