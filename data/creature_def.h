// Creature definition: the values every instance of a creature kind shares.
#pragma once
#include <cstdint>

#include "data/obj_def.h"
#include "framework/typed_lists.h"

class CGPower;
class CGPC;

// Move flags.
constexpr std::uint8_t kMoveEffect = 0x01;
// Combat flags.
constexpr std::uint8_t kCombatDefender = 0x01;
constexpr std::uint8_t kCombatFearless = 0x02;
constexpr std::uint8_t kCombatZoomRanged = 0x04;
// Boarding flags.
constexpr std::uint8_t kBoardable = 0x01;
constexpr std::uint8_t kBoardVehicle = 0x02;
constexpr std::uint8_t kBoardTile = 0x04;  // the creature's own tile carries the BOARD effect
// Definition flags.
constexpr std::uint8_t kDefTempReplacement = 0x01;
constexpr std::uint8_t kDefTemporary = 0x02;
constexpr std::uint8_t kDefCarriesPC = 0x04;

class CGCreatureDef : public CGObjDef {
 public:
  CGCreatureDef() = default;
  ~CGCreatureDef();  // deletes the power, and the carried PC when kDefCarriesPC is set

  std::uint16_t terrain = 0;  // terrain word or capability number
  std::uint8_t aiMode = 0;
  std::uint8_t moveFlags = 0;
  std::uint16_t hp = 0;
  std::uint16_t ac = 0;
  std::uint16_t ab = 0;
  std::uint16_t dice[3] = {0, 0, 0};  // count, sides, addend
  std::uint16_t range = 0;            // 0 melee
  std::uint16_t rangeColor = 0;
  std::uint8_t attackDelay = 0;
  std::int16_t saves[3] = {0, 0, 0};  // REF, FORT, WILL
  std::uint8_t combatFlags = 0;
  std::int32_t xp = 0;
  std::uint16_t treasure = 0;
  std::uint8_t boardFlags = 0;
  std::uint16_t board[2] = {0, 0};  // vehicle definition it turns into, item needed to board
  std::uint8_t wind = 0;
  std::uint16_t egroup = 0;
  std::uint16_t egTreasure = 0;
  std::uint16_t arEffect = 0;     // applied by a hit
  std::uint16_t powerEffect = 0;  // EPOWER
  CGPower* power = nullptr;       // owned
  std::uint16_t resistance = 0;
  std::uint16_t killScript = 0;
  std::uint16_t refId = 0;
  std::uint8_t type[2] = {0, 0};
  std::uint8_t powerLevel = 0;
  std::uint8_t defFlags = 0;
  CGPC* pc = nullptr;  // owned while kDefCarriesPC is set
};

// Every value, with new copies of name and look; the copy has no power and no PC record
// (what dst owned before is freed). 1, 0 for a missing record or out of memory.
int CopyCreatureDef(const CGCreatureDef* src, CGCreatureDef* dst);
// Empties the list position and deletes the definition; 0 when empty or outside.
int DeleteCreatureDefID(CVPListOf<CGCreatureDef>* list, int id);
