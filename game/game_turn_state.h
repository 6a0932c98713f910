// The world between turns: whether play runs, the party and the active character, the AI
// values in force, zoom maps, waiting turns and the rate timers.
#pragma once
#include <cstdint>

class CGClassDef;
class CGPC;
class CGVehicle;
class CPCMorale;
class CVPList;
class CWList;
template <typename T>
class CVPListOf;

struct CGameTurnState {
  std::uint8_t running = 0;  // 1 while commands are accepted
  std::uint8_t cheatMode = 0;
  std::uint8_t creaturesMove = 1;
  std::uint8_t redrawTrace = 0;
  std::uint8_t won = 0;
  std::uint8_t extraTurns = 0;
  std::uint8_t skipTurns = 0;
  std::uint8_t fastSkipTurns = 0;
  std::uint16_t partyTile = 0;
  CGPC* currentPC = nullptr;  // owned by the party list when there is one
  CVPListOf<CGPC>* party = nullptr;  // slots 1 .. PARTY, empty ones nullptr; owns its members
  std::uint8_t splitTurn = 0;  // 0 unsplit, else the acting member's slot
  CPCMorale* pcMorale = nullptr;  // owned
  CWList* invOrder = nullptr;     // custom inventory order: item IDs, 0 an empty position; owned
  CGClassDef* noneClass = nullptr;  // owned: the class record of a PC of class 0

  // AI values in force on this map.
  std::uint8_t aiDiagonalInForce = 1;
  std::uint8_t aiMoveTypeInForce = 1;
  std::int16_t findEnemyDistInForce = 1;
  std::uint8_t groupRetreatThreshold = 0;
  std::uint8_t dangerCheck = 0;
  std::int16_t interruptedCreature = 0;  // where an interrupted creature pass resumes

  // Zoom maps.
  std::uint8_t inZoomMap = 0;
  CGVehicle* zmVehicle = nullptr;  // owned
  CVPList* zmEncInfo = nullptr;    // owned

  // Rate timers.
  std::int16_t lightPoints = 0;
  std::uint8_t lightStrength = 0;
  std::int16_t foodCounter = 0;
  std::uint8_t currentWind = 0;
  std::int16_t poisonCounter = 0;
  std::int16_t terrainEffectCounter = 0;  // the terrain effect's repeat delay

  // The terrain effect in progress: the steps it banked and the applications pending, the
  // turn rate it brought and the increment the rate makes of it.
  std::uint16_t terrainEffect = 0;
  std::uint8_t terrainStepCount = 0;
  std::uint8_t pendingTerrainSteps = 0;
  std::uint8_t terrainEffectRate = 0;
  std::uint16_t terrainDelay = 0;
};
