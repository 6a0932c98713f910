// The player character record: attributes, experience, possessions, modifiers, flags, its
// own creature (with a private definition) and its current vehicle.
#pragma once
#include <cstdint>

class CBList;
class CDataBuffer;
class CGClassDef;
class CGCreature;
class CGInventory;
class CGVehicle;
class CPCResList;
class CPointCounterModList;
class CWArray;

// PC flags.
constexpr std::uint8_t kPCAsleep = 0x01;

class CGPC {
 public:
  CGPC() = default;
  ~CGPC();  // deletes everything it owns (every pointer below but the class record)
  CGPC(const CGPC&) = delete;
  CGPC& operator=(const CGPC&) = delete;

  // A private creature definition (AI mode 9), the own creature (ID 0) bound to it and an
  // empty inventory, replacing earlier ones. 1/0.
  int Init();

  std::uint16_t map = 0;
  std::uint16_t baseTile = 0;
  std::uint16_t baseTerrain = 0;  // movement class outside a vehicle
  std::uint16_t classId = 0;
  CGClassDef* classDef = nullptr;  // borrowed
  std::uint16_t raceId = 0;
  std::uint8_t genderId = 0;
  std::int16_t attributes[6] = {0, 0, 0, 0, 0, 0};  // STR, AGI, STA, INT, WIS, CHA
  std::int16_t baseStats[5] = {0, 0, 0, 0, 0};      // AC, AB, dice count, sides, damage bonus
  std::int32_t level = 0;
  std::int32_t xp = 0;
  std::int16_t sp = 0;
  std::int16_t maxSp = 0;
  CWArray* spells = nullptr;  // known complex spells, owned
  CGInventory* inventory = nullptr;  // owned
  std::uint16_t weapon = 0;
  std::uint16_t armor = 0;
  std::uint16_t shield = 0;
  std::uint16_t ammo = 0;
  std::uint16_t fifthSlot = 0;
  std::int32_t weightCapacity = 0;  // thousandths
  std::int32_t weight = 0;          // thousandths
  std::int16_t morale = 0;
  CDataBuffer* moraleCategories = nullptr;  // 16-bit points, owned
  CPointCounterModList* pointMods = nullptr;  // owned
  CPCResList* resistances = nullptr;          // owned
  std::int16_t vehicleAc = -1;                // -1 not in a vehicle
  std::uint8_t ammoRequired = 0;
  std::uint8_t ammoReadied = 0;
  std::uint16_t pcId = 0;  // 0 the main character
  // Turn state of a split party's member that is not active.
  std::uint8_t stepDirection = 0;
  std::uint8_t pendingTerrainSteps = 0;
  std::uint16_t terrainEffect = 0;
  std::uint8_t terrainStepCount = 0;
  std::uint8_t terrainEffectTimer = 0;
  std::uint8_t pcFlags = 0;
  CGCreature* creature = nullptr;  // owned, with its private definition
  CGVehicle* vehicle = nullptr;    // owned
  CBList* flags = nullptr;         // game flags, owned
};
