// KeyToDirection, GetDirection, PromptDirCode, PromptRelDirection and the direction and
// block names.
#include "commands/directions.h"

#include "framework/console.h"
#include "platform/keys.h"

namespace {

struct DirectionKey {
  int key;
  const char* word;
  int dx, dy;
};

// The y axis grows southwards, so north is -1.
constexpr DirectionKey kCompassKeys[] = {
    {plat::kVkSpace, "HERE", 0, 0},   {plat::kVkLeft, "WEST", -1, 0}, {plat::kVkUp, "NORTH", 0, -1},
    {plat::kVkRight, "EAST", 1, 0},   {plat::kVkDown, "SOUTH", 0, 1},
};

// Relative keys: the word and the turn added to the facing.
struct RelativeKey {
  int key;
  const char* word;
  int turn;
};

// Turns are clockwise quarter turns, which works because the directions 0 to 3 are numbered
// clockwise too.
constexpr RelativeKey kRelativeKeys[] = {
    {plat::kVkUp, "AHEAD", 0}, {plat::kVkRight, "RIGHT", 1}, {plat::kVkDown, "BEHIND", 2}, {plat::kVkLeft, "LEFT", 3}};

// Returns 1 like a successful choice, so callers must look at *cancelled to tell the two apart; a
// zero step alone could also mean HERE.
int Cancel(int* dx, int* dy, int* cancelled) {
  PrintMessage("NOTHING!");
  *dx = *dy = 0;
  *cancelled = 1;
  return 1;
}

}  // namespace

void DirectionStep(int direction, int* dx, int* dy) {
  static constexpr int kSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  *dx = *dy = 0;
  if (direction < 0 || direction > 3) return;
  *dx = kSteps[direction][0];
  *dy = kSteps[direction][1];
}

int KeyToDirection(int* dx, int* dy, int* cancelled, int key) {
  *cancelled = 0;
  for (const DirectionKey& k : kCompassKeys)
    if (k.key == key) {
      PrintPrompt("%s", k.word);
      *dx = k.dx;
      *dy = k.dy;
      return 1;
    }
  return Cancel(dx, dy, cancelled);
}

int GetDirection(int* dx, int* dy, int* cancelled, int allowHere) {
  const int key = InputKey();
  // Checked before KeyToDirection, which would accept Space as a valid choice.
  if (key == plat::kVkSpace && !allowHere) {
    PrintMessage("NOT HERE!");
    *dx = *dy = 0;
    *cancelled = 1;
    return 1;
  }
  return KeyToDirection(dx, dy, cancelled, key);
}

int PromptDirCode(int* direction) {
  static constexpr struct {
    int key;
    const char* word;
    int code;
  } kCodes[] = {{plat::kVkSpace, "HERE", kDirHere},
                {plat::kVkLeft, "WEST", kDirWest},
                {plat::kVkUp, "NORTH", kDirNorth},
                {plat::kVkRight, "EAST", kDirEast},
                {plat::kVkDown, "SOUTH", kDirSouth}};
  const int key = InputKey();
  for (const auto& k : kCodes)
    if (k.key == key) {
      PrintMessage("%s", k.word);
      // Written only for a known key: after a 0 the caller's variable keeps its old value. A null
      // pointer is allowed, and the word is still printed.
      if (direction) *direction = k.code;
      return 1;
    }
  PrintMessage("NONE!");
  return 0;
}

int PromptRelDirection(int* dx, int* dy, int* cancelled, int key, int facing) {
  *cancelled = 0;
  // Space is handled apart from the table because it has no turn to add to the facing.
  if (key == plat::kVkSpace) {
    PrintPrompt("HERE");
    *dx = *dy = 0;
    return 1;
  }
  for (const RelativeKey& k : kRelativeKeys)
    if (k.key == key) {
      PrintPrompt("%s", k.word);
      // The double remainder keeps the sum within 0 to 3. Facing west (3) and turning right gives
      // 4, which becomes 0, north; a facing of -1 with no turn becomes 3.
      DirectionStep(((facing + k.turn) % 4 + 4) % 4, dx, dy);
      return 1;
    }
  return Cancel(dx, dy, cancelled);
}

const char* GetDirName(int direction) {
  static constexpr const char* kNames[] = {"NORTH", "EAST", "SOUTH", "WEST"};
  return direction >= 0 && direction <= 3 ? kNames[direction] : "NONE";
}

const char* GetBlockName(int value) {
  if (value == 1) return "UNBLOCKED";
  if (value == 2) return "BLOCKED";
  return "NONE";
}
