// CGame's changes the script commands and the tools ask for: each with what must follow it,
// so a handler states what it changes and never which records that touches.
#include "game/game.h"

#include "data/creature.h"
#include "data/pc.h"

// Writes values and marks into the state the game object shares between its parts: world, turn,
// context, displays, settings, zoom and sound. The methods here only assign; drawing, ending a
// turn or changing a map is left to code that reads these fields. Where one fact is held in two
// places, both are written together, as with the party's position and its creature's. Arguments
// are not range-checked, so callers must pass values that fit the narrower fields they are cast
// to.
void CGame::RequestRedraw(int needed) { displays.redrawNeeded = static_cast<std::uint8_t>(needed); }

// The party's own creature stands where the party stands, or a save and the creature pass
// would find it at the old place.
void CGame::PlaceParty(int x, int y) {
  world.partyX = x;
  world.partyY = y;
  if (CGCreature* self = ActiveCreature()) {
    self->x = static_cast<std::int16_t>(x);
    self->y = static_cast<std::int16_t>(y);
  }
}

// Facing is held twice, like the position in PlaceParty; with no active creature only the world's
// copy changes.
void CGame::FaceParty(std::uint8_t facing) {
  world.facing = facing;
  if (CGCreature* self = ActiveCreature()) self->facing = facing;
}

void CGame::SetArrival(std::uint8_t code) { world.arrivalCode = code; }

void CGame::EndFirstTurn() { world.firstTurn = 0; }

void CGame::SetSkipTurns(std::uint8_t turns) { turn.skipTurns = turns; }

void CGame::SetScriptTarget(int x, int y) {
  context.targetX = static_cast<std::int16_t>(x);
  context.targetY = static_cast<std::int16_t>(y);
}

void CGame::SetScriptCreature(CGCreature* creature) { context.creature = creature; }
void CGame::SetScriptNumber(std::int32_t number) { context.number = number; }
void CGame::SetScriptAmount(std::int32_t amount) { context.amount = amount; }
void CGame::SetScriptFlag(std::uint8_t flag) { context.sflag = flag; }
void CGame::SetAutoRedraw(std::uint8_t flag) { context.autoRedraw = flag; }

// A zero zoomEnded leaves an earlier mark standing, so a second call cannot take back the zoom
// map's end.
void CGame::DeferPlayerTurn(int zoomEnded) {
  if (zoomEnded) context.zmEnded = 1;
  context.deferredTurn = 1;
}

void CGame::NoteMapReloaded() { context.mapReloaded = 1; }

void CGame::StepParty(int x, int y, std::uint8_t stepDirection) {
  PlaceParty(x, y);
  world.stepDirection = stepDirection;
  displays.redrawNeeded = 1;
}

// Zero means "keep what is stored" for each argument, so this call can set these fields but not
// clear them.
void CGame::PrepareMapChange(std::uint8_t stepDirection, std::uint8_t borderDirection, int keepGroup) {
  if (stepDirection) world.stepDirection = stepDirection;
  if (borderDirection) world.borderDirection = borderDirection;
  if (keepGroup) world.skipGroupCheck = 1;
}

void CGame::LockScreenAt(int col, int row, int width, int height) {
  SetLockedCell(col, row);
  // The size is kept as a last index: a width of 11 gives 10, and a width of 0 or less gives 0,
  // the same as a width of 1.
  displays.lockLastCol = static_cast<std::uint8_t>(width > 0 ? width - 1 : 0);
  displays.lockLastRow = static_cast<std::uint8_t>(height > 0 ? height - 1 : 0);
  displays.screenLock = displays.screenLockDrawing = 1;
}

// Moves the locked cell alone; the size and the lock flags stay as LockScreenAt left them.
void CGame::SetLockedCell(int col, int row) {
  displays.lockCol = static_cast<std::int8_t>(col);
  displays.lockRow = static_cast<std::int8_t>(row);
}

void CGame::RecheckTriggers(int recheck) { world.triggerRecheck = recheck ? 1 : 0; }

// Boarding or leaving a vehicle writes this field too, so a tile set here lasts only until then.
void CGame::SetPartyTile(std::uint16_t tile) { turn.partyTile = tile; }
void CGame::NoteCreaturesChanged() { ++turn.creatureCensus; }
void CGame::DisarmItemSecurityCheck() { world.itemSecurityArmed = 0; }
void CGame::SetHitSound(std::uint16_t hit) { sound.hitSound = hit; }

void CGame::SetHitSounds(std::uint16_t hit, std::uint16_t miss) {
  sound.hitSound = hit;
  sound.missSound = miss;
}

void CGame::DeclareWin() { turn.won = 1; }

void CGame::SetLight(std::int16_t points, int restart) {
  turn.lightPoints = points;
  // Without a restart the new points take effect while strength and counter run on from where they
  // were.
  if (!restart) return;
  turn.lightStrength = 0;
  turn.lightCounter = 0;
}

void CGame::SetWind(std::uint8_t wind) { turn.currentWind = wind; }
void CGame::SetWindCounter(std::uint8_t turns) { turn.windCounter = turns; }
void CGame::SetWindOn(int on) { settings.wind = on ? 1 : 0; }
void CGame::SetMapModified(int modified) { world.mapModified = static_cast<std::uint8_t>(modified); }
void CGame::ShowPartyMarker(int shown) { displays.partyMarkerShown = static_cast<std::uint8_t>(shown); }

void CGame::SetZoomEncounter(std::uint16_t creatureId) { zoom.encounterCreature = creatureId; }
void CGame::SetZoomGroupSize(std::int16_t size) { turn.zmGroupSize = size; }
void CGame::SetZoomGroupKinds(std::int16_t kinds) { zoom.kinds = kinds; }
// Copies the size held now, so the group size must be set first; a later SetZoomGroupSize does not
// alter the defeated count.
void CGame::DefeatZoomGroup() { turn.defeatedHostiles = turn.zmGroupSize; }

void CGame::SetWeightsInUse(int inUse) { settings.weightsInUse = inUse ? 1 : 0; }

void CGame::SetAIDiagonal(int diagonal) {
  settings.aiDiagonal = diagonal ? 1 : 0;
  // The turn keeps its own copy in force, which would stay at the old value if only the setting
  // changed.
  turn.aiDiagonalInForce = settings.aiDiagonal;
}

void CGame::SetAIMoveType(std::uint8_t moveType) {
  settings.aiMoveType = moveType;
  turn.aiMoveTypeInForce = moveType;
}

void CGame::SetVisibility(int on) { settings.visibility = on ? 1 : 0; }
void CGame::SetPartySlots(std::uint8_t slots) { settings.party = slots; }
void CGame::SetCreaturesMove(int move) { turn.creaturesMove = move ? 1 : 0; }
void CGame::SetCheatMode(std::uint8_t mode) { turn.cheatMode = mode; }

void CGame::ResumePlay() {
  turn.running = 1;
  displays.partyMarkerShown = 1;
}
