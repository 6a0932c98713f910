// The game object's collision shift: a position moved off an occupied cell onto the first
// free neighbour of a pattern, and the pattern turned with the side the party arrived from.
#include "framework/console.h"
#include "game/game.h"

int CGame::CollisionShift(int* x, int* y, int pattern) {
  if (!x || !y) {
    PrintMessage("ERROR (CollisionShift): Position parameters are required");
    return 0;
  }
  if (pattern == 0) return 1;
  if (pattern < 0 || pattern > 8) {
    PrintMessage("ERROR (CollisionShift): Invalid type %d", pattern);
    return 0;
  }
  // (a, b, c, d) per pattern 1-8.
  static const int kShift[8][4] = {{0, 0, -1, 1}, {1, 1, 0, 0}, {0, 0, 1, -1}, {-1, -1, 0, 0},
                                   {0, 0, -1, -1}, {1, -1, 0, 0}, {0, 0, 1, 1},  {-1, 1, 0, 0}};
  const int a = kShift[pattern - 1][0], b = kShift[pattern - 1][1];
  const int c = kShift[pattern - 1][2], d = kShift[pattern - 1][3];
  const int px = *x, py = *y;
  const int candidates[8][2] = {{px - a, py - c},         {px - d, py - b},         {px + d, py + b},
                                {px - d - a, py - b - c}, {px + d - a, py + b - c}, {px + a, py + c},
                                {px + a - d, py - b + c}, {px + a + d, py + b + c}};
  const int capability = MoveCapability();
  for (const auto& candidate : candidates) {
    const int cx = candidate[0], cy = candidate[1];
    if (cx < 0 || cy < 0 || cx >= world.Width() || cy >= world.Height()) continue;
    if (IsPosBlocked(capability, cx, cy)) continue;
    *x = cx;
    *y = cy;
    return 1;
  }
  return 1;  // nowhere free: the position stays
}

int CGame::BorderCollisionShift(int* x, int* y, int pattern, int side) {
  if (side < 0 || side > 5) {
    PrintMessage("ERROR (BorderCollisionShift): Invalid border %d", side);
    return 0;
  }
  if (pattern < 0 || pattern > 8) {
    PrintMessage("ERROR (BorderCollisionShift): Invalid type %d", pattern);
    return 0;
  }
  if (side >= 4 || pattern == 0) return 1;
  const int turned = pattern <= 4 ? (pattern - 1 + side) % 4 + 1 : (pattern - 5 + side) % 4 + 5;
  return CollisionShift(x, y, turned);
}
