// Placing an enemy group on a zoom map: in rows along a side, or by a pattern of offsets from
// a side's corner. The creatures go into the map's creature list; the list is applied to the
// map (bound and put on the cells) afterwards.
#pragma once
#include <cstdint>

#include "rules/enc_spec.h"

class CVPList;

// The main map's placement options: ZMCWOS: widens each row by twice its value at both ends,
// ZMCBACK starts the rows nearer the side's edge.
struct CZMPlaceOptions {
  std::uint8_t rowWidening = 0;
  std::uint8_t back = 0;
};

struct CZMOffset {
  std::int16_t dx = 0;
  std::int16_t dy = 0;
};

// A new creature of definition def at (x, y) in the first free slot of the list, whose
// number becomes its ID. 1; 0 when the list has no room.
int CreateZMCreature(CVPList* creatures, std::uint16_t def, int x, int y);

// Types: with specs, each spec's definition for its amount in list order; without, def for
// all. A position off the map places no creature; *placed (optional) gets the number made,
// which is the group's true size. Both end after total creatures, or when the specs run out
// (1); 0 when a creature cannot be made or the side is not 0-3.

// Rows centred on the side's inner position, running along the side (the width on sides 0
// and 2, the height on 1 and 3), the first row furthest in. Needs a map above 3 x 3 and a
// total above 0.
int PlaceEnemyRows(CVPList* creatures, int width, int height, int total, std::uint16_t def,
                   const CEncSpecList* specs, int side, const CZMPlaceOptions* options, int* placed = nullptr);
// Creature i at offset i of the pattern, turned with the side, from the side's corner.
int PlaceEnemyPattern(CVPList* creatures, int width, int height, const CZMOffset* pattern, int patternSize,
                      int total, std::uint16_t def, const CEncSpecList* specs, int side, int* placed = nullptr);
