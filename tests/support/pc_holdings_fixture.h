// What the item, condition, store and advancement command tests give the harness's walker:
// items, the demo's Boat to sit in (hull 20 at most, a cargo hold), a merchant's credit and
// the Mage class with its two spells (1 Mend Wounds, 3 SP; 2 Spark, 2 SP).
#pragma once
#include <cstdint>

class CGCreature;
class CGItem;
class CGVehicle;
class ScriptCommandTest;

// The walker's instance of an item (nullptr when she never held one).
CGItem* HeldBy(ScriptCommandTest& t, int id);
// Units of an item the walker holds afterwards (0 for none).
int HeldCount(ScriptCommandTest& t, int id);
// Gives units of an item, or takes them to leave exactly units.
void HoldExactly(ScriptCommandTest& t, int id, int units);
// The walker aboard a Boat of the given hull points, cargo of item and units when units > 0.
CGVehicle* BoardBoat(ScriptCommandTest& t, int hull, int cargoItem = 0, int cargoUnits = 0);
// The Giant Rat as the script's current creature, with a credit.
CGCreature* Merchant(ScriptCommandTest& t, std::int16_t credit);
// The walker a Mage of a level, with spell points sp of maxSp, knowing spell 1.
void MakeMage(ScriptCommandTest& t, int level, int sp, int maxSp);
