/*
 * Moves a starting side off a blocked one by trying three other sides in a fixed order.
 */
#include "rules/zm_side_adjust.h"

#include "framework/console.h"
#include "rules/dyn_map_builder.h"
#include "rules/zm_side_pos.h"

namespace {

// Adding the count before the second remainder keeps negative input in range: Side(-1) is 3.
int Side(int n) { return ((n % kZMSideCount) + kZMSideCount) % kZMSideCount; }

}  // namespace

int DynamicZMAdjustPos(int* side, const CDynMapBuilder* builder, int other, int withEnemy) {
  if (!side || !builder || *side < 0 || *side >= kZMSideCount) {
    PrintMessage("ERROR (DynamicZMAdjustPos): Missing parameter(s)");
    return 0;
  }
  const int wanted = *side;
  if (!CheckBlocked(builder, wanted)) return 1;
  // From side 0 without an enemy the order is 1, 3, 2. With an enemy on side 1 it is 3, 2, 0, and
  // the enemy's own side is not tried.
  const int candidates[3] = {withEnemy ? Side(other + 2) : Side(wanted + 1), withEnemy ? Side(other + 1) : Side(wanted - 1),
                             withEnemy ? Side(other - 1) : Side(wanted + 2)};
  for (const int candidate : candidates) {
    if (candidate == wanted) continue;
    if (!CheckBlocked(builder, candidate)) {
      *side = candidate;
      return 1;
    }
  }
  return 1;
}
