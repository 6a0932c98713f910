// The dice roll behind damage, powers, treasure amounts and enemy groups.
#pragma once

// add plus count rolls of RandomInt(1, sides). More than 50 dice, or dice of 0 sides, print
// an ERROR line and give 0; a count of 0 or less gives add.
int DiceRoll(int count, int sides, int add);
