// Creature instance: one creature on a map. It borrows its definitions, except a private
// definition it owns while kCreatureOwnsDef is set.
#pragma once
#include <cstdint>

#include "data/map_obj.h"

class CGCreatureDef;
class CGNPCDef;

// Creature flags.
constexpr std::uint8_t kCreatureDefender = 0x01;
constexpr std::uint8_t kCreatureAgroLos = 0x02;
// Attack targets: whom a creature attacks.
constexpr std::uint8_t kAttackTargetsSet = 0x01;
constexpr std::uint8_t kAttackTargetPCs = 0x02;        // the party (provocation sets it)
constexpr std::uint8_t kAttackTargetAll = 0x04;        // every creature but another of these
constexpr std::uint8_t kAttackTargetPCEnemies = 0x08;  // the party's ally
constexpr std::uint8_t kAttackTargetDefenders = 0x10;
// State flags.
constexpr std::uint8_t kCreatureHidden = 0x01;
constexpr std::uint8_t kCreaturePeaceful = 0x02;
constexpr std::uint8_t kCreatureTempDef = 0x04;
constexpr std::uint8_t kCreatureTempRepDef = 0x08;
constexpr std::uint8_t kCreatureNoGroupRewards = 0x10;
constexpr std::uint8_t kCreatureMet = 0x20;
constexpr std::uint8_t kCreatureOwnsDef = 0x40;
constexpr std::uint8_t kCreatureSavesPC = 0x80;

class CGCreature : public CGMapObj {
 public:
  CGCreature() = default;
  ~CGCreature();  // deletes a private definition
  CGCreature(const CGCreature&) = delete;
  CGCreature& operator=(const CGCreature&) = delete;

  // Binds the definition; zero HP and AI mode and an unset home take the definition's and
  // the current position. 1, 0 without a definition.
  int Init(std::uint16_t instanceId, CGCreatureDef* definition);
  // The NPC's name unless it hides it from a creature not yet met, else the definition's.
  const char* GetName() const;
  const char* GetTrueName() const;

  std::uint16_t defId = 0;
  CGCreatureDef* def = nullptr;
  std::uint16_t npcDefId = 0;  // 0 a plain creature
  CGNPCDef* npcDef = nullptr;
  std::uint8_t aiMode = 0;     // 0 takes the definition's
  std::uint8_t retreat = 0;
  std::uint8_t aiDir = 0;
  std::uint8_t delay = 0;
  std::int16_t homeX = -1;     // -1 takes the first position
  std::int16_t homeY = -1;
  std::int16_t aiDist = 0;
  std::uint8_t attackTargets = 0;  // kAttackTarget* bits
  std::uint8_t creatureFlags = 0;
  std::uint8_t targetGroup = 0;
  std::int16_t hp = 0;  // 0 takes the definition's
  std::uint8_t armsParalyzed = 0;  // turns
  std::uint8_t legsParalyzed = 0;
  std::uint16_t sleepEffect = 0;   // the effect that put it to sleep; 0 awake
  std::uint8_t sleepCount = 0;
  std::uint8_t wakeValue = 0;
  std::uint16_t poisonEffect = 0;
  std::uint8_t poisonCounter = 0;  // counts to the poison rate, a byte
  std::uint8_t stateFlags = 0;
  std::uint8_t groupId = 0;
  std::uint16_t credit = 0;  // already paid to it
};

// A plain copy of every field (object-list templates). The copy never owns the source's
// private definition: it borrows it. 1/0.
int CopyCreature(const CGCreature* src, CGCreature* dst);
