// The world between turns: whether play runs, the party and the active character, the AI
// values in force, zoom maps, waiting turns and the rate timers.
#pragma once
#include <cstdint>
#include <memory>

#include "commands/party_list.h"
#include "framework/owned_by.h"
#include "rules/zm_enc_list.h"

class CGClassDef;
class CGPC;
class CGVehicle;
class CPCMorale;
class CVPILinkedList;
class CWList;

// Bits of CGameTurnState::partyFileFlags: work the next save does for the party.
constexpr std::uint8_t kPartyFileSaveCreaturePCs = 0x01;  // members waiting on the map: pcid%d.dat
constexpr std::uint8_t kPartyFileDelete = 0x02;           // a disbanded party's party.dat and pc%d.dat
// Bit of CGameTurnState::invOrderFlags: the player set the inventory order (save.dat keeps it).
constexpr std::uint8_t kInvOrderCustom = 0x01;

struct CGameTurnState {
  // Out of line, where the owned records have their full types (game.cpp).
  CGameTurnState();
  ~CGameTurnState();
  CGameTurnState(const CGameTurnState&) = delete;
  CGameTurnState& operator=(const CGameTurnState&) = delete;

  // The character (taken) becomes the active one, no member of a party list; the single
  // character before it goes.
  void SetSoloPC(CGPC* pc);

  std::uint8_t running = 0;  // 1 while commands are accepted
  std::uint8_t cheatMode = 0;
  std::uint8_t creaturesMove = 1;
  std::uint8_t redrawTrace = 0;
  std::uint8_t won = 0;
  std::uint8_t extraTurns = 0;
  std::uint8_t skipTurns = 0;
  std::uint8_t fastSkipTurns = 0;
  std::uint16_t partyTile = 0;
  CGPC* currentPC = nullptr;   // the active character: a member of the party, or soloPC
  std::uint8_t splitTurn = 0;  // 0 unsplit, else the acting member's slot
  std::uint8_t savedActiveSlot = 0;  // the slot active when the party split; 0 none
  std::uint8_t partyFileFlags = 0;   // kPartyFile* bits
  std::uint8_t invOrderFlags = 0;  // kInvOrderCustom; the scenario's default order leaves it clear

  // AI values in force on this map.
  std::uint8_t aiDiagonalInForce = 1;
  std::uint8_t aiMoveTypeInForce = 1;
  std::int16_t findEnemyDistInForce = 1;
  std::int16_t groupRetreatThreshold = 0;  // defeated hostiles that make the rest retreat; 0 never
  std::int16_t defeatedHostiles = 0;
  std::uint8_t closestEnemyTargeting = 0;  // AIATTACKTYPE CLOSEST: creatures pick their enemies
  std::uint8_t zoomAttackMode = 0;         // AIATTACKTYPE ZOOM: attacks open a zoom map
  std::uint8_t vehicleWeapon = 0;          // while set, kills give neither treasure nor XP
  // Counts that tell the AI's look-ups when what they kept went stale: creatures coming or
  // going and scripts running bump the census, every creature pass bumps the pass.
  std::uint32_t creatureCensus = 0;
  std::uint32_t creaturePass = 0;
  std::uint8_t dangerCheck = 0;
  std::int16_t interruptedCreature = 0;  // where an interrupted creature pass resumes

  // Zoom maps.
  std::uint8_t inZoomMap = 0;
  std::int16_t zmGroupSize = 0;  // enemies to defeat on the zoom map; 0 outside one

  // Rate timers. The scenario's rates (FOOD, LIGHTRATE, POISONRATE) are settings; what is
  // made of them is here. The light and poison rates and the light counter are bytes, as
  // scenarios count on: a product of two rates wraps at 256 (LIGHTRATE 10 with FOOD 40 burns
  // a point every 144 moves).
  std::int16_t lightPoints = 0;
  std::int16_t lightStrength = 0;
  std::int16_t foodCounter = 0;  // the food timer
  std::int16_t foodRate = 0;     // moves per meal in force; 0 no meals
  std::uint8_t lightCounter = 0;
  std::uint8_t lightReducedRate = 0;    // moves per burn before the vehicle factor
  std::uint8_t lightReducedPoints = 1;  // points burnt each time
  std::uint8_t lightRateInForce = 0;
  std::uint8_t currentWind = 0;  // 0 none, 1-4 the direction + 1, 5 calm
  std::uint8_t windCounter = 0;  // turns until the next roll
  std::uint8_t poisonCreatureRate = 0;  // turns per poison damage of a creature
  std::uint8_t poisonDamageMult = 1;
  std::uint8_t poisonPCRate = 0;  // the same for the active character, by its vehicle
  std::int16_t terrainEffectCounter = 0;  // the terrain-effect timer: the effect's repeat delay

  // A terrain effect in progress (started and stopped by the triggers in play). Steps that
  // it counted on the way are folded into the step count after each step; the terrain delay
  // is what each application leaves pending.
  std::uint8_t pendingTerrainSteps = 0;
  std::uint16_t terrainEffect = 0;
  std::uint8_t terrainStepCount = 0;
  std::uint8_t terrainEffectRate = 0;  // 0: the effect has no rate
  std::uint16_t terrainReducedFoodRate = 0;
  std::uint16_t terrainRateInForce = 0;
  std::uint16_t terrainDelay = 0;

  // The owned records. Members free last first, so they stand here in the reverse of their
  // free order: the party with its members (or the single character), the zoom map's
  // vehicle and encounter information, the custom inventory order, the morale rules and the
  // class of class 0.
  std::unique_ptr<CGClassDef> noneClass;  // the class record of a PC of class 0
  std::unique_ptr<CPCMorale> pcMorale;
  std::unique_ptr<CWList> invOrder;                  // custom inventory order: item IDs, 0 an empty position
  OwnedBy<CVPILinkedList, FreeZMEncList> zmEncInfo;  // the map's ZMEncInfo by creature ID
  std::unique_ptr<CGVehicle> zmVehicle;
  std::unique_ptr<CGPC> soloPC;                // the active character while it is no member of a party list
  OwnedBy<CPartyList, DeletePartyList> party;  // slots 1 .. PARTY, empty ones nullptr; owns its members
};
