// The undo list of definition changes: what scripts created or replaced on a map (frames,
// tiles, sounds, creature and NPC definitions, vector frames and tiles), undone newest first
// when the party leaves the map, a save is loaded or the game ends.
#pragma once
#include <cstdint>

#include "framework/sound_set.h"
#include "framework/typed_lists.h"

class CBArraySet;
class CGame;
class CGCreatureDef;
class CGNPCDef;
class CTileSet;
class CVFrameSet;
class CVTileSet;
class ScriptArgView;

enum TCRevKind : std::uint8_t {
  kRevFrame = 1,
  kRevTile = 2,
  kRevSound = 3,
  kRevCreatureDef = 4,
  kRevNPCDef = 5,
  kRevVFrame = 6,
  kRevVTile = 7,
};

enum TCRevType : std::uint8_t {
  kRevCreated = 1,   // undo deletes the object
  kRevReplaced = 2,  // undo puts the saved object back
};

struct TCRevEntry {
  std::uint8_t kind = 0;
  std::uint16_t id = 0;
  std::uint8_t reverseType = 0;
  // Owned, freed as its kind's object: a frame's pixel buffer (std::malloc'd), CTile,
  // CWaveSound, CGCreatureDef, CGNPCDef, VFrame or CVTile. None for kRevCreated.
  void* saved = nullptr;
};

// The collections an undo works on; each may be absent.
struct TCRevParams {
  CTileSet* tileSet = nullptr;
  CBArraySet* frameSet = nullptr;
  CSoundSet* soundSet = nullptr;
  CVPListOf<CGCreatureDef>* creatureDefs = nullptr;
  CVPListOf<CGNPCDef>* npcDefs = nullptr;
  CVFrameSet* vframeSet = nullptr;
  CVTileSet* vtileSet = nullptr;
};

// Slot order is the order of the changes: entries are appended behind the last used slot,
// never into a hole a failed walk left (the remaining entries are moved down first).
class CTCRevList : public CVPListOf<TCRevEntry> {};

// Frees a saved object as its kind's (a sound only when no slot of soundSet holds it).
void FreeTCRevSaved(std::uint8_t kind, void* saved, CSoundSet* soundSet);
// Every entry with its saved object, then the list. nullptr does nothing.
void FreeTCRevList(CTCRevList* list);

// Makes the game's list when there is none yet. 1, or 0 with its ERROR line.
int CreateTCRevList(CGame& game);
// Records a change a command made: kind, id, and the replaced object (kRevReplaced) or none
// (saved nullptr: kRevCreated, unless replaced says an ID that held nothing was). On failure
// the command's own line ("Could not initialize reverse list", "Could not create reversal
// record", "Could not add reverse record to list") through args.Fail, the saved object freed,
// and 0; the change stays in place.
int RecordTCRev(CGame& game, const ScriptArgView& args, std::uint8_t kind, std::uint16_t id, void* saved,
                bool replaced = false);

// Walks from the last slot to the first, undoing each entry. 1 when all were undone.
int ProcessTCRevList(CTCRevList* list, const TCRevParams& params);
// The game's collections, for a walk.
TCRevParams GameTCRevParams(CGame& game);

// 1 when some entry of the list holds this object as its saved one (shared sounds).
int TCRevListHolds(const CTCRevList* list, const void* saved);
// Empties the slots of a set about to be freed that hold a sound an entry saved: the entry
// stays its only owner, for the set that takes the scenario's place.
void LetGoOfSavedSounds(CSoundSet* set, const CTCRevList* list);

// After a change to the overhead tile or frame set: the display's per-cell tile and frame
// pointers are built again when it is the one shown, and a redraw is asked for.
void NoteDefinitionSetsChanged(CGame& game);
// After creature or NPC definitions were freed or replaced: every creature of the current map
// and of the maps kept in memory is bound again by its IDs (HP and flags kept); one whose
// definition is gone is left unbound and off its cell. A creature owning its definition keeps
// it (its NPC definition is bound again).
void RebindCreatureDefs(CGame& game);
