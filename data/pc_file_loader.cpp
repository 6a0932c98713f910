// LoadPC: one keyword-rule table per section; numbers are read as the next numbers of the
// file, so a value missing at a line end comes from the next line, as the files were
// always read.
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "data/byte_list.h"
#include "data/container.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/line_values.h"
#include "data/container_file.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/save_dirs.h"
#include "data/pc_inventory_lines.h"
#include "data/pc_list_forms.h"
#include "data/text_value.h"
#include "data/tile_words.h"
#include "data/vehicle.h"
#include "data/vehicle_line.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"

namespace {

// A known-spell list holds fewer entries than this.
constexpr int kMaxSpellList = 4096;
// Movement class of a PC whose file did not load.
constexpr std::uint16_t kDefaultTerrain = 5;

// A new section needs a value here, a word in kSections and a case in ApplyRule; without the case
// its lines count as unknown keywords.
enum Section { kGeneral, kCharacter, kInventory };

// The state handed to the rules of one LoadPC call. section and lastItem carry over from line to
// line, while keyword points into a string that lives for one pass of the loop only.
struct PCLoad {
  CTextReader* reader = nullptr;
  std::FILE* file = nullptr;
  CGPC* pc = nullptr;
  int inventorySize = 0;
  Section section = kGeneral;
  CGItem* lastItem = nullptr;  // the item the lines after an inventory entry apply to
  const char* keyword = "";    // the keyword of the line being read, for error lines

  CGCreature* Creature() const { return pc->creature; }
  CGCreatureDef* Def() const { return pc->creature->def; }
  // The line being read, for the lines of the numbers refused on it.
  FileSpot Spot() const { return {"LoadPC", reader->GetPath(), reader->GetLine(), keyword}; }
};

// Sets a field from a number that fits it; one outside the field's range is refused with
// its line, and the field keeps its value.
template <typename T>
auto Into(T* field) {
  // The setter keeps the bare field pointer, so the object holding the field must not be replaced
  // between Into and the read.
  return [field](PCLoad& st, const FileNumber& n) { TakeFileNumber(st.Spot(), n, field); };
}

// Reads one number per setter, in order, up to the first that is missing.
template <typename... Setters>
void ReadValues(PCLoad& st, Setters... set) {
  // The fold stops at the first number that cannot be read, but a refused one does not stop it,
  // because the comma expression yields true whatever the setter did. For "ATTRIB: 10 70000 12"
  // the first attribute becomes 10, the second keeps its value since 70000 does not fit 16 bits,
  // and the third becomes 12.
  FileNumber n;
  (void)((ReadFileNumber(st.file, &n) && (set(st, n), true)) && ...);
}

// A movement class: a number (from this line or the next), else a terrain word on this line.
void ReadTerrain(PCLoad& st, std::uint16_t* field) {
  // The number is tried first, and the word is then taken from the same stream position. With
  // neither a number nor a word, the field keeps its value.
  FileNumber n;
  if (ReadFileNumber(st.file, &n)) {
    TakeFileNumber(st.Spot(), n, field);
    return;
  }
  const std::string word = ScanLineWord(ReadLineText(st.file).c_str());
  if (!word.empty()) *field = static_cast<std::uint16_t>(ParseTerrainWord(word.c_str()));
}

// Returns 1 so that a vehicle line without a vehicle costs only that line: its value stays unread
// and LoadPC's SkipLine passes over it.
int NoVehicle(const char* what) {
  PrintMessage("ERROR (LoadPC): Could not load vehicle %s, no vehicle object defined; ignoring", what);
  return 1;
}

using PCRule = KeywordRule<PCLoad>;
using Values = CLineCursor;

// The rules read from the file themselves; the cursor argument of the rule type is unused.
#define PC_RULE(...) [](PCLoad & st, Values&) -> int { __VA_ARGS__ return 1; }

// Numbers are assigned by position, so the setters must stand in the order SavePC prints. "POS: 3
// 17 22 1" gives map 3, x 17, y 22 and facing 1. BDEF: fills the PC's base values, DEF: those of
// the creature's private definition.
const PCRule kGeneralRules[] = {
    {"BDEF:", PC_RULE(ReadValues(st, Into(&st.pc->baseTile)); ReadTerrain(st, &st.pc->baseTerrain);)},
    {"DEF:", PC_RULE(ReadValues(st, Into(&st.Def()->tile)); ReadTerrain(st, &st.Def()->terrain);)},
    {"POS:", PC_RULE(ReadValues(st, Into(&st.pc->map), Into(&st.Creature()->x), Into(&st.Creature()->y),
                                Into(&st.Creature()->facing));)},
};

// Takes the whole rest of the line, so a name may contain spaces. An empty one becomes a null
// name, which SavePC writes as an empty line again.
int ReadName(PCLoad& st, Values&) {
  const std::string name = CLineCursor(ReadLineText(st.file)).Rest();
  if (!st.Def()->SetName(name.empty() ? nullptr : name.c_str())) return 0;
  return 1;
}

// These three pass the list reader's result on, so a 0 from it ends the whole load. The modifier
// and resistance readers get the address of the PC's pointer, which lets them put a list there.
int ReadMorale(PCLoad& st, Values&) { return LoadPCMoraleOpenFile(st.file, st.pc, st.Spot()); }
int ReadModifiers(PCLoad& st, Values&) { return LoadPCMListOpenFile(st.file, &st.pc->pointMods, st.Spot()); }
int ReadResistances(PCLoad& st, Values&) { return LoadPCResListOpenFile(st.file, &st.pc->resistances, st.Spot()); }

// The list is read into a local first and the old one deleted only after success, so a failed read
// leaves the PC's flags as they were. A second FLAGS: line replaces the first.
int ReadFlags(PCLoad& st, Values&) {
  CBList* flags = nullptr;
  if (!LoadCreateBListOpenFile(st.file, &flags, st.Spot())) return 0;
  delete st.pc->flags;
  st.pc->flags = flags;
  return 1;
}

// Must come before the INV:, VAMMO: and VNAME: lines of the character section, which fill the
// vehicle made here. A repeated V: line replaces the vehicle, and the lines after it apply to the
// new one.
int ReadVehicle(PCLoad& st, Values&) {
  CLineCursor values(ReadLineText(st.file));
  CGVehicle* vehicle = ParseVehicleLine(values, st.Spot());
  if (!vehicle) return 0;
  delete st.pc->vehicle;
  st.pc->vehicle = vehicle;
  return 1;
}

// A missing vehicle is only reported, but cargo that fails to load ends the load, with the
// vehicle's earlier cargo still in place.
int ReadCargo(PCLoad& st, Values&) {
  if (!st.pc->vehicle) {
    PrintMessage("ERROR (LoadPC): Could not load vehicle inventory, no vehicle object defined; ignoring");
    return 1;
  }
  CLineCursor values(ReadLineText(st.file));
  CIContainer* cargo = LoadContainerEntries(st.reader, values, "LoadPC");
  if (!cargo) return 0;
  delete st.pc->vehicle->cargo;
  st.pc->vehicle->cargo = cargo;
  return 1;
}

int ReadVehicleAmmo(PCLoad& st, Values&) {
  if (!st.pc->vehicle) return NoVehicle("readied ammo");
  ReadValues(st, Into(&st.pc->vehicle->ammo));
  return 1;
}

int ReadVehicleName(PCLoad& st, Values&) {
  if (!st.pc->vehicle) return NoVehicle("name");
  CLineCursor values(ReadLineText(st.file));
  return ReadOwnedTextValue(values, &st.pc->vehicle->ownName);
}

// Replaces the known spells only once the new list is complete; both failure paths return 0 with
// the earlier list untouched.
int ReadSpells(PCLoad& st, Values&) {
  std::int16_t* values = nullptr;
  std::int16_t count = 0;
  if (!ReadSizedWordArray(st.file, &values, &count, kMaxSpellList)) {
    PrintMessage("ERROR (LoadPC SPELLS): Failed to read list");
    return 0;
  }
  auto* spells = new (std::nothrow) CWArray;
  // The list keeps the values read as 16-bit IDs.
  if (!spells || !spells->Init(reinterpret_cast<std::uint16_t*>(values), count, count)) {
    // Reached with a null list or a failed Init. The values buffer has not been handed over then,
    // so it is released here, with std::free and not delete, unlike the list object.
    PrintMessage("ERROR (LoadPC SPELLS): Failed to create list object");
    std::free(values);
    delete spells;
    return 0;
  }
  delete st.pc->spells;
  st.pc->spells = spells;
  return 1;
}

// A keyword missing from the file leaves its fields alone. SavePC omits SHIELD: for a shield of 0,
// so loading into a PC that holds shield 7 keeps the 7, while a new CGPC has 0 already. Some lines
// fill two objects: "HP: 18 30" puts 18 into the creature and 30 into its definition. INVWEIGHT:
// counts in thousandths, so "2500 40000" is a load of 2.5 out of 40.
const PCRule kCharacterRules[] = {
    {"NAME:", ReadName},
    {"TYPE:", PC_RULE(ReadValues(st, Into(&st.pc->classId), Into(&st.pc->raceId), Into(&st.pc->genderId));)},
    {"LVLXP:", PC_RULE(ReadValues(st, Into(&st.pc->level), Into(&st.pc->xp));)},
    {"ATTRIB:", PC_RULE(std::int16_t* a = st.pc->attributes;
                        ReadValues(st, Into(a), Into(a + 1), Into(a + 2), Into(a + 3), Into(a + 4), Into(a + 5));)},
    {"BCSTATS:", PC_RULE(std::int16_t* b = st.pc->baseStats;
                         ReadValues(st, Into(b), Into(b + 1), Into(b + 2), Into(b + 3), Into(b + 4));)},
    {"CSTATS:", PC_RULE(CGCreatureDef* d = st.Def(); ReadValues(st, Into(&d->ac), Into(&d->ab), Into(&d->dice[0]),
                                                                 Into(&d->dice[1]), Into(&d->dice[2]));)},
    {"RANGE:", PC_RULE(ReadValues(st, Into(&st.Def()->range));)},
    {"ATTACKDELAY:", PC_RULE(ReadValues(st, Into(&st.Def()->attackDelay));)},
    {"AREFFECT:", PC_RULE(ReadValues(st, Into(&st.Def()->arEffect));)},
    {"SAVES:", PC_RULE(std::int16_t* s = st.Def()->saves; ReadValues(st, Into(s), Into(s + 1), Into(s + 2));)},
    {"HP:", PC_RULE(ReadValues(st, Into(&st.Creature()->hp), Into(&st.Def()->hp));)},
    {"SP:", PC_RULE(ReadValues(st, Into(&st.pc->sp), Into(&st.pc->maxSp));)},
    {"CONDITION:", PC_RULE(CGCreature* c = st.Creature(); ReadValues(st, Into(&c->armsParalyzed), Into(&c->legsParalyzed),
                                                                      Into(&c->poisonEffect), Into(&c->sleepEffect));)},
    {"POISON:", PC_RULE(ReadValues(st, Into(&st.Creature()->poisonCounter));)},
    {"EQUIPMENT:", PC_RULE(ReadValues(st, Into(&st.pc->weapon), Into(&st.pc->armor), Into(&st.pc->fifthSlot));)},
    {"SHIELD:", PC_RULE(ReadValues(st, Into(&st.pc->shield));)},
    {"AMMO:", PC_RULE(ReadValues(st, Into(&st.pc->ammo));)},
    {"AMMORQ:", PC_RULE(ReadValues(st, Into(&st.pc->ammoRequired), Into(&st.pc->ammoReadied));)},
    {"INVWEIGHT:", PC_RULE(ReadValues(st, Into(&st.pc->weight), Into(&st.pc->weightCapacity));)},
    {"MORALE:", ReadMorale},
    {"POINTCM:", ReadModifiers},
    {"RESIST:", ReadResistances},
    {"FLAGS:", ReadFlags},
    {"VAC:", PC_RULE(ReadValues(st, Into(&st.pc->vehicleAc));)},
    {"V:", ReadVehicle},
    {"INV:", ReadCargo},
    {"VAMMO:", ReadVehicleAmmo},
    {"VNAME:", ReadVehicleName},
    {"SPELLS:", ReadSpells},
    {"CDEF:", PC_RULE(ReadValues(st, Into(&st.Creature()->defId));)},
    {"NPCDEF:", PC_RULE(ReadValues(st, Into(&st.Creature()->npcDefId));)},
    {"ID:", PC_RULE(ReadValues(st, Into(&st.pc->pcId));)},
};

// Reads the slot count, then the entries on the rest of the line. The count is a minimum against
// inventorySize: "INV: 20; 1 45 1" with an inventorySize of 40 makes 40 slots and fills slot 1,
// while a file with 60 slots keeps its 60.
int ReadInventory(PCLoad& st, Values&) {
  FileNumber n;
  if (!ReadFileNumber(st.file, &n) || !n.InRange(0, kMaxFileListSize)) {
    PrintMessage("ERROR (LoadPC INV): Inventory size out of range (0-%d)", kMaxFileListSize);
    return 0;
  }
  int slots = static_cast<int>(n.value);
  if (slots < st.inventorySize) slots = st.inventorySize;
  CGInventory* inventory = st.pc->inventory;
  // From here the earlier items are gone, even if making the new slots fails. The range check
  // stands before this, so a bad count leaves them alone.
  inventory->FreeItems();
  if (!inventory->items.Init(slots)) {
    PrintMessage("ERROR (LoadPC INV): Could not create inventory of %d slots", slots);
    return 0;
  }
  // The last item may be one that FreeItems has just removed, and a following CHARGES: or VNAME:
  // line must not be applied to it.
  st.lastItem = nullptr;
  CLineCursor values(ReadLineText(st.file));
  return LoadInventoryEntry(values, inventory, &st.lastItem, st.Spot());
}

// Adds to the slots that are there and makes no new ones, so INV: has to come first; an entry
// beyond the last slot is reported and dropped.
int ReadMoreInventory(PCLoad& st, Values&) {
  CLineCursor values(ReadLineText(st.file));
  return LoadInventoryEntry(values, st.pc->inventory, &st.lastItem, st.Spot());
}

const PCRule kInventoryRules[] = {
    {"INV:", ReadInventory},
    {"INVEX:", ReadMoreInventory},
};

#undef PC_RULE

// The lines of the inventory section that apply to the item read last.
const char* const kItemLineWords[] = {"CHARGES:", "V:", "VNAME:", "SECCHECK"};

// V: and VNAME: are also character keywords, where they mean the PC's vehicle. LoadPC therefore
// asks this only inside the inventory section.
bool IsItemLine(const std::string& keyword) {
  for (const char* word : kItemLineWords)
    if (keyword == word) return true;
  return false;
}

struct SectionName {
  const char* word;
  Section section;
};
// PCLoad starts in kGeneral, so lines before the first section word are tried against the general
// rules, and an unknown keyword there is passed over.
const SectionName kSections[] = {{"!GENERAL", kGeneral}, {"!CHARACTER", kCharacter}, {"!INVENTORY", kInventory}};

// The rule of keyword in the current section; kKeywordUnknown for none.
int ApplyRule(PCLoad& st, const char* keyword) {
  CLineCursor unused("");
  // The section decides what a keyword means: INV: is the vehicle's cargo under !CHARACTER and the
  // PC's own slots under !INVENTORY.
  switch (st.section) {
    case kGeneral:
      return DispatchKeyword(kGeneralRules, keyword, st, unused);
    case kCharacter:
      return DispatchKeyword(kCharacterRules, keyword, st, unused);
    case kInventory:
      return DispatchKeyword(kInventoryRules, keyword, st, unused);
  }
  return kKeywordUnknown;
}

}  // namespace

// Each pass takes a line's first word, which either switches the section or selects a rule that
// reads its values from the same file. Values go straight into the PC, with no copy to fall back
// on.
int LoadPC(CGPC* pc, const char* path, int inventorySize) {
  DebugMessage("Loading PC data");
  // The rules use these pointers without checking them again, so this test has to cover all that
  // CGPC::Init provides.
  if (!pc || !pc->creature || !pc->creature->def || !pc->inventory) {
    PrintMessage("ERROR (LoadPC): PC record not initialized");
    return 0;
  }
  CTextReader reader;
  if (!reader.Open(path)) {
    if (!ReportUnreadableFile("LoadPC", path))
      PrintMessage("ERROR (LoadPC): Could not open file: %s", ShownPath(path).c_str());
    return 0;
  }
  PCLoad st;
  st.reader = &reader;
  // The reader and the rules take turns on this one stream, so what a rule consumes is gone for
  // the next NextToken.
  st.file = reader.GetFile();
  st.pc = pc;
  st.inventorySize = inventorySize;
  if (!st.file) {
    PrintMessage("ERROR (LoadPC): Could not get file handle");
    return 0;
  }
  while (const char* token = reader.NextToken()) {
    const std::string keyword = token;  // the token buffer is reused by the readers
    st.keyword = keyword.c_str();
    const SectionName* section = FindKeywordRule(keyword.c_str(), kSections);
    int result = 1;
    if (section) {
      st.section = section->section;
    } else {
      result = ApplyRule(st, keyword.c_str());
      // An unknown keyword counts as success, so a file with extra lines still loads. In the
      // inventory section it may still belong to the last item, which is null if the entry before
      // was dropped.
      if (result == kKeywordUnknown) {
        result = 1;
        if (st.section == kInventory && IsItemLine(keyword)) {
          CLineCursor values(ReadLineText(st.file));
          result = LoadInventorySecEntries(keyword.c_str(), values, st.lastItem, st.Spot());
        }
      }
    }
    // Only a rule's own 0 ends the load; a number refused by its field does not, since ReadValues
    // ignores it.
    if (!result) {
      ReportFileNotLoaded("LoadPC", reader.GetPath(), reader.GetLine());
      return 0;
    }
    // Drops whatever the rule left unread, such as surplus numbers, so that the next token is a
    // keyword and not a leftover value.
    reader.SkipLine();
  }
  return 1;
}

// Builds the same path as SavePCSaveSlot, such as "save\Default3\pc.dat" for data set 3, which
// takes 21 of the 64 bytes with its terminator.
int LoadPCSaveSlot(CGPC* pc, int dataSet, int inventorySize) {
  char path[64];
  MakeSaveSlotFilePath(path, sizeof path, dataSet, GetPCFileName());
  return LoadPC(pc, path, inventorySize);
}

// Null comes back only when the PC cannot be built. The default movement class is set after LoadPC
// so that it also overrides a BDEF: value read before the load failed; other fields already read
// stay.
CGPC* LoadPCTemplate(int dataSet, int inventorySize) {
  auto pc = std::unique_ptr<CGPC>(new (std::nothrow) CGPC);
  if (!pc || !pc->Init()) return nullptr;
  if (!LoadPC(pc.get(), DataSetFile(dataSet, "pc.dat").c_str(), inventorySize)) {
    PrintMessage("WARNING (LoadPCTemplate): Could not load PC template file; using internal defaults");
    pc->baseTerrain = kDefaultTerrain;
  }
  return pc.release();
}

// The size test comes before the cast, which would turn a negative size into a huge one. A path
// too long is cut but still terminated, and a null name leaves the directory with its backslash.
void MakeSaveSlotFilePath(char* out, int size, int dataSet, const char* name) {
  if (out && size > 0)
    std::snprintf(out, static_cast<std::size_t>(size), "%s\\%s", MakeSaveSlotPath(dataSet).c_str(), name ? name : "");
}
