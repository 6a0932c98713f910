// CreateOLSaveFile and SaveObjectList: the forms the object-list reader takes, numbers with
// "%d", every value-less keyword and every non-zero value in the reader's order.
#include "data/object_list_saver.h"

#include <cstdio>

#include "data/container.h"
#include "data/container_file.h"
#include "data/creature.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/map_file_paths.h"
#include "data/npc_def.h"
#include "data/text_value.h"
#include "data/treasure_ex_loader.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "data/vehicle_line.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/typed_lists.h"

namespace {

// The aiMode values that decide whether WriteCreature writes ANCHOR: and RETREAT:.
constexpr std::uint8_t kAIWander = 5;
constexpr std::uint8_t kAIRetreat = 6;

// A zero writes no line, so on loading the field keeps what the reader's new record holds.
void WriteNonZero(std::FILE* f, const char* keyword, int value) {
  if (value != 0) std::fprintf(f, "%s %d\n", keyword, value);
}
void WriteFlag(std::FILE* f, const char* keyword, bool set) {
  if (set) std::fprintf(f, "%s\n", keyword);
}

// The header follows ReadPlace and CreatureHeader: ID, definition, x and y before the ";", then
// hp, npcDefId and aiMode. The list position is written as the ID, not c->id. Keyword lines must
// come after the header, since the reader applies them to the record it made last.
void WriteCreature(std::FILE* f, int pos, const CGCreature* c) {
  std::fprintf(f, "C: %d %d %d %d; %d %d %d\n", pos, c->defId, c->x, c->y, c->hp, c->npcDefId, c->aiMode);
  WriteFlag(f, "CSTATEOFF", c->state == 1);
  // The home position is written only when something uses it: the wander mode, a distance, or an
  // NPC definition with an anchor. npcDef is tested first because an unbound record has none. When
  // the line is written it has both numbers, zeros included.
  if (c->aiMode == kAIWander || c->aiDist != 0 || (c->npcDef && c->npcDef->anchor))
    std::fprintf(f, "ANCHOR: %d %d\n", c->homeX, c->homeY);
  WriteNonZero(f, "AIDIST:", c->aiDist);
  if (c->aiMode == kAIRetreat) std::fprintf(f, "RETREAT: %d\n", c->retreat);
  WriteNonZero(f, "AIDIR:", c->aiDir);
  WriteNonZero(f, "DELAY:", c->delay);
  if (c->armsParalyzed || c->legsParalyzed || c->poisonEffect || c->sleepEffect)
    std::fprintf(f, "CONDITION: %d %d %d %d\n", c->armsParalyzed, c->legsParalyzed, c->poisonEffect, c->sleepEffect);
  WriteNonZero(f, "POISON:", c->poisonCounter);
  WriteNonZero(f, "GROUPID:", c->groupId);
  WriteNonZero(f, "TARGETGROUP:", c->targetGroup);
  WriteNonZero(f, "CREDIT:", c->credit);
  // Without bit 0x01 no targets were set and no line is written. With it, all four are printed in
  // the order of kTargetBits: 0x0B becomes "1 0 1 0", which the reader turns back into 0x0B.
  if (c->attackTargets & 0x01) {
    const std::uint8_t t = c->attackTargets;
    std::fprintf(f, "ATTACKTARGET: %d %d %d %d\n", (t & 0x02) ? 1 : 0, (t & 0x04) ? 1 : 0, (t & 0x08) ? 1 : 0,
                 (t & 0x10) ? 1 : 0);
  }
  WriteFlag(f, "DEFENDER", c->creatureFlags & kCreatureDefender);
  WriteFlag(f, "AGROLOS", c->creatureFlags & kCreatureAgroLos);
  WriteFlag(f, "PEACEFUL", c->stateFlags & kCreaturePeaceful);
  WriteFlag(f, "NOGROUPREWARDS", c->stateFlags & kCreatureNoGroupRewards);
  WriteFlag(f, "TEMPDEF", c->stateFlags & kCreatureTempDef);
  WriteFlag(f, "TEMPREPDEF", c->stateFlags & kCreatureTempRepDef);
  WriteFlag(f, "MET", c->stateFlags & kCreatureMet);
  WriteFlag(f, "SAVESPC", c->stateFlags & kCreatureSavesPC);
}

// False means that the cargo could not be written; WriteRecords then stops at this vehicle. A
// vehicle without a cargo object gets an empty INV: block only if it is bound to a definition with
// room for cargo.
bool WriteVehicle(std::FILE* f, int pos, const CGVehicle* v) {
  std::fprintf(f, "V: %d %d %d %d %d\n", pos, v->defId, v->x, v->y, v->hp);
  WriteNonZero(f, "VDEFENDER:", v->defender);
  if (v->cargo) {
    if (!SaveContainerEntries(f, v->cargo)) return false;
  } else if (v->def && v->def->cargoCapacity > 0) {
    std::fprintf(f, "INV: 0\nEND\n");  // an empty hold
  }
  WriteNonZero(f, "AMMO:", v->ammo);
  WriteQuotedTextLine(f, "NAME:", v->ownName);
  return true;
}

// The item's references go out in general form: what TRAP: set is saved as IREFTYPE: and IREFID2:.
// The contents come last, after the item's own lines, and a false result means that they could not
// be written.
bool WriteItem(std::FILE* f, int pos, const CGItem* i) {
  std::fprintf(f, "I: %d %d %d %d; %d %d\n", pos, i->defId, i->x, i->y, i->quantity, i->charges);
  WriteFlag(f, "ISTATEOFF", i->state == 1);
  if (i->refType != 0) {
    // A type without a known word is written as its number, so the value is not lost from the
    // file.
    const char* word = ItemRefTypeName(i->refType);
    if (word)
      std::fprintf(f, "IREFTYPE: %s\n", word);
    else
      std::fprintf(f, "IREFTYPE: %d\n", i->refType);
  }
  WriteNonZero(f, "IREFID:", i->refId);
  WriteNonZero(f, "IREFID2:", i->refId2);
  WriteFlag(f, "SECCHECK", i->itemFlags & kItemSecCheck);
  WriteFlag(f, "USED", i->itemFlags & kItemUsed);
  WriteFlag(f, "LOOKSCRIPT", i->itemFlags & kItemLookScript);
  WriteNonZero(f, "IDEFENDER:", i->defender);
  WriteNonZero(f, "BPARAM:", i->param);
  if (!i->contents) return true;
  // contentsType decides the cast, so it must match the object that SetContents was given.
  // Contents of another type write nothing and do not fail the save.
  switch (i->contentsType) {
    case kItemContainer:
      return SaveTreasureExTable(f, static_cast<const CGTreasureTableEx*>(i->contents), "TRTAB") != 0;
    case kItemVehicle: {
      const auto* vehicle = static_cast<const CGVehicle*>(i->contents);
      WriteVehicleLine(f, vehicle);
      WriteQuotedTextLine(f, "VNAME:", vehicle->ownName);
      return true;
    }
    case kItemIContainer:
      return SaveContainerEntries(f, static_cast<const CIContainer*>(i->contents)) != 0;
    default:
      return true;
  }
}

bool WriteRecords(std::FILE* f, const CVPList* list, char kind) {
  // Position pos is items[pos - 1], and empty positions are skipped. Since pos starts at 1, no
  // header is written with ID 0, which the reader would replace by an automatic ID.
  for (int pos = 1; pos <= list->capacity; ++pos) {
    const void* record = list->items[pos - 1];
    if (!record) continue;
    switch (kind) {
      case 'C':
        WriteCreature(f, pos, static_cast<const CGCreature*>(record));
        break;
      case 'V':
        if (!WriteVehicle(f, pos, static_cast<const CGVehicle*>(record))) return false;
        break;
      case 'I':
        if (!WriteItem(f, pos, static_cast<const CGItem*>(record))) return false;
        break;
      default:
        return true;  // locations come from the data set only
    }
  }
  return true;
}

}  // namespace

// Mode "w" empties an existing file, while SaveObjectList appends. This must therefore run once
// before the sections are saved; run after them, it would erase them.
int CreateOLSaveFile(const char* path) {
  DebugMessage("Creating map save file: %s", path ? path : "");
  FileHandle file(path ? OpenFileChecked(path, "w") : nullptr);
  if (!file) {
    PrintMessage("ERROR (CreateOLSaveFile): Could not open file: %s", ShownPath(path).c_str());
    return 0;
  }
  std::fprintf(file.get(), "BRAXOLINDE1997 DATA V1\n");
  // Writes are buffered, so a full disk may show only when the file is closed. That is why success
  // depends on CloseWrittenFile.
  if (!CloseWrittenFile(file)) {
    PrintMessage("ERROR (CreateOLSaveFile): Could not write file: %s", ShownPath(path).c_str());
    return 0;
  }
  return 1;
}

int CreateOLSaveFileBuffer(int buffer, int mapId) { return CreateOLSaveFile(MapFileBufferPath(buffer, mapId).c_str()); }

// Appends one section. A null list counts as saved and writes nothing, whereas an empty list still
// writes its size line and "END".
int SaveObjectList(const char* path, const CVPList* list, char kind) {
  if (!list) return 1;
  DebugMessage("Saving %c list", kind);
  FileHandle file(path ? OpenFileChecked(path, "a") : nullptr);
  if (!file) {
    PrintMessage("ERROR (SaveObjectList): Could not open file: %s", ShownPath(path).c_str());
    return 0;
  }
  // The capacity is written, not the number of records, so the list read back has the same
  // positions and higher IDs still fit.
  std::fprintf(file.get(), "%cLIST: %d\n", kind, list->capacity);
  const bool records = WriteRecords(file.get(), list, kind);
  std::fprintf(file.get(), "END\n");
  // CloseWrittenFile comes first in the test so that the file is closed even when a record failed.
  // Either failure gives 0.
  if (!CloseWrittenFile(file) || !records) {
    PrintMessage("ERROR (SaveObjectList): Could not write file: %s", ShownPath(path).c_str());
    return 0;
  }
  return 1;
}

int SaveObjectListSaveMap(int dataSet, int mapId, const CVPList* list, char kind) {
  return SaveObjectList(MakeSaveMapPath(dataSet, mapId).c_str(), list, kind);
}

int SaveObjectListBufferMap(int buffer, int mapId, const CVPList* list, char kind) {
  return SaveObjectList(MapFileBufferPath(buffer, mapId).c_str(), list, kind);
}
