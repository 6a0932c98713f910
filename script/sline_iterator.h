// CSLineIterator: walks a straight line of map positions in one of the four directions, from
// its start cell on, for a given length. Kept in the script-object slot by the line commands.
#pragma once
#include <cstdint>

class CSLineIterator {
 public:
  int Init(int direction, int length);  // 0 north, 1 east, 2 south, 3 west; 1
  void SetStart(int x, int y);
  // 1 with the next position (the start first), 2 once the length is walked, 0 for a
  // direction outside 0 to 3. The positions are not confined to any map.
  int Next(int* x, int* y);

  std::int16_t direction = 0;
  std::int16_t length = 0;
  std::int16_t steps = 0;
  std::int16_t startX = 0;
  std::int16_t startY = 0;
};
