// SavePC: the three sections in their fixed order, through a temporary file.
#include <cstdio>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/container_file.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/pc_inventory_lines.h"
#include "data/save_dirs.h"
#include "data/pc_list_forms.h"
#include "data/pc_resistances.h"
#include "data/point_counter_mods.h"
#include "data/save_file_writer.h"
#include "data/text_value.h"
#include "data/vehicle.h"
#include "data/vehicle_line.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/data_buffer.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/text_reader.h"

namespace {

constexpr const char* kHeader = "BRAXOLINDE1997 DATA V1";

// The lines of one vehicle: its vehicle line, cargo block, readied ammunition and name.
int WriteCurrentVehicle(std::FILE* f, const CGVehicle* v) {
  // Has to be the first line of the block: LoadPC makes the vehicle from it and drops cargo,
  // ammunition and name lines that come before one exists.
  WriteVehicleLine(f, v);
  // A hold is written whenever there is one: a vehicle not yet bound to its definition
  // keeps its cargo too.
  if (v->cargo && !SaveContainerEntries(f, v->cargo)) return 0;
  if (v->ammo) std::fprintf(f, "VAMMO: %d\n", v->ammo);
  WriteQuotedTextLine(f, "VNAME:", v->ownName);
  return 1;
}

// The keywords and the order of the numbers must match kCharacterRules in the loader. Optional
// lines are left out when their value is zero or their list is empty. The print results are not
// tested one by one; write errors are left to the checks at the end of SavePC.
int WriteCharacter(std::FILE* f, const CGPC* pc) {
  const CGCreature* c = pc->creature;
  const CGCreatureDef* d = c->def;
  std::fprintf(f, "!CHARACTER\n");
  std::fprintf(f, "NAME: %s\n", d->name ? d->name : "");
  std::fprintf(f, "TYPE: %d %d %d\n", pc->classId, pc->raceId, pc->genderId);
  std::fprintf(f, "LVLXP: %d %d\n", pc->level, pc->xp);
  const std::int16_t* a = pc->attributes;
  std::fprintf(f, "ATTRIB: %d %d %d %d %d %d\n", a[0], a[1], a[2], a[3], a[4], a[5]);
  const std::int16_t* b = pc->baseStats;
  std::fprintf(f, "BCSTATS: %d %d %d %d %d\n", b[0], b[1], b[2], b[3], b[4]);
  std::fprintf(f, "CSTATS: %d %d %d %d %d\n", d->ac, d->ab, d->dice[0], d->dice[1], d->dice[2]);
  if (d->range) std::fprintf(f, "RANGE: %d\n", d->range);
  if (d->attackDelay) std::fprintf(f, "ATTACKDELAY: %d\n", d->attackDelay);
  if (d->arEffect) std::fprintf(f, "AREFFECT: %d\n", d->arEffect);
  std::fprintf(f, "SAVES: %d %d %d\n", d->saves[0], d->saves[1], d->saves[2]);
  std::fprintf(f, "HP: %d %d\n", c->hp, d->hp);
  // Depends on the maximum alone, so a PC who has spent everything is still written, as "SP: 0
  // 12".
  if (pc->maxSp) std::fprintf(f, "SP: %d %d\n", pc->sp, pc->maxSp);
  std::fprintf(f, "CONDITION: %d %d %d %d\n", c->armsParalyzed, c->legsParalyzed, c->poisonEffect, c->sleepEffect);
  if (c->poisonCounter) std::fprintf(f, "POISON: %d\n", c->poisonCounter);
  std::fprintf(f, "EQUIPMENT: %d %d %d\n", pc->weapon, pc->armor, pc->fifthSlot);
  if (pc->shield) std::fprintf(f, "SHIELD: %d\n", pc->shield);
  if (pc->ammo) std::fprintf(f, "AMMO: %d\n", pc->ammo);
  std::fprintf(f, "INVWEIGHT: %d %d\n", pc->weight, pc->weightCapacity);
  if (pc->moraleCategories && !SavePCMoraleOpenFile(f, pc, "MORALE")) return 0;
  if (pc->pointMods && pc->pointMods->head && !SavePCMListOpenFile(f, pc->pointMods, "POINTCM")) return 0;
  if (pc->flags) SaveBListOpenFile(f, pc->flags, "FLAGS");
  // Zero is a real value here and only -1 means no vehicle, hence the test for >= 0 instead of
  // non-zero.
  if (pc->vehicleAc >= 0) std::fprintf(f, "VAC: %d\n", pc->vehicleAc);
  // Both numbers are written if either is set, because the loader tells them apart by position: 0
  // required and 3 readied gives "AMMORQ: 0 3".
  if (pc->ammoRequired || pc->ammoReadied) std::fprintf(f, "AMMORQ: %d %d\n", pc->ammoRequired, pc->ammoReadied);
  if (pc->resistances && pc->resistances->head && !SavePCResListOpenFile(f, pc->resistances, "RESIST")) return 0;
  if (c->defId) std::fprintf(f, "CDEF: %d\n", c->defId);
  if (c->npcDefId) std::fprintf(f, "NPCDEF: %d\n", c->npcDefId);
  if (pc->pcId) std::fprintf(f, "ID: %d\n", pc->pcId);
  // WriteCurrentVehicle prints INV: for cargo, so it must stay inside the character section; after
  // !INVENTORY the loader would take that line for the PC's own slots.
  if (pc->vehicle && !WriteCurrentVehicle(f, pc->vehicle)) return 0;
  if (pc->spells && pc->spells->count > 0) {
    std::fprintf(f, "SPELLS: ");
    if (!WriteSizedWordArray(f, pc->spells->items, pc->spells->count)) return 0;
  }
  return 1;
}

}  // namespace

// Returning anywhere before Commit leaves the old file at path in place, so a failed save does not
// cost the player the earlier one.
int SavePC(const CGPC* pc, const char* path) {
  DebugMessage("Saving PC data");
  // The inventory is not required, unlike in LoadPC, since SavePCInventory writes a null one as
  // "INV: 0".
  if (!pc || !pc->creature || !pc->creature->def) {
    PrintMessage("ERROR (SavePC): PC record not initialized");
    return 0;
  }
  CSaveFileWriter writer;
  if (!writer.Open(path)) {
    PrintMessage("ERROR (SavePC): Could not open file: %s", ShownPath(path).c_str());
    return 0;
  }
  std::FILE* f = writer.File();
  if (std::fprintf(f, "%s\n\n", kHeader) < 0) {
    PrintMessage("ERROR: Failed to write to character file");
    return 0;
  }
  const CGCreature* c = pc->creature;
  std::fprintf(f, "!GENERAL\n");
  std::fprintf(f, "BDEF: %d %d\n", pc->baseTile, pc->baseTerrain);
  std::fprintf(f, "DEF: %d %d\n", c->def->tile, c->def->terrain);
  std::fprintf(f, "POS: %d %d %d %d\n\n", pc->map, c->x, c->y, c->facing);
  if (!WriteCharacter(f, pc)) return 0;
  std::fprintf(f, "\n!INVENTORY\n");
  // Commit runs only after the inventory was written without a stream error, so the rename is the
  // last step.
  if (!SavePCInventory(f, pc->inventory) || !writer.Commit()) {
    PrintMessage("ERROR: Failed to write to character file");
    return 0;
  }
  return 1;
}

// Counterpart of LoadPCSaveSlot; both must build the path alike for a saved PC to be found again.
int SavePCSaveSlot(const CGPC* pc, int dataSet) {
  char path[64];
  MakeSaveSlotFilePath(path, sizeof path, dataSet, GetPCFileName());
  return SavePC(pc, path);
}
