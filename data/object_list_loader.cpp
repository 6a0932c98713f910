// LoadObjectList: one kind's section of a map file, read line by line through a keyword-rule
// table per kind. Records are stored at the position of their ID and stay unbound: the game
// binds them to their definitions when it applies the list.
#include "data/object_list_loader.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "data/container_file.h"
#include "data/creature.h"
#include "data/def_list_routines.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/location.h"
#include "data/map_file_paths.h"
#include "data/obj_def.h"
#include "data/text_value.h"
#include "data/treasure_ex_loader.h"
#include "data/vehicle.h"
#include "data/vehicle_line.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/debug_output.h"
#include "framework/keyword_rules.h"
#include "framework/text_reader.h"
#include "framework/typed_lists.h"

namespace {

// What a rule answers besides 1 (read on) and 0 (the list fails).
constexpr int kSectionEnd = 2;

// Everything one section's load carries from line to line. LoadObjectList fills kind, reader and
// list. ReadRecords hands the struct to the rule of each line, and header rules set the record
// pointer of their kind, which later keyword lines change. The list owns the stored records; only
// creatureTemplate is owned here, so it goes when the load ends, whatever the result.
struct ListLoad {
  char kind = 0;
  CTextReader* reader = nullptr;
  CVPList* list = nullptr;
  // Next ID for a header that gives 0. It starts at 1 because 0 is no position in the list.
  std::uint16_t nextAutoId = 1;
  bool sawRecord = false;  // a header was read, even one whose record was dropped
  // The record the keyword lines change, borrowed from the list; nullptr after a dropped one.
  CGCreature* creature = nullptr;
  CGLocation* location = nullptr;
  CGVehicle* vehicle = nullptr;
  CGItem* item = nullptr;
  // DEFAULT: the template every later creature header starts from, and whether the keyword
  // lines change it (up to the next header).
  std::unique_ptr<CGCreature> creatureTemplate;
  // While this is set, Creature() answers with the template instead of the last stored creature.
  // CreatureHeader and "DEFAULT: DEL" clear it.
  bool changingTemplate = false;
  bool nextLocationOff = false;  // set by NEXT:: the location that takes over starts off

  // Creature rules reach their record through this and not through the creature field, so the same
  // rules serve both a DEFAULT: block and a stored creature.
  CGCreature* Creature() const { return changingTemplate ? creatureTemplate.get() : creature; }
  // Only tested for null, by ReadRecords, before a rule runs. That test lets the keyword rules use
  // their record without checking it again.
  void* Current() const {
    switch (kind) {
      case 'C':
        return Creature();
      case 'L':
        return location;
      case 'V':
        return vehicle;
      default:
        return item;
    }
  }
};

// When a keyword line has no record to change.
enum class Needs : std::uint8_t {
  kNothing,  // header, AUTOID:, DEFAULT:, END
  kRecord,   // before the first record the list fails; after a dropped record ignored
  kAnyway,   // ignored without a record
};

// One row of a kind's keyword table. apply gets the rest of the keyword's line and answers 1, 0 or
// kSectionEnd; needs says what ReadRecords does with the line when no record is current.
struct ObjectRule {
  const char* word;
  int (*apply)(ListLoad& st, CLineCursor& values);
  Needs needs;
};

// ---- shared pieces ----

// A header ID of 0 takes the next automatic ID; one at or above it moves it past the ID.
std::uint16_t ResolveId(ListLoad& st, std::uint16_t id) {
  if (id == 0) id = st.nextAutoId;
  // With nextAutoId at 5, a header ID of 0 becomes 5 and the next is 6; an ID of 20 moves the next
  // to 21; an ID of 3 leaves it at 5. Automatic IDs therefore continue after the highest ID seen,
  // unless AUTOID: sets them back.
  if (id >= st.nextAutoId) st.nextAutoId = static_cast<std::uint16_t>(id + 1);
  return id;
}

// Puts record at position id. A position the list does not have drops the record with its
// kind's line; a record already there is replaced (and freed).
template <typename T>
T* StoreRecord(ListLoad& st, std::unique_ptr<T> record, std::uint16_t id, const char* word) {
  // Set before the range check, so the keyword lines of a dropped first record are skipped by
  // ReadRecords instead of failing the list.
  st.sawRecord = true;
  auto* list = static_cast<CVPListOf<T>*>(st.list);
  // Positions run from 1 to capacity. On this path the unique_ptr still owns the record and frees
  // it, and the nullptr returned becomes the current record.
  if (id < 1 || id > list->capacity) {
    PrintMessage("ERROR (LoadObjectList): Could not load %s %d", word, id);
    return nullptr;
  }
  // The list holds plain pointers, so the old record has to be deleted before its slot is
  // overwritten. The new one is released from its unique_ptr only once the list has it.
  delete list->At(id);
  list->SetAt(id, record.get());
  return record.release();
}

// The values before a header's ";": ID, definition ID, x, y. Missing ones keep what the
// record holds; the ID read (0 when none) is handed back.
template <typename T>
std::uint16_t ReadPlace(CLineCursor& values, T* record) {
  // The place values get a cursor of their own that ends at ";", so a short place part cannot take
  // its missing numbers from behind the semicolon. The caller goes on with values for the rest of
  // the header.
  CLineCursor place(values.Segment(';'));
  FileNumber n;
  std::uint16_t id = 0;
  if (place.Number(&n)) id = n.U16();
  if (place.Number(&n)) record->defId = n.U16();
  if (place.Number(&n)) record->x = n.S16();
  if (place.Number(&n)) record->y = n.S16();
  return id;
}

// True means the header has no definition ID. The header rules that ask this then return 0, which
// ends the whole load rather than dropping one record.
bool MustDefineType(std::uint16_t defId) {
  if (defId != 0) return false;
  PrintMessage("ERROR: Must define type ID");
  return true;
}

// Sets the one-byte field F of a record. A line without a number leaves the field alone and still
// counts as read.
template <typename T, std::uint8_t T::*F>
int SetU8(T* record, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) record->*F = n.U8();
  return 1;
}

int ReadNumber(CLineCursor& values, FileNumber* n) { return values.Number(n) ? 1 : 0; }

int EndSection(ListLoad&, CLineCursor&) { return kSectionEnd; }

// Sets the counter outright, also to a lower value. After "AUTOID: 100" the next header with ID 0
// gets 100 and the one after it 101.
int AutoId(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) st.nextAutoId = n.U16();
  return 1;
}

// ---- creatures ----

int CreatureHeader(ListLoad& st, CLineCursor& values) {
  // Any creature header ends a DEFAULT: block, even an empty one, so the lines that follow no
  // longer reach the template.
  st.changingTemplate = false;
  st.creature = nullptr;
  // A header without values leaves no current record and does not set sawRecord. Record lines
  // after it are skipped if an earlier header was read, and fail the list if none was.
  if (values.AtEnd()) return 1;
  std::unique_ptr<CGCreature> c(new (std::nothrow) CGCreature);
  // The template is copied in before the header's values are read, so the values given override it
  // and the missing ones keep it. A failed copy ends the load.
  if (!c || (st.creatureTemplate && !CopyCreature(st.creatureTemplate.get(), c.get()))) return 0;
  std::uint16_t id = ReadPlace(values, c.get());
  FileNumber n;
  if (values.Number(&n)) c->hp = n.S16();
  if (values.Number(&n)) c->npcDefId = n.U16();
  const std::string ai = values.Word();
  if (!ai.empty()) c->aiMode = static_cast<std::uint8_t>(ParseAIMode(ai.c_str()));
  // Checked before ResolveId and StoreRecord, so a header without a definition neither uses up an
  // automatic ID nor replaces a stored record.
  if (MustDefineType(c->defId)) return 0;
  id = ResolveId(st, id);
  c->id = id;
  st.creature = StoreRecord(st, std::move(c), id, "creature");
  return 1;
}

// Starts or resumes changes to the template; a second DEFAULT: goes on with the same one.
// Creatures read before are not touched, since each got its values when its own header was read.
int CreatureDefault(ListLoad& st, CLineCursor& values) {
  if (values.Word() == "DEL") {
    // "DEFAULT: DEL" drops the template, so later creatures start from a plain new record. The
    // creature pointer was never cleared, so keyword lines go back to the last creature stored.
    st.creatureTemplate.reset();
    st.changingTemplate = false;
    return 1;
  }
  if (!st.creatureTemplate) st.creatureTemplate.reset(new (std::nothrow) CGCreature);
  if (!st.creatureTemplate) return 0;
  st.changingTemplate = true;
  return 1;
}

int CreatureStateOff(ListLoad& st, CLineCursor&) {
  st.Creature()->state = 1;
  return 1;
}

int CreatureAnchor(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) st.Creature()->homeX = n.S16();
  if (values.Number(&n)) st.Creature()->homeY = n.S16();
  return 1;
}

int CreatureAIDist(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (ReadNumber(values, &n)) st.Creature()->aiDist = n.S16();
  return 1;
}

template <std::uint8_t CGCreature::*F>
int CreatureU8(ListLoad& st, CLineCursor& values) {
  return SetU8<CGCreature, F>(st.Creature(), values);
}

// The four values are positional: arms, legs, poison, sleep. WriteCreature prints all four when
// one of them is set, so that each keeps its place.
int CreatureCondition(ListLoad& st, CLineCursor& values) {
  CGCreature* c = st.Creature();
  FileNumber n;
  if (values.Number(&n)) c->armsParalyzed = n.U8();
  if (values.Number(&n)) c->legsParalyzed = n.U8();
  if (values.Number(&n)) c->poisonEffect = n.U16();
  if (values.Number(&n)) c->sleepEffect = n.U16();
  return 1;
}

int CreatureCredit(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) st.Creature()->credit = n.U16();
  return 1;
}

// Attack-target bits: 1 the targets are set, then PCs, all, PC enemies, defenders.
constexpr std::uint8_t kTargetBits[] = {0x02, 0x04, 0x08, 0x10};

// Replaces the whole byte, so bits set by earlier ATTACKS...: lines are lost. "ATTACKTARGET: 1 0 1
// 0" gives 0x01 | 0x02 | 0x08 = 0x0B, and a value that is missing leaves its bit off.
int CreatureAttackTarget(ListLoad& st, CLineCursor& values) {
  CGCreature* c = st.Creature();
  std::uint8_t bits = 0x01;
  FileNumber n;
  for (std::uint8_t bit : kTargetBits)
    if (values.Number(&n) && n.bits != 0) bits = static_cast<std::uint8_t>(bits | bit);
  c->attackTargets = bits;
  return 1;
}

// Changes one target bit and keeps the others, unlike ATTACKTARGET:. A line with 0 or without a
// number clears the bit.
template <std::uint8_t Bit>
int CreatureAttacks(ListLoad& st, CLineCursor& values) {
  CGCreature* c = st.Creature();
  FileNumber n;
  const bool on = values.Number(&n) && n.bits != 0;
  // Bit 0x01 is set even when a target is switched off, because WriteCreature saves the targets
  // only when it is there. From 0x0B, "ATTACKSALL: 1" gives 0x0F, and "ATTACKSPCS: 0" gives 0x09.
  c->attackTargets = static_cast<std::uint8_t>((on ? c->attackTargets | Bit : c->attackTargets & ~Bit) | 0x01);
  return 1;
}

// Value-less keywords only switch a bit on. A bit that came from the template cannot be cleared by
// a line of the creature itself.
template <std::uint8_t Bit>
int CreatureFlag(ListLoad& st, CLineCursor&) {
  st.Creature()->creatureFlags |= Bit;
  return 1;
}

template <std::uint8_t Bit>
int CreatureStateFlag(ListLoad& st, CLineCursor&) {
  st.Creature()->stateFlags |= Bit;
  return 1;
}

// AIDIST: and AGRO: are two words for the same field, and WriteCreature uses AIDIST:. Rows marked
// kRecord also work inside a DEFAULT: block before the first creature, because the template then
// counts as the current record.
constexpr ObjectRule kCreatureRules[] = {
    {"C:", CreatureHeader, Needs::kNothing},
    {"AUTOID:", AutoId, Needs::kNothing},
    {"END", EndSection, Needs::kNothing},
    {"DEFAULT:", CreatureDefault, Needs::kNothing},
    {"CSTATEOFF", CreatureStateOff, Needs::kRecord},
    {"ANCHOR:", CreatureAnchor, Needs::kRecord},
    {"AIDIST:", CreatureAIDist, Needs::kRecord},
    {"AGRO:", CreatureAIDist, Needs::kRecord},
    {"RETREAT:", CreatureU8<&CGCreature::retreat>, Needs::kRecord},
    {"AIDIR:", CreatureU8<&CGCreature::aiDir>, Needs::kRecord},
    {"DELAY:", CreatureU8<&CGCreature::delay>, Needs::kRecord},
    {"CONDITION:", CreatureCondition, Needs::kRecord},
    {"POISON:", CreatureU8<&CGCreature::poisonCounter>, Needs::kRecord},
    {"GROUPID:", CreatureU8<&CGCreature::groupId>, Needs::kRecord},
    {"TARGETGROUP:", CreatureU8<&CGCreature::targetGroup>, Needs::kRecord},
    {"CREDIT:", CreatureCredit, Needs::kRecord},
    {"ATTACKTARGET:", CreatureAttackTarget, Needs::kRecord},
    {"ATTACKSPCS:", CreatureAttacks<0x02>, Needs::kRecord},
    {"ATTACKSALL:", CreatureAttacks<0x04>, Needs::kRecord},
    {"ATTACKSPCENEMIES:", CreatureAttacks<0x08>, Needs::kRecord},
    {"ATTACKSDEFENDERS:", CreatureAttacks<0x10>, Needs::kRecord},
    {"DEFENDER", CreatureFlag<kCreatureDefender>, Needs::kRecord},
    {"AGROLOS", CreatureFlag<kCreatureAgroLos>, Needs::kRecord},
    {"PEACEFUL", CreatureStateFlag<kCreaturePeaceful>, Needs::kRecord},
    {"NOGROUPREWARDS", CreatureStateFlag<kCreatureNoGroupRewards>, Needs::kRecord},
    {"TEMPDEF", CreatureStateFlag<kCreatureTempDef>, Needs::kRecord},
    {"TEMPREPDEF", CreatureStateFlag<kCreatureTempRepDef>, Needs::kRecord},
    {"MET", CreatureStateFlag<kCreatureMet>, Needs::kRecord},
    {"SAVESPC", CreatureStateFlag<kCreatureSavesPC>, Needs::kRecord},
};

// ---- locations ----

int LocationHeader(ListLoad& st, CLineCursor& values) {
  st.location = nullptr;
  if (values.AtEnd()) return 1;
  std::unique_ptr<CGLocation> l(new (std::nothrow) CGLocation);
  if (!l) return 0;
  std::uint16_t id = ReadPlace(values, l.get());
  FileNumber n;
  std::string name;
  // A name that is missing, empty or "<NULL>" leaves ownName as the new record has it. The tests
  // run left to right, so ReplaceOwnedText is reached only with a real name, and only its failure
  // ends the load.
  if (values.Quoted(&name) && !name.empty() && name != "<NULL>" && !ReplaceOwnedText(&l->ownName, name.c_str()))
    return 0;
  if (values.Number(&n)) l->targetMap = n.U16();
  if (values.Number(&n)) l->targetX = n.S16();
  if (values.Number(&n)) l->targetY = n.S16();
  if (values.Number(&n)) l->targetFacing = n.U8();
  if (MustDefineType(l->defId)) return 0;
  // A NEXT: line of an earlier location asked for this one to start off. The request is used up
  // here, even if StoreRecord then drops the location, so it affects a single header.
  if (st.nextLocationOff) l->state = 1;
  st.nextLocationOff = false;
  id = ResolveId(st, id);
  l->id = id;
  st.location = StoreRecord(st, std::move(l), id, "location");
  return 1;
}

int LocationLinkType(ListLoad& st, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) st.location->linkType = static_cast<std::uint8_t>(ParseLocEntryType(word.c_str()));
  return 1;
}

// OBJLINK: map object facing: the link leads onto a map object of another map.
int LocationObjLink(ListLoad& st, CLineCursor& values) {
  CGLocation* l = st.location;
  constexpr std::uint8_t kObjectLink = 6;
  l->linkType = kObjectLink;
  FileNumber n;
  if (values.Number(&n)) l->targetMap = n.U16();
  if (values.Number(&n)) l->objLink = n.U16();
  if (values.Number(&n)) l->targetFacing = n.U8();
  return 1;
}

template <std::uint8_t Bit>
int LocationLinkFlag(ListLoad& st, CLineCursor&) {
  st.location->linkFlags |= Bit;
  return 1;
}

// Shared by POSTYPE: and DIRTYPE:, which take the same words through ParsePosType and differ only
// in the field F they fill.
template <std::uint8_t CGLocation::*F>
int LocationPosWord(ListLoad& st, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) st.location->*F = static_cast<std::uint8_t>(ParsePosType(word.c_str()));
  return 1;
}

// NEXT: names the location that takes over from this one; it starts switched off, and 0
// names the next one the list numbers automatically.
int LocationNext(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (!values.Number(&n)) return 1;
  // With 0, the counter is read before the next header moves it. If the highest ID so far is 12,
  // "NEXT: 0" stores 13, which the next header with ID 0 will take. An AUTOID: line or a higher
  // explicit ID in between would break that match.
  st.location->next = n.U16() != 0 ? n.U16() : st.nextAutoId;
  st.nextLocationOff = true;
  return 1;
}

int LocationStateOff(ListLoad& st, CLineCursor&) {
  st.location->state = 1;
  return 1;
}

// Passes on the result of ReadOwnedTextValue, so a 0 from it ends the load.
int LocationMessage(ListLoad& st, CLineCursor& values) {
  return ReadOwnedTextValue(values, &st.location->message);
}

template <std::uint8_t CGLocation::*F>
int LocationU8(ListLoad& st, CLineCursor& values) {
  return SetU8<CGLocation, F>(st.location, values);
}

template <std::uint8_t CGLocation::*F>
int LocationSet(ListLoad& st, CLineCursor&) {
  st.location->*F = 1;
  return 1;
}

int LocationScript(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) st.location->script = n.U16();
  return 1;
}

// All rows but the headers and section words are kAnyway, so location keywords before the first
// location are skipped instead of failing the list.
constexpr ObjectRule kLocationRules[] = {
    {"L:", LocationHeader, Needs::kNothing},
    {"AUTOID:", AutoId, Needs::kNothing},
    {"END", EndSection, Needs::kNothing},
    {"LTYPE:", LocationLinkType, Needs::kAnyway},
    {"OBJLINK:", LocationObjLink, Needs::kAnyway},
    {"ENTER", LocationLinkFlag<kLinkEnter>, Needs::kAnyway},
    {"EXIT", LocationLinkFlag<kLinkExit>, Needs::kAnyway},
    {"CHECKTRIGGERS", LocationLinkFlag<kLinkCheckTriggers>, Needs::kAnyway},
    {"POSTYPE:", LocationPosWord<&CGLocation::posType>, Needs::kAnyway},
    {"DIRTYPE:", LocationPosWord<&CGLocation::dirType>, Needs::kAnyway},
    {"NEXT:", LocationNext, Needs::kAnyway},
    {"LSTATEOFF", LocationStateOff, Needs::kAnyway},
    {"LMESSAGE:", LocationMessage, Needs::kAnyway},
    {"CSHIFT:", LocationU8<&CGLocation::cellShift>, Needs::kAnyway},
    {"DOTRIGGERS", LocationSet<&CGLocation::doTriggers>, Needs::kAnyway},
    {"DOAUTOSAVE", LocationSet<&CGLocation::doAutosave>, Needs::kAnyway},
    {"SCRIPT:", LocationScript, Needs::kAnyway},
};

// ---- vehicles ----

// A vehicle line: its numbers are refused with its line, as a carried one's are.
FileSpot VehicleSpot(const ListLoad& st) { return {"LoadObjectList", st.reader->GetPath(), st.reader->GetLine(), "V:"}; }

// Unlike the other headers this one does not use ReadPlace: ReadVehicleValues fills the record,
// its ID included, and gets the spot of the line for its messages.
int VehicleHeader(ListLoad& st, CLineCursor& values) {
  st.vehicle = nullptr;
  if (values.AtEnd()) return 1;
  std::unique_ptr<CGVehicle> v(new (std::nothrow) CGVehicle);
  if (!v) return 0;
  ReadVehicleValues(values, v.get(), VehicleSpot(st));
  // The record's own ID is resolved and written back, so that v->id and the position in the list
  // agree when the file gave 0.
  const std::uint16_t id = ResolveId(st, v->id);
  v->id = id;
  st.vehicle = StoreRecord(st, std::move(v), id, "vehicle");
  return 1;
}

// Guards a pointer field that owns its object. Overwriting it would lose the object already held,
// so the callers turn a true into a failed load.
bool ReferenceInUse(const void* held) {
  if (!held) return false;
  PrintMessage("ERROR (LoadObjectList): Object reference already in use");
  return true;
}

// LoadContainerEntries gets the reader as well as the rest of the line, since a hold's entries
// have an "END" of their own. An empty hold, saved as "INV: 0" and "END", must still come back as
// a container, because nullptr fails the list.
int VehicleCargo(ListLoad& st, CLineCursor& values) {
  if (ReferenceInUse(st.vehicle->cargo)) return 0;
  st.vehicle->cargo = LoadContainerEntries(st.reader, values, "LoadObjectList");
  return st.vehicle->cargo ? 1 : 0;
}

int VehicleAmmo(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) st.vehicle->ammo = n.U16();
  return 1;
}

int VehicleName(ListLoad& st, CLineCursor& values) { return ReadOwnedTextValue(values, &st.vehicle->ownName); }

int VehicleDefender(ListLoad& st, CLineCursor& values) { return SetU8<CGVehicle, &CGVehicle::defender>(st.vehicle, values); }

// Here "V:" starts a new record, while in kItemRules the same word describes a vehicle carried by
// the current item.
constexpr ObjectRule kVehicleRules[] = {
    {"V:", VehicleHeader, Needs::kNothing},
    {"AUTOID:", AutoId, Needs::kNothing},
    {"END", EndSection, Needs::kNothing},
    {"VDEFENDER:", VehicleDefender, Needs::kRecord},
    {"INV:", VehicleCargo, Needs::kRecord},
    {"AMMO:", VehicleAmmo, Needs::kRecord},
    {"NAME:", VehicleName, Needs::kRecord},
};

// ---- items ----

int ItemHeader(ListLoad& st, CLineCursor& values) {
  st.item = nullptr;
  if (values.AtEnd()) return 1;
  std::unique_ptr<CGItem> i(new (std::nothrow) CGItem);
  if (!i) return 0;
  std::uint16_t id = ReadPlace(values, i.get());
  FileNumber n;
  // Quantity is the one header value with a default of its own: a line that stops after the place
  // values makes a single item.
  i->quantity = values.Number(&n) ? n.S32() : 1;
  if (values.Number(&n)) i->charges = n.S16();
  if (MustDefineType(i->defId)) return 0;
  id = ResolveId(st, id);
  i->id = id;
  st.item = StoreRecord(st, std::move(i), id, "item");
  return 1;
}

int ItemStateOff(ListLoad& st, CLineCursor&) {
  st.item->state = 1;
  return 1;
}

// Overwrites the type without the check that ItemReference makes. The saver relies on IREFTYPE:
// and IREFID2: to bring back what a TRAP:, CONKEY: or CONSCRIPT: line set.
int ItemRefType(ListLoad& st, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) st.item->refType = static_cast<std::uint8_t>(ParseItemRefType(word.c_str()));
  return 1;
}

template <std::uint16_t CGItem::*F>
int ItemU16(ListLoad& st, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) st.item->*F = n.U16();
  return 1;
}

// TRAP:, CONKEY:, CONSCRIPT: fill the second reference with its type; a type already set is
// kept and the line refused.
template <std::uint8_t Type>
int ItemReference(ListLoad& st, CLineCursor& values) {
  static constexpr const char* kWords[] = {"", "TRAP", "CONKEY", "CONSCRIPT"};
  CGItem* item = st.item;
  // A refused line returns 1, so the load goes on with the first reference kept. After "TRAP: 7",
  // a "CONKEY: 9" line is reported and the item stays at type 1 with refId2 7.
  if (item->refType != 0) {
    const char* held = ItemRefTypeName(item->refType);
    const std::string shown = held ? held : std::to_string(item->refType);
    PrintMessage("ERROR (LoadObjectList/%s): Reference field in use (%s)", kWords[Type], shown.c_str());
    return 1;
  }
  FileNumber n;
  // The type is set only once a number was read, so a line without one leaves the reference free
  // for a later line.
  if (!values.Number(&n)) return 1;
  item->refType = Type;
  item->refId2 = n.U16();
  return 1;
}

int ItemDefender(ListLoad& st, CLineCursor& values) { return SetU8<CGItem, &CGItem::defender>(st.item, values); }

int ItemParam(ListLoad& st, CLineCursor& values) { return SetU8<CGItem, &CGItem::param>(st.item, values); }

template <std::uint8_t Bit>
int ItemFlag(ListLoad& st, CLineCursor&) {
  st.item->itemFlags |= Bit;
  return 1;
}

// An item has one contents pointer, shared by V:, INV: and TRTAB:, so the second of these lines
// for the same item fails the list.
int ItemVehicle(ListLoad& st, CLineCursor& values) {
  if (ReferenceInUse(st.item->contents)) return 0;
  CGVehicle* vehicle = ParseVehicleLine(values, VehicleSpot(st));
  if (!vehicle) return 0;
  // SetContents gets the type together with the pointer. ItemVehicleName and the saver choose
  // their cast by contentsType, so the two must match.
  st.item->SetContents(kItemVehicle, vehicle);
  return 1;
}

// Has to come after the item's V: line. The type is tested first because the cast below is only
// valid for a carried vehicle.
int ItemVehicleName(ListLoad& st, CLineCursor& values) {
  if (st.item->contentsType != kItemVehicle) {
    PrintMessage("ERROR (LoadObjectList): Item %d carries no vehicle to name", st.item->id);
    return 0;
  }
  return ReadOwnedTextValue(values, &static_cast<CGVehicle*>(st.item->contents)->ownName);
}

int ItemContainer(ListLoad& st, CLineCursor& values) {
  if (ReferenceInUse(st.item->contents)) return 0;
  CIContainer* contents = LoadContainerEntries(st.reader, values, "LoadObjectList");
  if (!contents) return 0;
  st.item->SetContents(kItemIContainer, contents);
  return 1;
}

// The treasure table goes in as kItemContainer, while the entries of an INV: line go in as
// kItemIContainer. The two constants must not be swapped, as WriteItem casts by them.
int ItemTreasure(ListLoad& st, CLineCursor& values) {
  if (ReferenceInUse(st.item->contents)) return 0;
  CGTreasureTableEx* table = LoadTreasureExTable(st.reader, values);
  if (!table) return 0;
  st.item->SetContents(kItemContainer, table);
  return 1;
}

// IREFID: and ITREASURE: fill the same field, and the later line wins. The rows from IDEFENDER: on
// are kRecord, so unlike the reference rows they fail the list when they come before any item.
constexpr ObjectRule kItemRules[] = {
    {"I:", ItemHeader, Needs::kNothing},
    {"AUTOID:", AutoId, Needs::kNothing},
    {"END", EndSection, Needs::kNothing},
    {"ISTATEOFF", ItemStateOff, Needs::kAnyway},
    {"IREFTYPE:", ItemRefType, Needs::kAnyway},
    {"IREFID:", ItemU16<&CGItem::refId>, Needs::kAnyway},
    {"ITREASURE:", ItemU16<&CGItem::refId>, Needs::kAnyway},
    {"IREFID2:", ItemU16<&CGItem::refId2>, Needs::kAnyway},
    {"TRAP:", ItemReference<1>, Needs::kAnyway},
    {"CONKEY:", ItemReference<2>, Needs::kAnyway},
    {"CONSCRIPT:", ItemReference<3>, Needs::kAnyway},
    {"BPARAM:", ItemParam, Needs::kAnyway},
    {"IDEFENDER:", ItemDefender, Needs::kRecord},
    {"V:", ItemVehicle, Needs::kRecord},
    {"VNAME:", ItemVehicleName, Needs::kRecord},
    {"INV:", ItemContainer, Needs::kRecord},
    {"SECCHECK", ItemFlag<kItemSecCheck>, Needs::kRecord},
    {"USED", ItemFlag<kItemUsed>, Needs::kRecord},
    {"LOOKSCRIPT", ItemFlag<kItemLookScript>, Needs::kRecord},
    {"TRTAB:", ItemTreasure, Needs::kRecord},
};

// ---- the section ----

// The section's records up to its "END": 1; 0 when a line ended the load (the line named);
// a file that ends first is cut inside its last record.
template <std::size_t N>
int ReadRecords(ListLoad& st, const ObjectRule (&rules)[N]) {
  CTextReader& reader = *st.reader;
  int lastLine = 0;
  std::string lastPath;
  while (const char* token = reader.NextToken()) {
    // The keyword is copied before ReadLine moves the reader on, so it does not depend on the
    // pointer NextToken gave.
    const std::string keyword = token;
    if (!keyword.empty()) {
      // Taken before the rest of the line is read and before a rule runs. INV: and TRTAB: rules
      // hand the reader on, so asking it afterwards could name a later line than the keyword's.
      lastLine = reader.GetLine();
      lastPath = reader.GetPath();
    }
    const char* rest = reader.ReadLine();
    CLineCursor values(rest ? rest : "");
    const ObjectRule* rule = FindKeywordRule(keyword.c_str(), rules);
    if (!rule) {
      // An unknown keyword is reported and its line skipped; it does not fail the list.
      if (!keyword.empty()) ReportUnknownKeyword("LoadObjectList", lastPath.c_str(), lastLine, keyword.c_str());
      continue;
    }
    int result = 0;
    // Without a current record, a kAnyway line is skipped, and so is a kRecord line once a header
    // was read. A kRecord line before any header falls through with result still 0 and fails
    // below.
    if (rule->needs != Needs::kNothing && !st.Current()) {
      if (rule->needs != Needs::kRecord || st.sawRecord) continue;
    } else {
      result = rule->apply(st, values);
    }
    if (result == kSectionEnd) return 1;
    if (result == 0) {
      ReportFileNotLoaded("LoadObjectList", lastPath.c_str(), lastLine);
      return 0;
    }
  }
  ReportBadLine("LoadObjectList", lastPath.empty() ? reader.GetPath() : lastPath.c_str(), lastLine > 0 ? lastLine : 1,
                "Incomplete record");
  return 0;
}

// The list is made as CVPListOf<T> because StoreRecord and FreeObjectList cast it back to the view
// of its kind. A failed Init frees it and gives nullptr, the same answer as no memory.
template <typename T>
CVPList* MakeList(int capacity) {
  auto* list = new (std::nothrow) CVPListOf<T>;
  if (list && !list->Init(capacity)) {
    delete list;
    return nullptr;
  }
  return list;
}

}  // namespace

CVPList* NewObjectList(char kind, int capacity) {
  switch (kind) {
    case 'C':
      return MakeList<CGCreature>(capacity);
    case 'L':
      return MakeList<CGLocation>(capacity);
    case 'V':
      return MakeList<CGVehicle>(capacity);
    default:
      return MakeList<CGItem>(capacity);
  }
}

namespace {

bool IsKind(char kind) { return kind == 'C' || kind == 'L' || kind == 'V' || kind == 'I'; }

}  // namespace

void FreeObjectList(CVPList* list, char kind) {
  // NewObjectList made the list as the view of its kind.
  switch (kind) {
    case 'C':
      FreeCreatureList(static_cast<CCreatureList*>(list));
      break;
    case 'L':
      FreeLocationList(static_cast<CLocationList*>(list));
      break;
    case 'V':
      FreeVehicleList(static_cast<CVehicleList*>(list));
      break;
    case 'I':
      FreeItemList(static_cast<CItemList*>(list));
      break;
    default:
      break;
  }
}

// Opens the file, seeks the section, makes the list and fills it through ReadRecords. *out is
// written only on success, so a caller's pointer keeps its old value after a 0. out is tested
// before any work is done, while damaged may be null throughout.
int LoadObjectList(CVPList** out, char kind, const char* path, int* damaged) {
  if (damaged) *damaged = 0;
  if (!out || !IsKind(kind)) return 0;
  DebugMessage("Loading %c list", kind);
  CTextReader reader;
  if (!path || !reader.Open(path)) {
    DebugMessage("LoadObjectList: Could not open file: %s", path ? path : "");
    if (path && ReportUnreadableFile("LoadObjectList", path) && damaged) *damaged = 1;
    return 0;
  }
  if (!reader.GetFile()) {
    DebugMessage("LoadObjectList: Could not get file handle");
    return 0;
  }
  // Built from the kind letter: 'C' gives "CLIST:". The map file holds several sections, and
  // SeekKeyword finds the one wanted.
  const char label[] = {kind, 'L', 'I', 'S', 'T', ':', 0};
  if (!reader.SeekKeyword(label)) return 0;
  const char* rest = reader.ReadLine();
  CLineCursor line(rest ? rest : "");
  FileNumber capacity;
  int slots = 64;  // a section line without a number
  if (line.Number(&capacity)) {
    // Checked before the value is narrowed to int and before a list is allocated, so a number in
    // the file cannot ask for more than kMaxFileListSize positions.
    if (!capacity.InRange(0, kMaxFileListSize)) {
      PrintMessage("ERROR (LoadObjectList): %c list size out of range (0-%d)", kind, kMaxFileListSize);
      return 0;
    }
    slots = static_cast<int>(capacity.value);
  }
  ListLoad st;
  st.kind = kind;
  st.reader = &reader;
  st.list = NewObjectList(kind, slots);
  if (!st.list) return 0;
  int read = 0;
  switch (kind) {
    case 'C':
      read = ReadRecords(st, kCreatureRules);
      break;
    case 'L':
      read = ReadRecords(st, kLocationRules);
      break;
    case 'V':
      read = ReadRecords(st, kVehicleRules);
      break;
    default:
      read = ReadRecords(st, kItemRules);
      break;
  }
  // The records stored so far are freed with the list. The pointers in st only borrowed them and
  // are not used again.
  if (!read) {
    FreeObjectList(st.list, kind);
    if (damaged) *damaged = 1;
    return 0;
  }
  *out = st.list;
  return 1;
}

// The path is a temporary string. It lives until the full call has returned, so the c_str()
// pointer is valid for the whole load.
int LoadObjectListDataMap(CVPList** out, char kind, int dataSet, int mapId, int* damaged) {
  return LoadObjectList(out, kind, MapFileDataPath(dataSet, mapId).c_str(), damaged);
}

int LoadObjectListDataNamed(CVPList** out, char kind, int dataSet, const char* name, int* damaged) {
  // Cleared here as well, because a refused name returns before LoadObjectList can do it. The name
  // is checked by MapFileDataNamedPath, and no file is opened when it refuses.
  if (damaged) *damaged = 0;
  std::string path;
  if (!MapFileDataNamedPath(dataSet, name, &path)) {
    PrintMessage("ERROR (LoadObjectListDataNamed): Name outside the data set: %s", name ? name : "");
    return 0;
  }
  return LoadObjectList(out, kind, path.c_str(), damaged);
}

int LoadObjectListSaveMap(CVPList** out, char kind, int dataSet, int mapId, int* damaged) {
  return LoadObjectList(out, kind, MakeSaveMapPath(dataSet, mapId).c_str(), damaged);
}

int LoadObjectListBufferMap(CVPList** out, char kind, int buffer, int mapId, int* damaged) {
  return LoadObjectList(out, kind, MapFileBufferPath(buffer, mapId).c_str(), damaged);
}
