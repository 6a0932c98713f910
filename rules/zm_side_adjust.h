// The side of a built zoom map a party or a group starts on, moved off a walled-up side.
#pragma once

class CDynMapBuilder;

// *side stays when it is open. Otherwise, skipping *side itself: without an enemy the next
// side, the one before and the opposite; with one, the side opposite `other`, then the two
// beside `other`; the first open one wins, and when none is, *side stays. 1; 0 with an
// ERROR line for a missing parameter.
int DynamicZMAdjustPos(int* side, const CDynMapBuilder* builder, int other, int withEnemy);
