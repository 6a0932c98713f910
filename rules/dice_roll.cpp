#include "rules/dice_roll.h"

#include "framework/console.h"
#include "framework/random.h"

namespace {
constexpr int kMaxDice = 50;
}  // namespace

int DiceRoll(int count, int sides, int add) {
  if (count > kMaxDice) {
    PrintMessage("ERROR (DiceRoll): Amount %d > max of %d", count, kMaxDice);
    return 0;
  }
  if (sides == 0 && count >= 1) {
    PrintMessage("ERROR (DiceRoll): Type %d > min of 1 when amount < 1", sides);
    return 0;
  }
  // 50 rolls of at most 32767 sides and an add of any int: the sum is kept in 64 bits and
  // cut to int only at the end.
  long long sum = add;
  for (int i = 0; i < count; ++i) sum += RandomInt(1, sides);
  if (sum > 2147483647LL) return 2147483647;
  if (sum < -2147483647LL - 1) return -2147483647 - 1;
  return static_cast<int>(sum);
}
