// LoadCreateDefs and its helpers: the section of one kind, its record headers and the
// keyword tables of the five kinds.
#include "data/objdefs_loader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "data/creature_def.h"
#include "data/def_list_routines.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/location_def.h"
#include "data/npc_def.h"
#include "data/pc_resistances.h"
#include "data/power.h"
#include "data/vehicle_def.h"
#include "data/tile_words.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "framework/vp_list.h"

namespace {

// Numbers wrap to the width of their field, as the C reads of the data files do.
using Number = FileNumber;

std::uint16_t U16(const Number& n) { return n.U16(); }
std::uint8_t U8(const Number& n) { return n.U8(); }
std::int16_t S16(const Number& n) { return n.S16(); }
std::int32_t S32(const Number& n) { return n.S32(); }

// A number field of a record R, written in the width its name gives; a row of them reads a
// line's numbers in order.
template <typename R>
using NumberField = void (*)(R&, const Number&);
// The member is a template argument, so each instance is a plain function of one signature, and
// fields of different widths can share one constexpr row. A value past the width wraps: 300 in an
// 8-bit field becomes 44.
template <typename R, auto F>
void U8Field(R& record, const Number& n) {
  record.*F = n.U8();
}
template <typename R, auto F>
void U16Field(R& record, const Number& n) {
  record.*F = n.U16();
}
template <typename R, auto F>
void S32Field(R& record, const Number& n) {
  record.*F = n.S32();
}

// The line's numbers into a row's fields in order; false at the first one missing, which
// leaves that field and the rest as they were.
template <typename R, std::size_t N>
bool LineFields(CLineCursor& scan, R& record, const NumberField<R> (&fields)[N]) {
  Number n;
  for (NumberField<R> put : fields) {
    // A false return also tells the caller that nothing after the numbers is to be expected:
    // NOffer and NGive read their quoted texts only after a full row.
    if (!scan.NumberOnLine(&n)) return false;
    put(record, n);
  }
  return true;
}

// The rest of the line's leading signed number; 0 when it is none.
Number LeadingInt(CLineCursor& scan) {
  // A handler that uses this stores the 0 of a missing number, where LineNumber would leave its
  // field alone: CHARGES: without a number sets the charges to 0.
  Number n;
  scan.NumberOnLine(&n);
  return n;
}

// The next word on the current line, or (NextWord) wherever it stands; false at the end.
bool LineWord(CLineCursor& scan, std::string* word) {
  *word = scan.WordOnLine();
  return !word->empty();
}
bool NextWord(CLineCursor& scan, std::string* word) {
  *word = scan.Word();
  return !word->empty();
}

// A quoted text of the line; false when there is none, or it is empty or "<NULL>".
bool QuotedText(CLineCursor& scan, std::string* text) {
  return scan.QuotedAfterSpace(text) && !text->empty() && *text != "<NULL>";
}

// A number written at the start of a word, as "%hu" reads it; 0 for a word without one.
// used gets the length of the number (0 for none).
Number WordNumber(const std::string& word, std::size_t* used) { return ParseFileNumber(word.c_str(), used); }

char* CopyText(const std::string& text) {
  // One byte more than the text for the terminator. The caller owns the copy and frees it with
  // delete[]; nullptr means out of memory.
  char* copy = new (std::nothrow) char[text.size() + 1];
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Replaces an owned text with a quoted text of the line; none leaves none. 0 out of memory.
int ReadOwnedText(CLineCursor& scan, char** field) {
  std::string text;
  const bool present = QuotedText(scan, &text);
  char* copy = nullptr;
  // The copy is made before the old text is freed, so a failure keeps the old text. A line without
  // a usable text is no failure: LOOK: alone clears the look.
  if (present && !(copy = CopyText(text))) return 0;
  delete[] *field;
  *field = copy;
  return 1;
}

// The state of one section, made fresh by LoadSection. All its pointers are borrowed. The saw
// flags stay set once set, even when the matching pointer is cleared again; ApplyKeyword uses that
// to tell "none made yet" from "made, but gone".
struct LoadState {
  char kind = 0;
  CVPList* list = nullptr;
  void* current = nullptr;  // the last record made, borrowed from the list
  bool sawRecord = false;
  // A new header does not reset it, so POWER- keywords go to the latest power of the section,
  // whichever creature owns it.
  CGPower* lastPower = nullptr;  // the last POWER: of the section, owned by its creature
  bool sawPower = false;
  // There is no saw flag for offers, because no keyword that needs an offer ends the load when
  // there is none.
  CGNPCOffer* lastOffer = nullptr;
  CGItemSpell* lastSpell = nullptr;
  bool sawSpell = false;
};

// Forgets what a record about to be deleted owned, so that later keywords never reach it.
void ForgetOwned(LoadState& st, void* record) {
  // Has to run before DeleteRecord, since it reads the record's owned pointer for the comparison.
  // The casts from void* need st.kind to be the record's real kind. Locations and vehicles have no
  // remembered parts, so they go straight to the test of current.
  switch (st.kind) {
    case 'C':
      if (st.lastPower && st.lastPower == static_cast<CGCreatureDef*>(record)->power)
        st.lastPower = nullptr;
      break;
    case 'N':
      if (st.lastOffer && st.lastOffer == static_cast<CGNPCDef*>(record)->offer)
        st.lastOffer = nullptr;
      break;
    case 'I':
      if (st.lastSpell && st.lastSpell == static_cast<CGItemDef*>(record)->spell)
        st.lastSpell = nullptr;
      break;
    default:
      break;
  }
  if (st.current == record) st.current = nullptr;
}

// Each record is deleted through its own type: the destructor of CGObjDef is not virtual, and a
// delete through void* would run none, leaking the owned texts and parts.
void DeleteRecord(char kind, void* record) {
  switch (kind) {
    case 'C': delete static_cast<CGCreatureDef*>(record); break;
    case 'N': delete static_cast<CGNPCDef*>(record); break;
    case 'L': delete static_cast<CGLocationDef*>(record); break;
    case 'V': delete static_cast<CGVehicleDef*>(record); break;
    case 'I': delete static_cast<CGItemDef*>(record); break;
    default: break;
  }
}

// Used for the error line in StoreRecord. The default can stand for items because FindKind has
// already refused other letters.
const char* KindName(char kind) {
  switch (kind) {
    case 'C': return "creature";
    case 'N': return "NPC";
    case 'L': return "location";
    case 'V': return "vehicle";
    default: return "item";
  }
}

// Stores a record made from a header at its ID; a record at an invalid position is
// reported and freed, one at a used position replaces what was there.
void StoreRecord(LoadState& st, void* record, std::uint16_t id) {
  // Set before the ID is checked, so a refused record counts as seen: keywords that end the load
  // before the first record are merely skipped after this one.
  st.sawRecord = true;
  // IDs are positions starting at 1. With a count of 10, IDs 1 to 10 are stored, and 0 and 11 are
  // refused. The ID is already cut to 16 bits here, so 65537 in the file arrives as 1.
  if (id == 0 || id > st.list->GetCount()) {
    PrintMessage("ERROR (LoadCreateDefs): Could not load %s def %d", KindName(st.kind), id);
    ForgetOwned(st, record);
    DeleteRecord(st.kind, record);
    // With no current record, the keywords that follow are skipped by ApplyKeyword instead of
    // changing the record before this one.
    st.current = nullptr;
    return;
  }
  if (void* old = st.list->Get(id)) {
    // Order matters: the old record may own the last power, offer or spell. After a second header
    // with ID 5, POWER- lines are skipped until the next POWER:, because the first record's power
    // is freed with it.
    ForgetOwned(st, old);
    DeleteRecord(st.kind, old);
  }
  st.list->SetAt(id, record);
  st.current = record;
}

// A header name: absent gives an empty name, except for NPCs (none).
int ReadHeaderName(CLineCursor& scan, CGObjDef* def, bool emptyWhenAbsent) {
  std::string text;
  // A text that is empty or "<NULL>" counts as absent here too. The result is 0 only when the name
  // could not be copied.
  if (QuotedText(scan, &text)) return def->SetName(text.c_str());
  return emptyWhenAbsent ? def->SetName("") : 1;
}

// --- Record headers. Each returns 0 only when out of memory, and kNoRecord when the ID
// cannot be read: what follows is then read as keywords of the previous record. ---

constexpr int kNoRecord = 2;

// The values after the name may continue on the following lines.
int ParseCreatureHeader(LoadState& st, CLineCursor& scan) {
  Number id;
  // Number, unlike the NumberOnLine of the other headers, may go on to a later line for the ID.
  // The name after it must stand on the same line as the ID.
  if (!scan.Number(&id)) return kNoRecord;
  auto* def = new (std::nothrow) CGCreatureDef;
  if (!def) return 0;
  def->id = U16(id);
  int ok = ReadHeaderName(scan, def, true);
  Number n;
  std::string word;
  // The lambda gives the row of values one early way out: the first missing value returns, the
  // later fields keep their defaults, and StoreRecord below still runs.
  [&] {
    if (!scan.Number(&n)) return;
    def->tile = U16(n);
    if (!scan.Number(&n)) return;
    def->kind = U16(n);
    if (!NextWord(scan, &word)) return;
    def->terrain = static_cast<std::uint16_t>(ParseTerrainWord(word.c_str()));
    if (!NextWord(scan, &word)) return;
    def->aiMode = static_cast<std::uint8_t>(ParseAIMode(word.c_str()));
    // The order of this array is the order in the data file: hp, ac, ab, then the three dice
    // numbers. Moving an entry changes how existing files are read.
    std::uint16_t* fields[] = {&def->hp, &def->ac, &def->ab, &def->dice[0], &def->dice[1], &def->dice[2]};
    for (std::uint16_t* field : fields) {
      if (!scan.Number(&n)) return;
      *field = U16(n);
    }
    if (!scan.Number(&n)) return;
    def->xp = S32(n);
    if (!scan.Number(&n)) return;
    def->treasure = U16(n);
  }();
  // Called even when the name ran out of memory, so that the record is handed over, stored or
  // freed, before the returned 0 makes LoadSection free the list. The other headers do the same.
  StoreRecord(st, def, def->id);
  return ok;
}

int ParseNPCHeader(LoadState& st, CLineCursor& scan) {
  Number id;
  if (!scan.NumberOnLine(&id)) return kNoRecord;
  auto* def = new (std::nothrow) CGNPCDef;
  if (!def) return 0;
  def->id = U16(id);
  int ok = ReadHeaderName(scan, def, false);
  std::string word;
  Number n;
  // The values depend on each other from left to right: without the AI word no store is read, and
  // without the store number no conversation.
  if (LineWord(scan, &word)) {
    def->aiMode = static_cast<std::uint8_t>(ParseAIMode(word.c_str()));
    if (scan.NumberOnLine(&n)) {
      def->store = U16(n);
      // After a failed name no second copy is tried, and the failure is kept in ok.
      ok = ok && ReadOwnedText(scan, &def->conversation);
    }
  }
  StoreRecord(st, def, def->id);
  return ok;
}

int ParseLocationHeader(LoadState& st, CLineCursor& scan) {
  Number id;
  if (!scan.NumberOnLine(&id)) return kNoRecord;
  auto* def = new (std::nothrow) CGLocationDef;
  if (!def) return 0;
  def->id = U16(id);
  int ok = ReadHeaderName(scan, def, true);
  Number n;
  std::string word;
  // The nesting stops at the first missing value. L: 3 "Cave" 40 sets the tile to 40 and leaves
  // kind, entryType and headerNumber at their defaults.
  if (scan.NumberOnLine(&n)) {
    def->tile = U16(n);
    if (LineWord(scan, &word)) {
      def->kind = static_cast<std::uint16_t>(ParseLocKind(word.c_str()));
      if (LineWord(scan, &word)) {
        def->entryType = static_cast<std::uint8_t>(ParseLocEntryType(word.c_str()));
        if (scan.NumberOnLine(&n)) def->headerNumber = U8(n);
      }
    }
  }
  StoreRecord(st, def, def->id);
  return ok;
}

// The first two numbers after a vehicle's name, in file order: tile, then kind.
constexpr NumberField<CGVehicleDef> kVehicleNumbers[] = {U16Field<CGVehicleDef, &CGVehicleDef::tile>,
                                                         U16Field<CGVehicleDef, &CGVehicleDef::kind>};

int ParseVehicleHeader(LoadState& st, CLineCursor& scan) {
  Number id;
  if (!scan.NumberOnLine(&id)) return kNoRecord;
  auto* def = new (std::nothrow) CGVehicleDef;
  if (!def) return 0;
  def->id = U16(id);
  int ok = ReadHeaderName(scan, def, true);
  Number n;
  std::string word;
  [&] {
    if (!LineFields(scan, *def, kVehicleNumbers)) return;
    if (!LineWord(scan, &word)) return;
    def->terrain = static_cast<std::uint16_t>(ParseTerrainWord(word.c_str()));
    if (!LineWord(scan, &word)) return;
    std::size_t used = 0;
    const float speed = ParseFileFloat(word.c_str(), &used);
    // A word that does not start with a number leaves the default speed, and the weapon after it
    // is not read either.
    if (used == 0) return;
    def->speed = speed;
    if (scan.NumberOnLine(&n)) def->weapon = U16(n);
  }();
  StoreRecord(st, def, def->id);
  return ok;
}

int ParseItemHeader(LoadState& st, CLineCursor& scan) {
  Number id;
  if (!scan.NumberOnLine(&id)) return kNoRecord;
  auto* def = new (std::nothrow) CGItemDef;
  if (!def) return 0;
  def->id = U16(id);
  int ok = ReadHeaderName(scan, def, true);
  Number n;
  std::string word;
  if (scan.NumberOnLine(&n)) {
    def->tile = U16(n);
    if (LineWord(scan, &word)) {
      def->kind = static_cast<std::uint16_t>(ParseItemType(word.c_str()));
      // An interactive container starts out as not gettable, whatever the default flags say. IGet
      // keeps the same rule when a GET: line follows.
      if (def->kind == kItemIContainer) def->itemFlags &= static_cast<std::uint8_t>(~kItemCanGet);
      // One word: the number, and an "m" right after it for thousandths.
      std::size_t used = 0;
      // The comma expression sets n and used before used is tested. A word without a number leaves
      // the weight at its default.
      if (LineWord(scan, &word) && (n = WordNumber(word, &used), used > 0)) {
        // Weights are kept in thousandths: 5 becomes 5000 and 250m stays 250. The number is cut to
        // 16 bits first, so the product is at most 65,535,000 and fits in 32 bits.
        std::uint32_t units = U16(n);
        def->weight = used < word.size() && word[used] == 'm' ? units : units * 1000u;
      }
    }
  }
  StoreRecord(st, def, def->id);
  return ok;
}

// --- Keyword tables. A handler returns 0 to end the load. ---

using Handler = int (*)(LoadState&, CLineCursor&);

// What ApplyKeyword checks before it calls a handler, so that handlers can use their record,
// power, offer or spell without a null test. The OrAbort kinds end the load only when nothing of
// that sort has been seen in the section; one that was seen and then dropped makes the keyword be
// skipped.
enum class Needs : std::uint8_t {
  kRecord,            // the last record; ignored before the first
  kRecordOrAbort,     // the last record; before the first record the load ends
  kPower,             // the last power of the section; ignored before the first
  kPowerOrAbort,      // the last power; before the first power the load ends
  kOffer,             // the last offer of the section
  kSpell,             // the last spell of the section
};

// A keyword of a kind: the record it needs beside the handler (the rule lookup needs only
// the word).
struct DefRule {
  // The colon belongs to the word: RANGE: is a keyword with values, FEARLESS one without.
  const char* word;
  Needs needs;
  // ApplyKeyword also compares this pointer with CPower, ISpell and NOffer, so a rule that makes
  // such a part has to name that function directly.
  Handler apply;
};

// Reads up to count numbers of the line into fields; stops at the first missing one.
template <typename T, std::size_t N>
void LineNumbers(CLineCursor& scan, T* (&fields)[N]) {
  Number n;
  for (T* field : fields) {
    // The fields already read keep their new values and the rest stay as they were. All fields of
    // one call share the type T, and larger numbers wrap to it.
    if (!scan.NumberOnLine(&n)) return;
    *field = static_cast<T>(n.bits);
  }
}

std::uint16_t LineColor(CLineCursor& scan) {
  std::string word;
  // Without a word the result is 0, so RANGEFX: alone resets the colour instead of keeping the old
  // one.
  return LineWord(scan, &word) ? static_cast<std::uint16_t>(ParseColor(word.c_str())) : 0;
}

template <typename T>
void NextNumber(CLineCursor& scan, T* field) {
  // The number may stand on a later line; LoadSection then skips the rest of whatever line the
  // reading ended on. A missing number leaves the field unchanged.
  Number n;
  if (scan.Number(&n)) *field = static_cast<T>(n.bits);
}

template <typename T>
void LineNumber(CLineCursor& scan, T* field) {
  // Stays on the keyword's own line, so a value left out does not take a number from the next
  // line.
  Number n;
  if (scan.NumberOnLine(&n)) *field = static_cast<T>(n.bits);
}

// These casts are unchecked. They hold because a section uses the rules of its own kind alone, and
// ApplyKeyword calls record handlers only while current is set.
CGCreatureDef* Creature(LoadState& st) { return static_cast<CGCreatureDef*>(st.current); }
CGNPCDef* NPC(LoadState& st) { return static_cast<CGNPCDef*>(st.current); }
CGLocationDef* Location(LoadState& st) { return static_cast<CGLocationDef*>(st.current); }
CGVehicleDef* Vehicle(LoadState& st) { return static_cast<CGVehicleDef*>(st.current); }
CGItemDef* Item(LoadState& st) { return static_cast<CGItemDef*>(st.current); }
// The pointer was stored as void* from the derived record, so this works only while CGObjDef lies
// at the very start of each definition type. A second base in front of it, or a virtual function
// added to a derived type, would break it.
CGObjDef* Head(LoadState& st) { return static_cast<CGObjDef*>(st.current); }

// The 0 for running out of memory goes through ApplyKeyword to LoadSection and ends the load, as
// with the other text handlers.
int ApplyLook(LoadState& st, CLineCursor& scan) { return ReadOwnedText(scan, &Head(st)->look); }
int ApplyVTile(LoadState& st, CLineCursor& scan) {
  NextNumber(scan, &Head(st)->vtile);
  return 1;
}

// Creatures.

int CSaves(LoadState& st, CLineCursor& scan) {
  // SAVES: 1 2 sets the first two saves and leaves the third as it was.
  std::int16_t* f[] = {&Creature(st)->saves[0], &Creature(st)->saves[1], &Creature(st)->saves[2]};
  LineNumbers(scan, f);
  return 1;
}
int CRange(LoadState& st, CLineCursor& scan) { NextNumber(scan, &Creature(st)->range); return 1; }
int CRangeFx(LoadState& st, CLineCursor& scan) { Creature(st)->rangeColor = LineColor(scan); return 1; }
int CAttackDelay(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->attackDelay); return 1; }
int CFearless(LoadState& st, CLineCursor&) { Creature(st)->combatFlags |= kCombatFearless; return 1; }
int CZoomRanged(LoadState& st, CLineCursor&) { Creature(st)->combatFlags |= kCombatZoomRanged; return 1; }
int CDefender(LoadState& st, CLineCursor&) { Creature(st)->combatFlags |= kCombatDefender; return 1; }
int CBoard(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&Creature(st)->board[0], &Creature(st)->board[1]};
  LineNumbers(scan, f);
  // The flag is set even when the line gives no numbers.
  Creature(st)->boardFlags |= kBoardable;
  return 1;
}
int CVehicle(LoadState& st, CLineCursor& scan) {
  // The same field as the first BOARD: number, so the later line wins; the flag bits of both lines
  // stay set.
  LineNumber(scan, &Creature(st)->board[0]);
  Creature(st)->boardFlags |= kBoardVehicle;
  return 1;
}
int CWind(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->wind); return 1; }
int CEGroup(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->egroup); return 1; }
int CEGTreasure(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->egTreasure); return 1; }
// Stores 0 when the line has no number, unlike the LineNumber handlers around it.
int CAREffect(LoadState& st, CLineCursor& scan) { Creature(st)->arEffect = U16(LeadingInt(scan)); return 1; }
int CEPower(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->powerEffect); return 1; }
int CResistance(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->resistance); return 1; }
int CKillScript(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->killScript); return 1; }
int CRefId(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Creature(st)->refId); return 1; }
int CType(LoadState& st, CLineCursor& scan) {
  // A TYPE: line with nothing after it ends the load of the whole section, not just of this
  // creature. PLEVEL: does the same.
  if (scan.LineAtEnd()) return 0;
  std::uint8_t* f[] = {&Creature(st)->type[0], &Creature(st)->type[1]};
  LineNumbers(scan, f);
  return 1;
}
int CPLevel(LoadState& st, CLineCursor& scan) {
  if (scan.LineAtEnd()) return 0;
  LineNumber(scan, &Creature(st)->powerLevel);
  return 1;
}
int CMoveEffect(LoadState& st, CLineCursor&) { Creature(st)->moveFlags |= kMoveEffect; return 1; }
int CBoardTile(LoadState& st, CLineCursor&) { Creature(st)->boardFlags |= kBoardTile; return 1; }

int CPower(LoadState& st, CLineCursor& scan) {
  auto* power = new (std::nothrow) CGPower;
  // The new power is not attached yet, so a failure frees it here and the creature keeps its old
  // one. Deleting nullptr does nothing, which covers the failed new.
  if (!power || !ReadOwnedText(scan, &power->name)) {
    delete power;
    return 0;
  }
  std::string word;
  if (LineWord(scan, &word)) {
    power->kind = static_cast<std::uint16_t>(ParsePowerKind(word.c_str()));
    Number n;
    if (scan.NumberOnLine(&n)) {
      power->chance = U8(n);
      // On this line fx[1] comes before fx[0]; POWER-FX: gives them the other way round. Both
      // orders are part of the file format.
      std::uint16_t* f[] = {&power->range, &power->duration, &power->resItem, &power->fx[1], &power->fx[0]};
      LineNumbers(scan, f);
    }
  }
  CGCreatureDef* def = Creature(st);
  // A second POWER: for the same creature replaces the first. lastPower must be moved along with
  // it, or the POWER- handlers would write into the freed power.
  delete def->power;
  def->power = power;
  st.lastPower = power;
  st.sawPower = true;
  return 1;
}
int PCheckLos(LoadState& st, CLineCursor&) { st.lastPower->checkLos = 1; return 1; }
int PIdRange(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&st.lastPower->param[0], &st.lastPower->param[1]};
  LineNumbers(scan, f);
  // A reversed range shrinks to its second number: 7 3 becomes 3 to 3. PIdRanges treats the same
  // case differently and keeps the first number.
  if (st.lastPower->param[1] < st.lastPower->param[0]) st.lastPower->param[0] = st.lastPower->param[1];
  return 1;
}
// "POWER-IDRANGES: count ; low-high low ..." with one word per range.
int PIdRanges(LoadState& st, CLineCursor& scan) {
  std::string head;
  // POWER-IDRANGES: 2 ; 5-9 12 gives the head "2" and then the words 5-9 and 12, stored as the
  // pairs 5,9 and 12,12. Without the semicolon no ranges are read.
  bool semicolon = scan.SegmentOnLine(';', &head);
  Number raw = LeadingNumber(head.c_str());
  // The count is checked at its full size, because cut to 16 bits a count of 65537 would pass as
  // 1.
  const std::int64_t count = raw.Saturated();
  if (count < 1 || count > kMaxPowerIdRanges) {
    PrintMessage("ERROR (LoadCreateDefs): POWER-IDRANGES count out of range (1-%d)", kMaxPowerIdRanges);
    // A bad count costs just this line: the power keeps the ranges it had and the load goes on.
    return 1;
  }
  // Two numbers per range. The count check above and read < count in the loop keep the writes
  // inside the array.
  std::uint16_t pairs[2 * kMaxPowerIdRanges];
  int read = 0;
  std::string word;
  while (semicolon && read < count && LineWord(scan, &word)) {
    std::size_t lowDigits = 0;
    std::uint16_t low = U16(WordNumber(word, &lowDigits));
    // A range starting at 0, or a word that is no number, ends the list; the ranges before it are
    // kept.
    if (low == 0) break;
    std::uint16_t high = low;
    if (lowDigits < word.size() && word[lowDigits] == '-') {
      std::size_t highDigits = 0;
      Number h = WordNumber(word.substr(lowDigits + 1), &highDigits);
      // A dash with no number after it, as in 5-, leaves high equal to low.
      if (highDigits > 0) high = U16(h);
    }
    // A reversed range keeps its low end: 9-4 becomes 9 to 9.
    if (high < low) high = low;
    pairs[2 * read] = low;
    pairs[2 * read + 1] = high;
    ++read;
  }
  // Sized by the ranges really read, not by the count announced: a count of 3 followed by one
  // range makes room for one. With none read, the copy below is skipped.
  if (!st.lastPower->InitIdRanges(read)) return 0;
  if (read > 0) std::memcpy(st.lastPower->idRanges, pairs, sizeof(std::uint16_t) * 2 * read);
  return 1;
}
int PSave(LoadState& st, CLineCursor& scan) { LineNumber(scan, &st.lastPower->save); return 1; }
int PDamage(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&st.lastPower->dice[0], &st.lastPower->dice[1], &st.lastPower->dice[2]};
  LineNumbers(scan, f);
  return 1;
}
int PResItem(LoadState& st, CLineCursor& scan) {
  // Overwrites the resItem that the POWER: line may already have given; the count after it can be
  // negative.
  LineNumber(scan, &st.lastPower->resItem);
  Number n;
  if (scan.NumberOnLine(&n)) st.lastPower->resItemCount = S16(n);
  return 1;
}
int PRid(LoadState& st, CLineCursor& scan) { LineNumber(scan, &st.lastPower->rid); return 1; }
int PFx(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&st.lastPower->fx[0], &st.lastPower->fx[1]};
  LineNumbers(scan, f);
  return 1;
}
int PRangeFx(LoadState& st, CLineCursor& scan) { LineNumber(scan, &st.lastPower->rangeColor); return 1; }
int PRiFx(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&st.lastPower->rifx[0], &st.lastPower->rifx[1]};
  LineNumbers(scan, f);
  return 1;
}

// The Needs column decides what a misplaced line does: SAVES: before the first C: is skipped,
// while TYPE: there ends the load. POWER: must come before the POWER- keywords, most of which end
// the load when the section has had no power yet.
constexpr DefRule kCreatureRules[] = {
    {"SAVES:", Needs::kRecord, CSaves},
    {"RANGE:", Needs::kRecord, CRange},
    {"RANGEFX:", Needs::kRecord, CRangeFx},
    {"ATTACKDELAY:", Needs::kRecord, CAttackDelay},
    {"LOOK:", Needs::kRecord, ApplyLook},
    {"VTILE:", Needs::kRecord, ApplyVTile},
    {"FEARLESS", Needs::kRecord, CFearless},
    {"ZOOMRANGED", Needs::kRecord, CZoomRanged},
    {"BOARD:", Needs::kRecord, CBoard},
    {"VEHICLE:", Needs::kRecord, CVehicle},
    {"WIND:", Needs::kRecord, CWind},
    {"EGROUP:", Needs::kRecord, CEGroup},
    {"EGTREASURE:", Needs::kRecord, CEGTreasure},
    {"DEFENDER", Needs::kRecord, CDefender},
    {"AREFFECT:", Needs::kRecord, CAREffect},
    {"POWER:", Needs::kRecord, CPower},
    {"POWER-CHECKLOS", Needs::kPowerOrAbort, PCheckLos},
    {"POWER-IDRANGE:", Needs::kPower, PIdRange},
    {"POWER-IDRANGES:", Needs::kPower, PIdRanges},
    {"POWER-SAVE:", Needs::kPowerOrAbort, PSave},
    {"POWER-DAMAGE:", Needs::kPowerOrAbort, PDamage},
    {"POWER-RESITEM:", Needs::kPowerOrAbort, PResItem},
    {"POWER-RID:", Needs::kPowerOrAbort, PRid},
    {"POWER-FX:", Needs::kPowerOrAbort, PFx},
    {"POWER-RANGEFX:", Needs::kPowerOrAbort, PRangeFx},
    {"POWER-RIFX:", Needs::kPowerOrAbort, PRiFx},
    {"EPOWER:", Needs::kRecordOrAbort, CEPower},
    {"RESISTANCE:", Needs::kRecordOrAbort, CResistance},
    {"KILLSCRIPT:", Needs::kRecord, CKillScript},
    {"REFID:", Needs::kRecord, CRefId},
    {"TYPE:", Needs::kRecordOrAbort, CType},
    {"PLEVEL:", Needs::kRecordOrAbort, CPLevel},
    {"MOVEEFFECT", Needs::kRecordOrAbort, CMoveEffect},
    {"BOARDTILE", Needs::kRecordOrAbort, CBoardTile},
};

// NPCs.

constexpr NumberField<CGNPCOffer> kOfferNumbers[] = {
    U16Field<CGNPCOffer, &CGNPCOffer::id>, S32Field<CGNPCOffer, &CGNPCOffer::amount>,
    S32Field<CGNPCOffer, &CGNPCOffer::minGold>, U8Field<CGNPCOffer, &CGNPCOffer::chance>,
    U16Field<CGNPCOffer, &CGNPCOffer::requiredFlag>};
// The required flag, a 16-bit number, stands in the lot's quantity.
constexpr NumberField<CGNPCGive> kGiftNumbers[] = {
    U16Field<CGNPCGive, &CGNPCGive::id>, S32Field<CGNPCGive, &CGNPCGive::price>,
    U16Field<CGNPCGive, &CGNPCGive::doneFlag>, U16Field<CGNPCGive, &CGNPCGive::quantity>};

int NOffer(LoadState& st, CLineCursor& scan) {
  auto* offer = new (std::nothrow) CGNPCOffer;
  if (!offer) return 0;
  std::string word;
  int ok = 1;
  if (LineWord(scan, &word)) {
    offer->kind = static_cast<std::uint16_t>(ParseOfferKind(word.c_str()));
    // The two messages are read only when all five numbers are there. The numbers read before a
    // gap are kept.
    if (LineFields(scan, *offer, kOfferNumbers))
      ok = ReadOwnedText(scan, &offer->acceptMessage) && ReadOwnedText(scan, &offer->refuseMessage);
  }
  CGNPCDef* def = NPC(st);
  delete def->offer;
  // The offer is attached even when a message could not be copied, so the NPC owns it by the time
  // the 0 ends the load and the list is freed.
  def->offer = offer;
  st.lastOffer = offer;
  return ok;
}
// No null test is needed: the rule's kOffer lets this run only while there is a last offer.
int NOfferOnce(LoadState& st, CLineCursor& scan) { LineNumber(scan, &st.lastOffer->onceFlag); return 1; }
int NGive(LoadState& st, CLineCursor& scan) {
  auto* gift = new (std::nothrow) CGNPCGive;
  if (!gift) return 0;
  std::string word;
  int ok = 1;
  if (LineWord(scan, &word)) {
    gift->kind = static_cast<std::uint8_t>(ParseOfferKind(word.c_str()));
    if (LineFields(scan, *gift, kGiftNumbers)) ok = ReadOwnedText(scan, &gift->name) && ReadOwnedText(scan, &gift->message);
  }
  CGNPCDef* def = NPC(st);
  // No pointer to the gift is kept in the state, since no later keyword edits it; replacing it
  // therefore needs no other update.
  delete def->gift;
  def->gift = gift;
  return ok;
}
int NCConv(LoadState& st, CLineCursor& scan) { NextNumber(scan, &NPC(st)->conversationValue); return 1; }
int NAnchor(LoadState& st, CLineCursor& scan) { NextNumber(scan, &NPC(st)->anchor); return 1; }
int NNoCheckRep(LoadState& st, CLineCursor&) { NPC(st)->npcFlags |= kNPCNoCheckRep; return 1; }
int NCombatTalk(LoadState& st, CLineCursor&) { NPC(st)->npcFlags |= kNPCCombatTalk; return 1; }
int NNoCombat(LoadState& st, CLineCursor&) { NPC(st)->npcFlags |= kNPCNoCombat; return 1; }
int NHideName(LoadState& st, CLineCursor&) { NPC(st)->npcFlags |= kNPCHideName; return 1; }

// VTILE: has no rule for NPCs, so such a line is treated as an unknown keyword and changes
// nothing.
constexpr DefRule kNPCRules[] = {
    {"LOOK:", Needs::kRecord, ApplyLook},
    {"OFFER:", Needs::kRecord, NOffer},
    {"OFFERONCE:", Needs::kOffer, NOfferOnce},
    {"GIVE:", Needs::kRecord, NGive},
    {"CCONV:", Needs::kRecord, NCConv},
    {"ANCHOR:", Needs::kRecord, NAnchor},
    {"NOCHECKREP", Needs::kRecord, NNoCheckRep},
    {"COMBATTALK", Needs::kRecord, NCombatTalk},
    {"NOCOMBAT", Needs::kRecord, NNoCombat},
    {"HIDENAME", Needs::kRecord, NHideName},
};

// Locations.

int LEnter(LoadState& st, CLineCursor&) { Location(st)->locFlags |= kLocEnter; return 1; }
int LSound(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&Location(st)->sounds[0], &Location(st)->sounds[1]};
  LineNumbers(scan, f);
  return 1;
}
int LFx(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&Location(st)->fx[0], &Location(st)->fx[1]};
  LineNumbers(scan, f);
  return 1;
}
// A BMESSAGE: line without a text removes the message set before; AMESSAGE: works alike.
int LBMessage(LoadState& st, CLineCursor& scan) { return ReadOwnedText(scan, &Location(st)->beforeMessage); }
int LAMessage(LoadState& st, CLineCursor& scan) { return ReadOwnedText(scan, &Location(st)->afterMessage); }
int LVehicles(LoadState& st, CLineCursor&) { Location(st)->locFlags |= kLocVehicles; return 1; }
int LWait(LoadState& st, CLineCursor& scan) { NextNumber(scan, &Location(st)->wait); return 1; }
int LCBuffering(LoadState& st, CLineCursor&) { Location(st)->cellBuffering = 1; return 1; }
int LNoBaseTile(LoadState& st, CLineCursor&) { Location(st)->locFlags |= kLocNoBaseTile; return 1; }
int LAMessageDark(LoadState& st, CLineCursor&) { Location(st)->locFlags |= kLocAMessageDark; return 1; }

// Words without a colon take no values: their handlers ignore the cursor, and LoadSection drops
// the rest of the line. AMESSAGEDARK sets just a flag, while the text itself comes from AMESSAGE:.
constexpr DefRule kLocationRules[] = {
    {"ENTER", Needs::kRecord, LEnter},
    {"LOOK:", Needs::kRecord, ApplyLook},
    {"VTILE:", Needs::kRecord, ApplyVTile},
    {"LSOUND:", Needs::kRecord, LSound},
    {"LFX:", Needs::kRecord, LFx},
    {"BMESSAGE:", Needs::kRecord, LBMessage},
    {"AMESSAGE:", Needs::kRecord, LAMessage},
    {"VEHICLES", Needs::kRecord, LVehicles},
    {"WAIT:", Needs::kRecord, LWait},
    {"CBUFFERING", Needs::kRecord, LCBuffering},
    {"NOBASETILE", Needs::kRecord, LNoBaseTile},
    {"AMESSAGEDARK", Needs::kRecord, LAMessageDark},
};

// Vehicles.

int VLTerrain(LoadState& st, CLineCursor& scan) { NextNumber(scan, &Vehicle(st)->launchTerrain); return 1; }
int VSound(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&Vehicle(st)->sounds[0], &Vehicle(st)->sounds[1]};
  LineNumbers(scan, f);
  return 1;
}
int VItems(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&Vehicle(st)->items[0], &Vehicle(st)->items[1], &Vehicle(st)->items[2]};
  LineNumbers(scan, f);
  return 1;
}
int VItemDef(LoadState& st, CLineCursor& scan) {
  // ITEMDEF: and CARGOCAP: exclude each other, and the first non-zero one wins. After CARGOCAP:
  // 50, an ITEMDEF: 12 is reported and dropped, and the load goes on. A capacity of 0 does not
  // count as cargo.
  if (Vehicle(st)->cargoCapacity != 0) {
    PrintMessage("ERROR (LoadCreateDefs): A vehicle that holds cargo may not be portable");
    return 1;
  }
  LineNumber(scan, &Vehicle(st)->itemDef);
  return 1;
}
int VHP(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Vehicle(st)->hp); return 1; }
int VAC(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Vehicle(st)->ac); return 1; }
int VWind(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Vehicle(st)->wind); return 1; }
// One number here; the TYPE: of a creature fills two fields and ends the load when its line is
// empty.
int VType(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Vehicle(st)->vehicleClass); return 1; }
int VCargoCap(LoadState& st, CLineCursor& scan) {
  // The other half of the rule in VItemDef. Both tests are needed, because the two lines may come
  // in either order.
  if (Vehicle(st)->itemDef != 0) {
    PrintMessage("ERROR (LoadCreateDefs): A portable vehicle may not hold cargo");
    return 1;
  }
  LineNumber(scan, &Vehicle(st)->cargoCapacity);
  return 1;
}

// Every rule needs just a record, so a vehicle keyword standing too early is skipped and does not
// end the load.
constexpr DefRule kVehicleRules[] = {
    {"LOOK:", Needs::kRecord, ApplyLook},
    {"VTILE:", Needs::kRecord, ApplyVTile},
    {"VLTERRAIN:", Needs::kRecord, VLTerrain},
    {"VSOUND:", Needs::kRecord, VSound},
    {"ITEMS:", Needs::kRecord, VItems},
    {"ITEMDEF:", Needs::kRecord, VItemDef},
    {"HP:", Needs::kRecord, VHP},
    {"AC:", Needs::kRecord, VAC},
    {"WIND:", Needs::kRecord, VWind},
    {"TYPE:", Needs::kRecord, VType},
    {"CARGOCAP:", Needs::kRecord, VCargoCap},
};

// Items.

int ICore(LoadState& st, CLineCursor&) { Item(st)->itemFlags |= kItemCore; return 1; }
int IWeapon(LoadState& st, CLineCursor& scan) {
  CGItemDef* def = Item(st);
  // Sets a flag and leaves the item's kind alone, unlike SHIELD:, AMMO: and SPELL:, which replace
  // the kind given in the header.
  def->itemFlags |= kItemIsWeapon;
  // The file order: attack bonus field, three dice numbers, range, and then the delay read by the
  // call below.
  std::uint16_t* f[] = {&def->weaponAb, &def->weaponDice[0], &def->weaponDice[1], &def->weaponDice[2],
                        &def->weaponRange};
  LineNumbers(scan, f);
  LineNumber(scan, &def->weaponDelay);
  return 1;
}
int ITwoHanded(LoadState& st, CLineCursor&) { Item(st)->itemFlags |= kItemTwoHanded; return 1; }
int INDMult(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Item(st)->damageMult); return 1; }
// Takes a plain number, where a creature's RANGEFX: takes a colour word.
int IRangeFx(LoadState& st, CLineCursor& scan) { NextNumber(scan, &Item(st)->weaponRangeColor); return 1; }
int IArmor(LoadState& st, CLineCursor& scan) {
  Item(st)->itemFlags |= kItemIsArmor;
  LineNumber(scan, &Item(st)->armor);
  return 1;
}
int IShield(LoadState& st, CLineCursor& scan) {
  Item(st)->kind = kItemShield;
  // The same field as ARMOR: writes, so with both lines the later number holds.
  LineNumber(scan, &Item(st)->armor);
  return 1;
}
int IAmmo(LoadState& st, CLineCursor& scan) {
  Item(st)->kind = kItemAmmo;
  // The order of lines counts: AMMO: after WEAPON: takes the weapon flag away but leaves the
  // weapon numbers, and a WEAPON: line after AMMO: sets the flag again.
  Item(st)->itemFlags &= static_cast<std::uint8_t>(~kItemIsWeapon);
  LineNumber(scan, &Item(st)->ammoClass);
  return 1;
}
// Writes the same field as AMMO: but touches neither kind nor flags.
int IAmmoType(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Item(st)->ammoClass); return 1; }
int ISpell(LoadState& st, CLineCursor& scan) {
  auto* spell = new (std::nothrow) CGItemSpell;
  if (!spell) return 0;
  std::string word;
  if (LineWord(scan, &word)) {
    spell->kind = static_cast<std::uint16_t>(ParseSpellEffect(word.c_str()));
    // The value keeps the low 16 bits of its signed number.
    std::uint16_t* f[] = {&spell->sound, &spell->effectType, &spell->value, &spell->tile, &spell->vtile};
    LineNumbers(scan, f);
  }
  CGItemDef* def = Item(st);
  // The item becomes a spell item even when the line names no effect; the spell then keeps its
  // defaults.
  def->kind = kItemSpell;
  delete def->spell;
  def->spell = spell;
  // Moved to the new spell together with the delete above, so that SPM: does not reach the freed
  // one.
  st.lastSpell = spell;
  st.sawSpell = true;
  return 1;
}
int ISpm(LoadState& st, CLineCursor& scan) {
  CGItemSpell* spell = st.lastSpell;
  std::int16_t* f[] = {&spell->diceAdd, &spell->diceCount, &spell->diceSides};
  LineNumbers(scan, f);
  std::string word;
  // The word is looked for after the three numbers, and it must match exactly, dash included.
  if (LineWord(scan, &word) && word == "-PURE") spell->pure = 1;
  return 1;
}
int ISpPower(LoadState& st, CLineCursor& scan) {
  Number n = LeadingInt(scan);
  // Takes effect once the section has had a SPELL: line, be it this item's or an earlier one's. It
  // writes the item's power, the same field as POWER:, and a missing number stores 0.
  if (st.sawSpell) Item(st)->power = S16(n);
  return 1;
}
int IUseCharges(LoadState& st, CLineCursor& scan) { Item(st)->useCharges = U8(LeadingInt(scan)); return 1; }
int ICharges(LoadState& st, CLineCursor& scan) { Item(st)->charges = S16(LeadingInt(scan)); return 1; }
int ITreasure(LoadState& st, CLineCursor& scan) { NextNumber(scan, &Item(st)->treasure); return 1; }
int IEffect(LoadState& st, CLineCursor& scan) { NextNumber(scan, &Item(st)->effect); return 1; }
int ISound(LoadState& st, CLineCursor& scan) {
  std::uint16_t* f[] = {&Item(st)->sounds[0], &Item(st)->sounds[1]};
  LineNumbers(scan, f);
  return 1;
}
int IMessage(LoadState& st, CLineCursor& scan) { return ReadOwnedText(scan, &Item(st)->useMessage); }
int IRefId(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Item(st)->refId); return 1; }
int IVehicle(LoadState& st, CLineCursor& scan) {
  LineNumber(scan, &Item(st)->refId);
  // Set after the reference, which shares its field with REFID:. A MAX: line placed later still
  // overrides this 1.
  Item(st)->max = 1;
  return 1;
}
int IScript(LoadState& st, CLineCursor& scan) { Item(st)->useScript = S16(LeadingInt(scan)); return 1; }
int IGScript(LoadState& st, CLineCursor& scan) { Item(st)->getScript = S16(LeadingInt(scan)); return 1; }
int IGet(LoadState& st, CLineCursor& scan) {
  CGItemDef* def = Item(st);
  // GET: without a number reads as 0 and so clears the flag.
  if (S32(LeadingInt(scan)) != 0)
    def->itemFlags |= kItemCanGet;
  else
    def->itemFlags &= static_cast<std::uint8_t>(~kItemCanGet);
  // Tested against the kind as it stands at this line. The flag is reset with a message, and the
  // load goes on.
  if (def->kind == kItemIContainer && (def->itemFlags & kItemCanGet)) {
    PrintMessage("ERROR (LoadCreateDefs): GET must be 0 for an interactive container, resetting");
    def->itemFlags &= static_cast<std::uint8_t>(~kItemCanGet);
  }
  return 1;
}
int IMax(LoadState& st, CLineCursor& scan) {
  Number n;
  if (scan.NumberOnLine(&n)) Item(st)->max = U16(n);
  return 1;
}
int IPower(LoadState& st, CLineCursor& scan) { Item(st)->power = S16(LeadingInt(scan)); return 1; }
int ICapacity(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Item(st)->capacity); return 1; }
int ISecurity(LoadState& st, CLineCursor& scan) {
  std::string word;
  // Without a word the security stays as it was.
  if (LineWord(scan, &word)) Item(st)->security = static_cast<std::uint8_t>(ParseSecurity(word.c_str()));
  return 1;
}
int IType(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Item(st)->typeValue); return 1; }
int IBParam(LoadState& st, CLineCursor& scan) { LineNumber(scan, &Item(st)->param); return 1; }
int INoDark(LoadState& st, CLineCursor&) { Item(st)->itemFlags |= kItemNoDark; return 1; }
int IHidden(LoadState& st, CLineCursor&) { Item(st)->itemFlags |= kItemHidden; return 1; }
int ICoverUse(LoadState& st, CLineCursor&) { Item(st)->itemFlags2 |= kItemCoverUse; return 1; }
// "RES: [G]ID CHANCE v UCHARGES v REPITEM v"; a second RES: line keeps the first record.
int IRes(LoadState& st, CLineCursor& scan) {
  CGItemDef* def = Item(st);
  if (def->res) return 1;
  auto* res = new (std::nothrow) CGItemRes;
  if (!res) {
    // Unlike the other handlers, this one does not end the load when out of memory; the item is
    // kept without its res.
    PrintMessage("ERROR (LoadCreateDefs RES): Could not create object");
    return 1;
  }
  std::string word;
  if (LineWord(scan, &word)) {
    std::size_t start = 0;
    // G12 sets the group flag and the ID 12; 12 alone sets just the ID. LineWord gave a non-empty
    // word, so word[0] exists.
    if (word[0] == 'G') {
      res->flags |= kItemResGroup;
      start = 1;
    }
    res->id = U16(WordNumber(word.substr(start), nullptr));
  }
  while (LineWord(scan, &word)) {
    std::uint16_t* field = word == "CHANCE"     ? &res->chance
                           : word == "UCHARGES" ? &res->charges
                           : word == "REPITEM"  ? &res->repItem
                                                : nullptr;
    // Unknown words are passed over one at a time: in FOO 3 CHANCE 50 both FOO and 3 are skipped,
    // and the chance becomes 50.
    if (!field) continue;
    std::string value;
    // A keyword at the end of the line has no value, and its field keeps the default.
    if (!LineWord(scan, &value)) break;
    *field = U16(WordNumber(value, nullptr));
  }
  def->res = res;
  // Set together with the pointer, so the flag and res agree.
  def->itemFlags |= kItemOwnsRes;
  return 1;
}

// POWER: is a plain number here, not the power record of a creature. SPM: is the one keyword that
// needs a spell, so it belongs after SPELL:.
constexpr DefRule kItemRules[] = {
    {"LOOK:", Needs::kRecord, ApplyLook},
    {"CORE", Needs::kRecord, ICore},
    {"WEAPON:", Needs::kRecord, IWeapon},
    {"2H", Needs::kRecord, ITwoHanded},
    {"NDMULT:", Needs::kRecord, INDMult},
    {"RANGEFX:", Needs::kRecord, IRangeFx},
    {"ARMOR:", Needs::kRecord, IArmor},
    {"SHIELD:", Needs::kRecord, IShield},
    {"AMMO:", Needs::kRecord, IAmmo},
    {"AMMOTYPE:", Needs::kRecord, IAmmoType},
    {"SPELL:", Needs::kRecord, ISpell},
    {"SPM:", Needs::kSpell, ISpm},
    {"SPPOWER:", Needs::kRecord, ISpPower},
    {"VTILE:", Needs::kRecord, ApplyVTile},
    {"USECHARGES:", Needs::kRecord, IUseCharges},
    {"CHARGES:", Needs::kRecord, ICharges},
    {"TREASURE:", Needs::kRecord, ITreasure},
    {"EFFECT:", Needs::kRecord, IEffect},
    {"ISOUND:", Needs::kRecord, ISound},
    {"IMESSAGE:", Needs::kRecord, IMessage},
    {"REFID:", Needs::kRecord, IRefId},
    {"VEHICLE:", Needs::kRecord, IVehicle},
    {"ISCRIPT:", Needs::kRecord, IScript},
    {"GSCRIPT:", Needs::kRecord, IGScript},
    {"GET:", Needs::kRecord, IGet},
    {"MAX:", Needs::kRecord, IMax},
    {"POWER:", Needs::kRecord, IPower},
    {"CAPACITY:", Needs::kRecord, ICapacity},
    {"SECURITY:", Needs::kRecord, ISecurity},
    {"TYPE:", Needs::kRecord, IType},
    {"BPARAM:", Needs::kRecord, IBParam},
    {"NODARK", Needs::kRecord, INoDark},
    {"HIDDEN", Needs::kRecord, IHidden},
    {"COVERUSE", Needs::kRecord, ICoverUse},
    {"RES:", Needs::kRecord, IRes},
};

// A new empty list of the kind's records, as the typed view its owners free it as.
template <typename T>
CVPList* MakeDefList() {
  // The list is handed on as CVPList*, but FreeDefList casts it back to the typed list, so the T
  // chosen in kKinds must match the type used for that letter there.
  return new (std::nothrow) CVPListOf<T>;
}

// What LoadSection needs to know about a kind. A new kind needs a row in kKinds and also its cases
// in DeleteRecord, KindName and FreeDefList, and in ForgetOwned if the state remembers one of its
// parts.
struct KindTable {
  char kind;
  const char* header;
  CVPList* (*makeList)();
  Handler parseHeader;
  const DefRule* rules;
  std::size_t ruleCount;
};

// Taking the array by reference keeps its length in the type, so the count in kKinds follows when
// a rule is added.
template <std::size_t N>
constexpr std::size_t Count(const DefRule (&)[N]) {
  return N;
}

constexpr KindTable kKinds[] = {
    {'C', "C:", MakeDefList<CGCreatureDef>, ParseCreatureHeader, kCreatureRules, Count(kCreatureRules)},
    {'N', "N:", MakeDefList<CGNPCDef>, ParseNPCHeader, kNPCRules, Count(kNPCRules)},
    {'L', "L:", MakeDefList<CGLocationDef>, ParseLocationHeader, kLocationRules, Count(kLocationRules)},
    {'V', "V:", MakeDefList<CGVehicleDef>, ParseVehicleHeader, kVehicleRules, Count(kVehicleRules)},
    {'I', "I:", MakeDefList<CGItemDef>, ParseItemHeader, kItemRules, Count(kItemRules)},
};

const KindTable* FindKind(char kind) {
  for (const KindTable& table : kKinds)
    if (table.kind == kind) return &table;
  // An unknown letter makes LoadCreateDefsFile return 0 before it opens the file.
  return nullptr;
}

// 1 to read on, 0 to end the load. A keyword whose record is missing is skipped, except
// where that ends the load.
int ApplyKeyword(LoadState& st, const DefRule& rule, CLineCursor& scan) {
  switch (rule.needs) {
    case Needs::kRecord:
      if (st.current) return rule.apply(st, scan);
      // The record was dropped: what it would have made still counts as made, and the
      // keywords that edit it go nowhere.
      if (st.sawRecord) {
        // Example: after a refused C: 0, its POWER: line sets sawPower and clears lastPower, so a
        // POWER-SAVE: that follows is skipped. Otherwise it would change an earlier creature's
        // power, or end the load when there was none.
        if (rule.apply == CPower) {
          st.sawPower = true;
          st.lastPower = nullptr;
        } else if (rule.apply == ISpell) {
          st.sawSpell = true;
          st.lastSpell = nullptr;
        } else if (rule.apply == NOffer) {
          st.lastOffer = nullptr;
        }
      }
      return 1;
    case Needs::kRecordOrAbort:
      // The 0 makes LoadSection free the whole list, so one such keyword ahead of the first header
      // loses the section.
      if (!st.sawRecord) return 0;
      return st.current ? rule.apply(st, scan) : 1;
    case Needs::kPower:
      return st.lastPower ? rule.apply(st, scan) : 1;
    case Needs::kPowerOrAbort:
      // sawPower set with no lastPower means that the power was dropped or freed with its record;
      // the keyword is then skipped.
      if (!st.sawPower) return 0;
      return st.lastPower ? rule.apply(st, scan) : 1;
    case Needs::kOffer:
      return st.lastOffer ? rule.apply(st, scan) : 1;
    case Needs::kSpell:
      return st.lastSpell ? rule.apply(st, scan) : 1;
  }
  return 1;
}

// Line breaks counted up to an offset, so that the next count goes on from there.
struct LineCount {
  // at is an offset into the section's text, and lines is the number of line breaks before it.
  std::size_t at = 0;
  int lines = 0;
};

// The lines of the section before the token at offset at: the token's line counted from the
// label's. With a count, from where it stands when at lies behind it.
int LinesBefore(const CLineCursor& scan, std::size_t at, LineCount* count = nullptr) {
  // Starting over from 0 when the count is already past the offset keeps the result right for any
  // order of calls. Tokens asked for in rising order cost one pass over the text in all.
  LineCount start = count && count->at <= at ? *count : LineCount();
  start.lines += static_cast<int>(std::count(scan.Text() + start.at, scan.Text() + at, '\n'));
  start.at = at;
  if (count) *count = start;
  return start.lines;
}

// The section after its "xLIST:" label. 1 with the list, 0 with none.
// path and labelLine name the lines of warnings.
int LoadSection(CVPList** out, const KindTable& table, CLineCursor& scan, std::size_t* tokenAt, const char* path,
                int labelLine) {
  Number capacity;
  if (!scan.Number(&capacity)) return 0;
  // Checked before the cast to int below. A size of 0 is allowed, but then StoreRecord refuses
  // every ID.
  if (!capacity.InRange(0, kMaxFileListSize)) {
    PrintMessage("ERROR (LoadCreateDefs): %c list size out of range (0-%d)", table.kind, kMaxFileListSize);
    return 0;
  }
  CVPList* list = table.makeList();
  if (!list || !list->Init(static_cast<int>(capacity.value))) {
    FreeDefList(list, table.kind);
    return 0;
  }
  LoadState st;
  st.kind = table.kind;
  st.list = list;
  bool inBlock = false;
  LineCount counted;
  for (;;) {
    // Blanks are skipped before the position is taken, so that the offset points at the token
    // itself. Otherwise line breaks ahead of the token would be missing from the reported line.
    scan.SkipBlanks();
    *tokenAt = static_cast<std::size_t>(scan.Position() - scan.Text());
    const std::string token = scan.Word();
    // The end of the text closes the section just as END does, and the records read so far are
    // kept.
    if (token.empty()) break;
    int go = 1;
    if (inBlock) {
      if (token == "*/") inBlock = false;
    } else if (token[0] == '#') {
    } else if (token == "/*") {
      inBlock = true;
    } else if (token == "END") {
      break;
    } else if (token == table.header) {
      go = table.parseHeader(st, scan);
      // Goes round NextLine, so the word after the header word on the same line is looked up as a
      // keyword next.
      if (go == kNoRecord) continue;
    } else {
      // An unknown keyword is reported when the label's line is known, and its line is skipped; it
      // does not end the load.
      if (const DefRule* rule = FindKeywordRule(token.c_str(), table.rules, table.ruleCount))
        go = ApplyKeyword(st, *rule, scan);
      else if (labelLine > 0)
        ReportUnknownKeyword("LoadCreateDefs", path, labelLine + LinesBefore(scan, *tokenAt, &counted), token.c_str());
    }
    // All or nothing: the records already read are freed with the list, and *out is left as the
    // caller set it.
    if (!go) {
      FreeDefList(list, table.kind);
      return 0;
    }
    // Whatever the handler did not read on its line is dropped here, so surplus values do no harm.
    // After a creature header that spans lines, this is the rest of its last line.
    scan.NextLine();
  }
  *out = list;
  return 1;
}

}  // namespace

int LoadCreateDefsFile(CVPList** out, char kind, const char* path) {
  // Cleared first, so each failure below leaves the caller with nullptr.
  if (out) *out = nullptr;
  const KindTable* table = FindKind(kind);
  if (!out || !table) return 0;
  DebugMessage("Loading %c definitions", kind);
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) {
    if (!ReportUnreadableFile("LoadCreateDefs", path))
      PrintMessage("WARNING (loading defs %c): Could not open file: %s", kind, ShownPath(path).c_str());
    return 0;
  }
  // For kind C this is the text CLIST: with its terminator.
  const char label[] = {kind, 'L', 'I', 'S', 'T', ':', 0};
  if (!FindLabel(file.get(), label)) return 0;
  // Has to be taken before the rest is read, because the reading moves the file position on to the
  // end.
  const int labelLine = LineAtPosition(file.get(), std::ftell(file.get()));
  std::string rest;
  // Everything after the label is read, later sections too; LoadSection stops at END and leaves
  // those alone.
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) rest.append(chunk, n);
  // The parsing works on the text in memory, so the file can be closed before it starts.
  file.reset();
  CLineCursor scan(std::move(rest));
  std::size_t tokenAt = 0;
  if (LoadSection(out, *table, scan, &tokenAt, path, labelLine)) return 1;
  ReportFileNotLoaded("LoadCreateDefs", path, labelLine > 0 ? labelLine + LinesBefore(scan, tokenAt) : 0);
  return 0;
}

int LoadCreateDefs(CVPList** out, char kind, int dataSet) {
  return LoadCreateDefsFile(out, kind, DataSetFile(dataSet, "objdefs.dat").c_str());
}

// The loader made each kind's list as the view of its records.
void FreeDefList(CVPList* list, char kind) {
  // kind must be the letter the list was made with, as the casts are unchecked. An unknown letter
  // frees nothing.
  switch (kind) {
    case 'C': FreeCreatureDefList(static_cast<CCreatureDefList*>(list)); break;
    case 'N': FreeNPCDefList(static_cast<CNPCDefList*>(list)); break;
    case 'L': FreeLocationDefList(static_cast<CLocationDefList*>(list)); break;
    case 'V': FreeVehicleDefList(static_cast<CVehicleDefList*>(list)); break;
    case 'I': FreeItemDefList(static_cast<CItemDefList*>(list)); break;
    default: break;
  }
}
