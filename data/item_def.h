// Item definition (kind value: the item type), with the simple spell a SPELL item casts.
#pragma once
#include <cstdint>

#include "data/obj_def.h"

class CGItemRes;

// Item flags.
constexpr std::uint8_t kItemCore = 0x01;
constexpr std::uint8_t kItemIsWeapon = 0x02;
constexpr std::uint8_t kItemIsArmor = 0x04;
constexpr std::uint8_t kItemCanGet = 0x08;
constexpr std::uint8_t kItemTwoHanded = 0x10;
constexpr std::uint8_t kItemNoDark = 0x20;
constexpr std::uint8_t kItemOwnsRes = 0x40;
constexpr std::uint8_t kItemHidden = 0x80;
// Item flags 2.
constexpr std::uint8_t kItemCoverUse = 0x01;

class CGItemSpell {
 public:
  // LIGHT 1, TELEPORT_UP 2, TELEPORT_DOWN 3, TELEPORT_RANDOM 4, EXIT 5, REMOVE_MAPOBJ 6,
  // DAMAGE 7, KILL 8, SCRIPT 9
  std::uint16_t kind = 0;
  std::uint16_t value = 0;  // light strength, the terrain REMOVE_MAPOBJ replaces, script ID
  std::uint16_t tile = 0;   // overhead replacement tile
  std::uint16_t vtile = 0;  // first-person replacement tile
  std::int16_t diceAdd = 0;
  std::int16_t diceCount = 0;
  std::int16_t diceSides = 0;
  std::uint8_t pure = 0;  // no attribute bonus
  std::uint16_t sound = 0;
  std::uint16_t effectType = 0;
};

class CGItemDef : public CGObjDef {
 public:
  CGItemDef() = default;
  ~CGItemDef();  // frees the use message, the resistance and the spell

  std::uint8_t itemFlags = kItemCanGet;
  std::uint8_t itemFlags2 = 0;
  std::uint32_t weight = 0;  // thousandths of a unit
  char* useMessage = nullptr;  // owned
  std::int32_t max = 0;
  std::uint8_t useCharges = 1;  // charges used per use
  std::int16_t charges = 0;     // of a new instance
  std::int16_t power = 0;
  std::int32_t capacity = 0;  // thousandths
  std::uint8_t security = 0;  // SAFE 101, UNSAFE 102 or a percentage
  std::uint16_t armor = 0;
  std::uint16_t weaponAb = 0;
  std::uint16_t weaponDice[3] = {0, 0, 0};  // count, sides, addend
  std::uint16_t weaponRange = 0;            // under 2 melee or adjacent
  std::uint16_t weaponRangeColor = 0;
  std::uint8_t weaponDelay = 0;
  std::uint8_t damageMult = 100;  // percent of the wielder's damage bonus
  std::uint8_t ammoClass = 0;
  std::uint16_t sounds[2] = {0, 0};
  std::uint16_t refId = 0;  // a VEHICLE item's vehicle definition
  std::uint16_t treasure = 0;
  std::uint16_t effect = 0;
  std::int16_t useScript = 0;
  std::int16_t getScript = 0;
  std::uint8_t typeValue = 0;
  std::uint8_t param = 0;
  CGItemRes* res = nullptr;      // owned
  CGItemSpell* spell = nullptr;  // owned
};
