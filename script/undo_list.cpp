// The undo list of definition changes: recording, the walk that undoes them newest first, and
// the game's steps that walk it on leaving a map and when the game goes.
#include "script/undo_list.h"

#include <cstdlib>
#include <new>

#include "data/creature_def.h"
#include "data/npc_def.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "display/vframe_set.h"
#include "display/vm_display.h"
#include "display/vtile_set.h"
#include "framework/cell_buffer_set.h"
#include "framework/console.h"
#include "framework/wave_sound.h"
#include "game/game.h"
#include "script/script_arg_view.h"

namespace {

// Changes are kept as entries in slot order and reverted from the last slot to the first.
// RecordTCRev takes over the replaced object; the walk in ProcessTCRevList hands it back to its
// collection and clears entry.saved, or frees whatever is still saved. Sounds can be shared
// between IDs, so both the set's slots and the other entries are searched before one is deleted.
// The list lives in game.services.undoList: the first record creates it, and CGProcessTCRevList
// drops it once a walk has undone everything, then rebinds creatures and display cells to the
// definitions now in place.
constexpr int kListGrowth = 10;

// Compares pointers, so a null sound would match an empty slot; both callers rule out null first.
int SoundSetHolds(const CSoundSet* set, const void* sound) {
  if (!set) return 0;
  for (int slot = 0; slot < set->capacity; ++slot)
    if (set->items[slot] == sound) return 1;
  return 0;
}

// A sound leaves memory only when neither a slot nor an entry of the list still holds it.
void ReleaseSound(CSoundSet* set, const CTCRevList* list, CWaveSound* sound) {
  // Call it only after the slots were rewritten: a slot still holding the sound would keep it from
  // being deleted here.
  if (!sound || SoundSetHolds(set, sound) || TCRevListHolds(list, sound)) return;
  DeleteSound(sound);  // Destroy closes it, which stops every play first
}

// Every slot holding from holds to instead (the IDs sharing a replaced sound).
void MoveSoundSlots(CSoundSet* set, const CWaveSound* from, CWaveSound* to) {
  // from must not be null, or the empty slots would be filled with to. Each slot keeps its own ID.
  for (int slot = 0; set && slot < set->capacity; ++slot)
    if (set->items[slot] == from) set->SetAt(slot, set->GetIDAt(slot), to);
}

// Entries after the hole move down, so that appending keeps the slots in the order of the
// changes.
void Compact(CTCRevList* list) {
  // Slots A, empty, C become A, C, empty. An entry that does not move must not be cleared, hence
  // the test of to against from.
  int to = 0;
  for (int from = 0; from < list->capacity; ++from) {
    if (!list->items[from]) continue;
    list->items[to] = list->items[from];
    if (to != from) list->items[from] = nullptr;
    ++to;
  }
}

int Missing(const char* what) {
  PrintMessage("ERROR (ProcessTCRevList): Missing %s param", what);
  return 0;
}

int Failed(const char* what, int id) {
  PrintMessage("ERROR (ProcessTCRevList): Could not %s %d", what, id);
  return 0;
}

int Unsupported(const TCRevEntry& entry, const char* what) {
  PrintMessage("ERROR (ProcessTCRevList): Unsupported reverse type %d for %s %d", entry.reverseType, what, entry.id);
  return 0;
}

// On failure entry.saved stays set, so that the walk frees the buffer; it is cleared only once the
// set has taken it.
int UndoFrame(TCRevEntry& entry, const TCRevParams& params) {
  CBArraySet* set = params.frameSet;
  // Entries store IDs unsigned while the frame set looks them up signed: 65535 is searched as -1.
  const auto id = static_cast<std::int16_t>(entry.id);
  if (entry.reverseType == kRevCreated)
    return set->RemoveById(id, 1) ? 1 : Failed("delete frame", entry.id);
  if (entry.reverseType != kRevReplaced) return Unsupported(entry, "frame");
  int slot = 0;
  if (!set->FindIndex(id, &slot)) return Failed("find frame ID", entry.id);
  if (!set->RemoveAt(slot, 1) || !set->SetAt(slot, id, entry.saved)) return Failed("replace frame", entry.id);
  entry.saved = nullptr;
  return 1;
}

int UndoTile(TCRevEntry& entry, const TCRevParams& params) {
  CTileSet* set = params.tileSet;
  if (entry.reverseType == kRevCreated) return set->Remove(entry.id, 1) ? 1 : Failed("delete tile", entry.id);
  if (entry.reverseType != kRevReplaced) return Unsupported(entry, "tile");
  int slot = 0;
  if (!set->FindIndex(entry.id, &slot)) return Failed("find tile ID", entry.id);
  if (!set->SetAt(slot, entry.id, static_cast<CTile*>(entry.saved))) return Failed("replace tile", entry.id);
  entry.saved = nullptr;
  return 1;
}

int UndoSound(TCRevEntry& entry, const TCRevParams& params, const CTCRevList* list) {
  CSoundSet* set = params.soundSet;
  const auto id = static_cast<std::int16_t>(entry.id);
  int slot = 0;
  if (entry.reverseType == kRevCreated) {
    // Counts as undone, unlike a frame or tile that cannot be removed.
    if (!set->FindPos(id, &slot)) return 1;  // already gone
    // The pointer is fetched before the slot is emptied, and released after, when this slot no
    // longer counts as a holder.
    CWaveSound* sound = set->GetAt(slot);
    set->RemoveAt(slot);
    ReleaseSound(set, list, sound);
    return 1;
  }
  if (entry.reverseType != kRevReplaced) return Unsupported(entry, "sound");
  if (!set->FindPos(id, &slot)) return Failed("find sound ID", entry.id);
  CWaveSound* script = set->GetAt(slot);
  auto* saved = static_cast<CWaveSound*>(entry.saved);
  // The IDs that shared the replaced sound were moved to the script's: they go back with it.
  if (script) MoveSoundSlots(set, script, saved);
  // Needed even after the move above, which is skipped when the slot held no sound.
  if (!set->SetAt(slot, id, saved)) return Failed("replace sound", entry.id);
  entry.saved = nullptr;
  // With A replaced by B and then B by C, the entries save A and B. Undoing the second puts B back
  // and deletes C; undoing the first puts A back and deletes B.
  ReleaseSound(set, list, script);
  return 1;
}

// Shared by creature and NPC definitions, whose IDs are positions in the list counted from 1.
// Creatures may still point to a definition deleted here until RebindCreatureDefs has run.
template <class Def, int (*DeleteID)(CVPListOf<Def>*, int)>
int UndoDef(TCRevEntry& entry, CVPListOf<Def>* defs, const char* what) {
  if (entry.reverseType == kRevCreated) {
    if (defs->At(entry.id)) DeleteID(defs, entry.id);
    return 1;
  }
  if (entry.reverseType != kRevReplaced) return Unsupported(entry, what);
  // An ID outside 1 to capacity gives nullptr, for which the delete below does nothing.
  Def* script = entry.id >= 1 && entry.id <= defs->capacity ? defs->At(entry.id) : nullptr;
  if (!defs->SetAt(entry.id, entry.saved)) {
    PrintMessage("ERROR (ProcessTCRevList): Could not replace %s %d", what, entry.id);
    return 0;
  }
  entry.saved = nullptr;
  // Deleted only after the saved definition took its place; on the failure path above the list may
  // still refer to it.
  delete script;
  return 1;
}

// Frames and tiles differ only in how they are freed and removed, which the template takes as
// functions. The saved object may be null when RecordTCRev was told that an ID holding nothing was
// replaced.
template <class Set, class Item, void (*Free)(Item*), int (*Remove)(Set*, std::uint16_t)>
int UndoVector(TCRevEntry& entry, Set* set, const char* what) {
  if (entry.reverseType == kRevCreated) {
    if (set->GetByID(entry.id)) Remove(set, entry.id);
    return 1;
  }
  if (entry.reverseType != kRevReplaced) return Unsupported(entry, what);
  int slot = 0;
  if (!set->FindSlot(entry.id, &slot)) {
    PrintMessage("ERROR (ProcessTCRevList): Could not find %s ID %d", what, entry.id);
    return 0;
  }
  // The script's object is taken out and freed first, so the slot is free for the saved one.
  Free(set->TakeAt(slot));
  if (!set->SetAt(slot, static_cast<std::int16_t>(entry.id), entry.saved)) {
    PrintMessage("ERROR (ProcessTCRevList): Could not replace %s %d", what, entry.id);
    return 0;
  }
  entry.saved = nullptr;
  return 1;
}

// A delete expression cannot be a template argument, so UndoVector gets this function.
void DestroyVTile(CVTile* tile) { delete tile; }

// 1 undone, 0 failed, -1 its collection is missing (the entry stays for a later walk).
int UndoEntry(TCRevEntry& entry, const TCRevParams& params, const CTCRevList* list) {
  switch (entry.kind) {
    case kRevFrame:
      // The comma operator prints the message, drops the 0 from Missing and yields -1, so that the
      // entry is kept instead of discarded.
      return params.frameSet ? UndoFrame(entry, params) : (Missing("frameset"), -1);
    case kRevTile:
      return params.tileSet ? UndoTile(entry, params) : (Missing("tileset"), -1);
    case kRevSound:
      return params.soundSet ? UndoSound(entry, params, list) : (Missing("soundset"), -1);
    case kRevCreatureDef:
      return params.creatureDefs ? UndoDef<CGCreatureDef, DeleteCreatureDefID>(entry, params.creatureDefs, "creature def")
                                 : (Missing("creature defs"), -1);
    case kRevNPCDef:
      return params.npcDefs ? UndoDef<CGNPCDef, DeleteNPCDefID>(entry, params.npcDefs, "NPC def")
                            : (Missing("NPC defs"), -1);
    case kRevVFrame:
      return params.vframeSet ? UndoVector<CVFrameSet, VFrame, FreeVFrame, RemoveVFrame>(entry, params.vframeSet,
                                                                                         "vector frame")
                              : (Missing("vector frameset"), -1);
    case kRevVTile:
      return params.vtileSet ? UndoVector<CVTileSet, CVTile, DestroyVTile, RemoveVTile>(entry, params.vtileSet,
                                                                                        "vector tile")
                             : (Missing("vector tileset"), -1);
    default:
      PrintMessage("ERROR (ProcessTCRevList): Unsupported type %d for ID %d", entry.kind, entry.id);
      // 0 and not -1: no later walk could undo an unknown kind, so the entry is dropped.
      return 0;
  }
}

}  // namespace

// The kind selects the real type, since deleting through void* would run no destructor. A wrong
// kind would free the object the wrong way.
void FreeTCRevSaved(std::uint8_t kind, void* saved, CSoundSet* soundSet) {
  if (!saved) return;
  switch (kind) {
    case kRevFrame:
      std::free(saved);
      break;
    case kRevTile:
      delete static_cast<CTile*>(saved);
      break;
    case kRevSound:
      // With a null soundSet no slot is consulted and the sound is deleted.
      if (!SoundSetHolds(soundSet, saved)) DeleteSound(static_cast<CWaveSound*>(saved));
      break;
    case kRevCreatureDef:
      delete static_cast<CGCreatureDef*>(saved);
      break;
    case kRevNPCDef:
      delete static_cast<CGNPCDef*>(saved);
      break;
    case kRevVFrame:
      FreeVFrame(static_cast<VFrame*>(saved));
      break;
    case kRevVTile:
      delete static_cast<CVTile*>(saved);
      break;
    default:
      break;  // an entry of no kind saves nothing it could free
  }
}

int TCRevListHolds(const CTCRevList* list, const void* saved) {
  // A null saved is never held; otherwise the entries of created objects would all match one
  // another.
  for (int slot = 0; list && saved && slot < list->capacity; ++slot) {
    const auto* entry = static_cast<const TCRevEntry*>(list->items[slot]);
    if (entry && entry->saved == saved) return 1;
  }
  return 0;
}

void LetGoOfSavedSounds(CSoundSet* set, const CTCRevList* list) {
  for (int slot = 0; set && list && slot < set->capacity; ++slot)
    if (set->items[slot] && TCRevListHolds(list, set->items[slot])) set->RemoveAt(slot);
}

void FreeTCRevList(CTCRevList* list) {
  if (!list) return;
  for (int slot = 0; slot < list->capacity; ++slot) {
    auto* entry = static_cast<TCRevEntry*>(list->items[slot]);
    if (!entry) continue;
    // Cleared before the search below, or the entry would find itself and its object would never
    // be freed. When slots 0 and 2 save the same sound, slot 0 leaves it alone and slot 2 frees
    // it. No sound set is consulted here, so LetGoOfSavedSounds must have emptied the slots of a
    // set that lives on.
    list->items[slot] = nullptr;
    // Two entries never save one object, but a sound may be saved once and shared.
    if (!TCRevListHolds(list, entry->saved)) FreeTCRevSaved(entry->kind, entry->saved, nullptr);
    delete entry;
  }
  delete list;
}

int CreateTCRevList(CGame& game) {
  if (game.services.undoList) return 1;
  auto* list = new (std::nothrow) CTCRevList;
  // When Init fails the half-made list is deleted; when the allocation failed, the delete does
  // nothing.
  if (!list || !list->Init(kListGrowth)) {
    delete list;
    PrintMessage("ERROR (CreateTCRevList): Could not create list");
    return 0;
  }
  game.services.undoList.reset(list);
  return 1;
}

// Owns saved from the call on: each failure path frees it, so the caller must not use or free it
// afterwards.
int RecordTCRev(CGame& game, const ScriptArgView& args, std::uint8_t kind, std::uint16_t id, void* saved,
                bool replaced) {
  // Passed on to the failure paths so that a replaced sound still playing under another ID's slot
  // is not deleted.
  CSoundSet* sounds = game.scenario.soundSet.get();
  if (!CreateTCRevList(game)) {
    FreeTCRevSaved(kind, saved, sounds);
    return args.Fail("Could not initialize reverse list");
  }
  auto* entry = new (std::nothrow) TCRevEntry;
  if (!entry) {
    FreeTCRevSaved(kind, saved, sounds);
    return args.Fail("Could not create reversal record");
  }
  entry->kind = kind;
  entry->id = id;
  // A null saved with replaced set is still kRevReplaced: the undo then puts nothing back under
  // the ID instead of deleting the ID.
  entry->reverseType = saved || replaced ? kRevReplaced : kRevCreated;
  entry->saved = saved;
  CTCRevList* list = game.services.undoList.get();
  // Behind the last used slot: the holes a failed walk left were closed by that walk.
  int used = 0;
  // Finds the highest used slot, not the first free one: filling a gap would place a new change
  // before older ones and break the undo order.
  for (int slot = 0; slot < list->capacity; ++slot)
    if (list->items[slot]) used = slot + 1;
  // With ten slots all in use, used is 10 and the list grows to 20; the entry then goes into slot
  // 10.
  if (used >= list->capacity && !list->Resize(list->capacity + kListGrowth)) {
    delete entry;
    FreeTCRevSaved(kind, saved, sounds);
    return args.Fail("Could not add reverse record to list");
  }
  list->items[used] = entry;
  return 1;
}

int ProcessTCRevList(CTCRevList* list, const TCRevParams& params) {
  if (!list) {
    PrintMessage("ERROR (ProcessTCRevList): Missing list parameter");
    return 0;
  }
  int result = 1;
  // Backwards, because a later change builds on an earlier one. If a script created frame 5 and
  // then replaced it, the replacement is undone first and the frame deleted second; the other way
  // round, the second step would not find ID 5.
  for (int slot = list->capacity - 1; slot >= 0; --slot) {
    auto* entry = static_cast<TCRevEntry*>(list->items[slot]);
    if (!entry) continue;
    const int undone = UndoEntry(*entry, params, list);
    // The collection is missing, so the entry stays in its slot with its saved object.
    if (undone < 0) {
      result = 0;
      continue;
    }
    if (!undone) result = 0;
    // The failed entry goes too: it is not tried again, but result reports it. As in
    // FreeTCRevList, the slot is emptied before the search so that the entry does not find itself.
    // After a successful undo saved is null and nothing is freed.
    list->items[slot] = nullptr;
    if (!TCRevListHolds(list, entry->saved)) FreeTCRevSaved(entry->kind, entry->saved, params.soundSet);
    delete entry;
  }
  // Closes the gaps between the entries that were kept, which RecordTCRev relies on when it
  // appends.
  Compact(list);
  return result;
}

TCRevParams GameTCRevParams(CGame& game) {
  TCRevParams params;
  params.tileSet = game.displays.ohTileSet;
  params.frameSet = game.displays.overhead ? game.displays.overhead->GetFrameSet() : nullptr;
  params.soundSet = game.scenario.soundSet.get();
  params.creatureDefs = game.scenario.creatureDefs.get();
  params.npcDefs = game.scenario.npcDefs.get();
  // Without a first-person display both vector collections stay null, and vector entries wait in
  // the list.
  if (game.displays.firstPerson) {
    params.vframeSet = game.displays.firstPerson->GetFrameSet();
    params.vtileSet = game.displays.fpTileSet;
  }
  return params;
}

void NoteDefinitionSetsChanged(CGame& game) {
  // Only while it is shown: on a first-person map the overhead display may still name the map
  // left, which is gone; it builds its cells again when it next gets a map.
  CMDisplay* display = game.displays.displayType == kDisplayOverhead ? game.displays.overhead : nullptr;
  if (display) {
    display->CreateSTMap();
    display->CreateSFMap();
  }
  game.RequestRedraw();
}

int CGame::CGProcessTCRevList() {
  CTCRevList* list = services.undoList.get();
  if (!list) return 1;
  const TCRevParams params = GameTCRevParams(*this);
  // Both checks come before the walk, so a missing display set leaves the list and the definitions
  // untouched.
  if (!params.frameSet) {
    PrintMessage("ERROR (CGProcessTCRevList): Could not get frameset");
    return 0;
  }
  if (displays.firstPerson && !params.vframeSet) {
    PrintMessage("ERROR (CGProcessTCRevList): Could not get vector frameset");
    return 0;
  }
  const int result = ProcessTCRevList(list, params);
  // After a failed walk the list is kept, since it may hold entries that still wait for their
  // collection.
  if (result) services.undoList.reset();
  // What was freed may be what creatures and screen cells pointed to.
  RebindCreatureDefs(*this);
  NoteDefinitionSetsChanged(*this);
  // The rebinding above also runs after a failed walk, because other entries may have been undone
  // in it.
  return result;
}

int CGame::CheckTCRevList() {
  // The flag spares the list for one call only: it is cleared here, so the next call walks the
  // list unless it is set again.
  if (world.mapFlags & kMapFlagKeepUndo) {
    world.mapFlags = static_cast<std::uint8_t>(world.mapFlags & ~kMapFlagKeepUndo);
    return 1;
  }
  return CGProcessTCRevList();
}
