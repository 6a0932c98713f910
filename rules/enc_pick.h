// Picking from an encounter table by terrain: the walks behind the game's creature pick and
// entry match, over what the game answers for a definition on a terrain.
#pragma once
#include <cstdint>
#include <functional>

class CGEncEntry;
class CGEncTable;

// Answers of the terrain check.
constexpr int kEncStands = 0;       // the terrain does not block the definition's movement class
constexpr int kEncBlocked = 1;      // it does
constexpr int kEncNoDefinition = -1;  // no creature definition of that ID

using EncTerrainCheck = std::function<int(std::uint16_t definition, std::uint16_t terrain)>;

// The first entry from index 0 of kind (0 any; 1 also takes kind 0), ID (0 any) that, for a
// non-zero terrain, has a creature definition the terrain does not block. nullptr when none
// matches, and after an ERROR line when a candidate has no definition.
CGEncEntry* MatchEncEntry(const CGEncTable* table, int kind, int id, std::uint16_t terrain,
                          const EncTerrainCheck& check);
// A creature definition for terrain from one pick roll: the picked creature when it can stand
// there, else the first creature entry that can. 0 with an ERROR line when there is no table,
// the pick finds nothing or the picked creature has no definition; 0 when none can stand.
std::uint16_t PickEncCreature(CGEncTable* table, std::uint16_t terrain, const EncTerrainCheck& check);
