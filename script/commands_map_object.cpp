// Map-object commands: the creatures, vehicles, locations and items of the current map made,
// shown, hidden, deleted, moved, tested and picked up.
#include <cstdint>
#include <iterator>
#include <new>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/location.h"
#include "data/treasure_ex.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/number_utils.h"
#include "game/game.h"
#include "game/qmap.h"
#include "game/script_context_scope.h"
#include "script/map_object_move.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

// KindWord finds a word by position, so the kinds must count up from 1 in the order of this table.
constexpr ScriptWordEntry kKindWords[] = {
    {"Creature", kQMapCreature}, {"Vehicle", kQMapVehicle}, {"Location", kQMapLocation}, {"Item", kQMapItem}};
constexpr ScriptWordTable kKinds = WordTable(kKindWords, "Invalid type \"%s\"");

// The kind must be one of the four listed; 0 would read in front of the table.
const char* KindWord(int kind) { return kKindWords[kind - 1].word; }

// The head of a listed object of a kind: where it stands and whether it is hidden.
struct ObjectHead {
  // Null means nothing is listed at the index, and the other fields then keep their defaults.
  void* object = nullptr;
  std::uint8_t* state = nullptr;
  std::int16_t x = -1;
  std::int16_t y = -1;
};

// A list that does not exist and an empty position give the same empty head, so callers test only
// the object.
template <class T>
ObjectHead HeadIn(CVPListOf<T>* list, int index) {
  T* object = list ? list->At(index) : nullptr;
  if (!object) return {};
  return {object, &object->state, object->x, object->y};
}

// Anything but the three named kinds is looked up among the items, as in ListCapacity and
// SetPosition.
ObjectHead HeadOf(CGame& game, int kind, int index) {
  CGameMapState& world = game.world;
  switch (kind) {
    case kQMapCreature:
      return HeadIn(world.creatures.get(), index);
    case kQMapVehicle:
      return HeadIn(world.vehicles.get(), index);
    case kQMapLocation:
      return HeadIn(world.locations.get(), index);
    default:
      return HeadIn(world.items.get(), index);
  }
}

int ListCapacity(const CGame& game, int kind) {
  const CGameMapState& world = game.world;
  // The casts give the branches one common pointer type, which the conditional operator needs
  // since the lists are of different classes.
  const CVPList* list = kind == kQMapCreature  ? static_cast<const CVPList*>(world.creatures.get())
                        : kind == kQMapVehicle ? static_cast<const CVPList*>(world.vehicles.get())
                        : kind == kQMapLocation ? static_cast<const CVPList*>(world.locations.get())
                                                : static_cast<const CVPList*>(world.items.get());
  // A list that does not exist has no room, so an index of 1 or more already lies past its end.
  return list ? list->capacity : 0;
}

// The lists are used without a null test: MoveMapObj has already had an object from the same list
// and index through HeadOf.
void SetPosition(CGame& game, int kind, int index, int x, int y) {
  // A generic lambda, because the four classes each have their own x and y. Coordinates are stored
  // in 16 bits.
  const auto set = [x, y](auto* object) {
    if (!object) return;
    object->x = static_cast<std::int16_t>(x);
    object->y = static_cast<std::int16_t>(y);
  };
  CGameMapState& world = game.world;
  switch (kind) {
    case kQMapCreature:
      return set(world.creatures->At(index));
    case kQMapVehicle:
      return set(world.vehicles->At(index));
    case kQMapLocation:
      return set(world.locations->At(index));
    default:
      return set(world.items->At(index));
  }
}

// Compares addresses without looking into the item, because ProbeRunScript asks about an item its
// script may have deleted. Positions count from 1 up to and including the capacity.
bool ItemListed(const CGame& game, const CGItem* item) {
  const CItemList* items = game.world.items.get();
  for (int pos = 1; items && item && pos <= items->capacity; ++pos)
    if (items->At(pos) == item) return true;
  return false;
}

// The item's own get script, else its definition's.
std::uint16_t GetScriptOf(const CGItem* item) {
  if (!item) return 0;
  if (item->refId) return item->refId;
  // A definition's value of 0 or less means no script. An item with refId 0 and getScript 40 gives
  // 40; with refId 12 it gives 12 whatever the definition says.
  return item->def && item->def->getScript > 0 ? static_cast<std::uint16_t>(item->def->getScript) : 0;
}

// For a command that could not be carried out though the script is sound: the handler still
// returns 1, and the engine's result state tells the two cases apart.
int Inc(const ScriptArgView& args) {
  args.Engine().resultState = kScriptInc;
  return 1;
}

// An x or y argument: "T..." takes the script target's.
int CoordinateOf(const CGame& game, const ScriptArgView& args, int i, bool isX) {
  // Just the first character is compared, and only a capital T counts; other text is read as a
  // number.
  if (args.Text(i)[0] == 'T') return isX ? game.context.targetX : game.context.targetY;
  return args.S16(i);
}

// --- PosItem ----------------------------------------------------------------------------------

struct ItemProbe {
  CGame& game;
  int x;
  int y;
  // Null until -GET or -GETGI finds an item, and again once a get script has taken it out of the
  // list.
  CGItem* item = nullptr;
  // Stays 0 until -TAG is read, so -TAG has to stand before a test that may end the walk with a
  // jump.
  std::uint16_t tag = 0;
  // Set by a test that passes and not cleared by one that fails later.
  bool matched = false;
  // Makes the first passing test jump at once instead of going on to the next option.
  bool stopOnTrue = false;
  // Lets the walk go on after a failing test, which otherwise ends the command.
  bool noStopOnFalse = false;
};

// The jump when a test matched, else 1: the command ends either way.
int Evaluate(ItemProbe& p, const ScriptArgView& args) {
  if (!p.matched) return kOptionEnd;
  // A jump made here is reported as kOptionEnd, so PosItem does not jump again.
  return args.Jump(p.tag) ? kOptionEnd : kOptionFailed;
}

// By default a pass goes on and a failure ends the command, jumping if an earlier test had passed.
// With "-VERIFY -CHECKDEF 7" and an item of definition 5, -VERIFY sets matched, -CHECKDEF fails,
// and Evaluate jumps.
int TestResult(ItemProbe& p, const ScriptArgView& args, bool passed) {
  if (passed) {
    p.matched = true;
    return p.stopOnTrue ? Evaluate(p, args) : kOptionGoOn;
  }
  return p.noStopOnFalse ? kOptionGoOn : Evaluate(p, args);
}

int ProbeXOffset(ItemProbe& p, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // Offsets add to the position and to each other, and they matter only to a -GET or -GETGI
  // further along the line.
  p.x += args.S16(o.At());
  return kOptionGoOn;
}
int ProbeYOffset(ItemProbe& p, const ScriptArgView& args, const ScriptOptionWalk& o) {
  p.y += args.S16(o.At());
  return kOptionGoOn;
}
int ProbeGet(ItemProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.item = p.game.GetItemAt(p.x, p.y, 1);
  return kOptionGoOn;
}
int ProbeGetWithScript(ItemProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.item = nullptr;
  CQMap* qmap = p.game.world.qmap.get();
  // Follows the chain of entries on the cell from its head, where each entry names the next by
  // index and 0 ends the chain. The first item with a get script is taken, so items without one
  // may lie before it.
  for (const CQMapEntry* entry = qmap ? qmap->GetHead(p.x, p.y, 0) : nullptr; entry;) {
    CGItem* item = p.game.GetQMapItem(entry);
    // GetScriptOf answers 0 for null, so an entry that yields no item is passed over as well.
    if (GetScriptOf(item)) {
      p.item = item;
      break;
    }
    entry = entry->next ? qmap->GetEntry(entry->next, 0, 0) : nullptr;
  }
  return kOptionGoOn;
}
int ProbeVerify(ItemProbe& p, const ScriptArgView& args, const ScriptOptionWalk&) {
  return TestResult(p, args, p.item != nullptr);
}
int ProbeCheckDef(ItemProbe& p, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // Without an item the test fails, whatever definition was asked for.
  return TestResult(p, args, p.item && p.item->defId == args.U16(o.At()));
}
int ProbeCheckUsed(ItemProbe& p, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const bool used = p.item && (p.item->itemFlags & kItemUsed);
  // A value of 0 asks for an item not yet used. Without an item the test fails for both values.
  return TestResult(p, args, p.item && used == (args.S32(o.At()) != 0));
}
int ProbeRunScript(ItemProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  CGItem* item = p.item;
  const std::uint16_t script = GetScriptOf(item);
  // No item, or an item without a script, is no error: the option does nothing and the walk goes
  // on.
  if (!script) return kOptionGoOn;
  CGame& game = p.game;
  int ran = 0;
  {
    // The block ends the scope right after the run, before the item is looked for and the last
    // state is read.
    CScriptContextScope scope(game);
    // The item's own param comes first, then its definition's, then 0: an item with 0 whose
    // definition has 3 passes 3.
    scope.SetFlag(item->param ? item->param : item->def ? item->def->param : 0);
    ran = game.RunScriptByID(script, kScriptTypeNone);
  }
  // The script may have taken the item away: only one still listed is marked.
  if (!ItemListed(game, item)) p.item = item = nullptr;
  if (!ran) return kOptionFailed;
  // A script that ran but ended in another state, kScriptInc for one, leaves the item unmarked, so
  // -CHECKUSED still finds it unused.
  if (item && game.context.lastState == kScriptNorm) item->itemFlags |= kItemUsed;
  return kOptionGoOn;
}
int ProbeStopTrueOnly(ItemProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  // The two flags together turn the tests into an "or": the first that passes jumps, and those
  // that fail are passed over.
  p.stopOnTrue = p.noStopOnFalse = true;
  return kOptionGoOn;
}
int ProbeCheckMatch(ItemProbe& p, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // When the result so far equals the value, the command ends here. With 1 that means a jump; with
  // 0 it ends without one, since Evaluate jumps only on a match.
  return p.matched == (args.S32(o.At()) != 0) ? Evaluate(p, args) : kOptionGoOn;
}

// The options work like small instructions, carried out in the script's order on one ItemProbe: an
// item has to be fetched before it can be tested or its script run.
constexpr ScriptOptionRule<ItemProbe> kProbeRules[] = {
    OptionValue<&ItemProbe::tag>("-TAG"),
    {"-XOS", Values(kArgS16), ProbeXOffset},
    {"-YOS", Values(kArgS16), ProbeYOffset},
    {"-GET", 0, ProbeGet},
    {"-GETGI", 0, ProbeGetWithScript},
    {"-VERIFY", 0, ProbeVerify},
    {"-CHECKDEF", Values(kArgU16), ProbeCheckDef},
    {"-CHECKUSED", Values(kArgS32), ProbeCheckUsed},
    {"-GSCRIPT", 0, ProbeRunScript},
    OptionFlag<&ItemProbe::stopOnTrue>("-STOPTRUE"),
    {"-STOPTRUEONLY", 0, ProbeStopTrueOnly},
    OptionFlag<&ItemProbe::noStopOnFalse>("-NOSTOPFALSE"),
    {"-CHECKMATCH", Values(kArgS32), ProbeCheckMatch},
};

int PosItem(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  ItemProbe probe{game, game.world.partyX, game.world.partyY};
  // Options start behind the position, which is one word for TARGET or PC and two for a pair of
  // coordinates.
  int from = 1;
  if (args.IsOption(0, "TARGET")) {
    probe.x = game.context.targetX;
    probe.y = game.context.targetY;
  } else if (!args.IsOption(0, "PC")) {
    // The command table asks for one argument only, so the second coordinate has to be checked
    // here.
    if (!args.Has(1)) return args.Underrun();
    probe.x = args.S16(0);
    probe.y = args.S16(1);
    from = 2;
  }
  const int walked = WalkScriptOptions<kProbeRules>(probe, args, from);
  if (walked == kOptionFailed) {
    // A get script that fails to run is not recorded in args, so the engine's error state is set
    // here. A failure args already knows of is left as reported.
    if (!args.Failed()) engine.resultState = kScriptError;
    return 0;
  }
  // On kOptionEnd, Evaluate has already jumped or found no match. The jump below is for a line
  // whose options ran out after a test had passed.
  if (walked == kOptionEnd || !probe.matched) return 1;
  return args.Jump(probe.tag);
}

// --- PlaceMapObj, PlaceMapItem, RemoveMapObj --------------------------------------------------

int PlaceMapObj(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int kind = args.OneOf(0);
  const ScriptRange range = args.Range(1);
  // The range includes both ends. The first failure stops the command, and objects shown before it
  // stay shown.
  for (int id = range.low; id <= range.high; ++id)
    if (!game.ShowMapObject(kind, id)) return args.Fail("Placement failed");
  game.RequestRedraw();
  return 1;
}

struct Place {
  // Filled by the caller with the position that holds when -POS is absent.
  int x;
  int y;
};
// Each coordinate of -POS that is 0 or more replaces the item's own.
int PlaceItemAt(Place& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // With "-POS -1 12", an item at 5, 8 goes to 5, 12: the negative x leaves the item's own in
  // place.
  if (args.S16(option.At()) >= 0) p.x = args.S16(option.At());
  if (args.S16(option.At() + 1) >= 0) p.y = args.S16(option.At() + 1);
  return kOptionGoOn;
}
constexpr ScriptOptionRule<Place> kPlaceItemOptions[] = {{"-POS", Values(kArgS16, kArgS16), PlaceItemAt}};

int PlaceMapItem(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const ScriptRange range = args.Range(0);
  for (int id = range.low; id <= range.high; ++id) {
    CGItem* item = game.world.items ? game.world.items->At(id) : nullptr;
    if (!item) return args.Fail("Could not get item object %d", id);
    Place place{item->x, item->y};
    // Read again for each item of the range, since a coordinate left out of -POS falls back to
    // that item's own position.
    if (WalkScriptOptions<kPlaceItemOptions>(place, args, 1) == kOptionFailed) return 0;
    const int x = place.x, y = place.y;
    // Tested before the item moves: a cell off the map would leave it listed with no cell.
    if (!OnCurrentMap(game, x, y)) return args.Fail("Could not push item %d to map", id);
    // An item on the map already keeps its one entry.
    if (item->state != 1) game.RemoveQMapObjectAt(item->x, item->y, kQMapItem, id);
    // Changed only after the old map entry is gone, because the removal above finds that entry by
    // the old position.
    item->x = static_cast<std::int16_t>(x);
    item->y = static_cast<std::int16_t>(y);
    if (!game.PushItemToMap(item)) return args.Fail("Could not push item %d to map", id);
    // Marked as shown only once the push has worked.
    item->state = 0;
  }
  game.RequestRedraw();
  return 1;
}

// The current object of the script: its creature, or the item in the slot.
int RemoveCurrentObject(CGame& game, const ScriptArgView& args, int kind, bool del) {
  if (kind == kQMapCreature) {
    CGCreature* creature = game.context.creature;
    if (!creature) return args.Fail("Could not get creature 0");
    // Fetched before the removal, which can free the creature; the error message below needs it.
    const char* name = creature->def && creature->def->name ? creature->def->name : "";
    // RemoveCreature clears the context's creature and slot when it frees them.
    if (!game.RemoveCreature(creature)) return args.Fail("Could not remove current creature object (%s)", name);
    return 1;
  }
  if (kind != kQMapItem) return args.Fail("Removal of current object unsupported for type %s", KindWord(kind));
  CGItem* item = game.context.object.Get<CGItem>();
  if (!item) return args.Fail("Could not get item 0");
  const char* name = item->def && item->def->name ? item->def->name : "";
  CItemList* items = game.world.items.get();
  // The slot may hold an item that is not on this map's list. Its id is trusted to clear a list
  // position further down, so the two must agree first.
  if (!items || items->At(item->id) != item) return args.Fail("Could not remove current item object from list (%s)", name);
  // A hidden item (state 1) has no map entry to remove, so the map is left alone for it.
  if (item->state != 1 && !game.RemoveQMapObjectAt(item->x, item->y, kQMapItem, item->id))
    return args.Fail("Could not remove current item object from map (%s)", name);
  // Hidden, it keeps its slot: out of the list and not deleted it would belong to no one.
  item->state = 1;
  // Without -DELETE the item stays listed and hidden, and PlaceMapItem can bring it back.
  if (!del) return 1;
  // The list and the script slot let go of the item before it is freed, so neither keeps a pointer
  // to freed memory.
  items->SetAt(item->id, nullptr);
  game.context.object.Forget(item);
  delete item;
  return 1;
}

struct Removal {
  bool del = false;
  // Lets a range go on past objects that cannot be removed; CPOS and the current object do not
  // consult it.
  bool failOk = false;
};
constexpr ScriptOptionRule<Removal> kRemoveOptions[] = {OptionFlag<&Removal::del>("-DELETE"),
                                                        OptionFlag<&Removal::failOk>("-FAILOK")};

int RemoveMapObj(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int kind = args.OneOf(0);
  Removal removal;
  if (WalkScriptOptions<kRemoveOptions>(removal, args, 2) == kOptionFailed) return 0;
  const bool del = removal.del, failOk = removal.failOk;
  // Asked for before the removals, so a range that fails halfway still has its earlier removals
  // drawn.
  game.RequestRedraw();
  if (args.IsOption(1, "CPOS")) {
    // CPOS means the topmost object on the party's cell. If that is of another kind the command
    // fails, even when one of the right kind lies beneath.
    const CQMapEntry* top = game.GetQMapObjectAt(game.world.partyX, game.world.partyY, 0, 0);
    if (!top || top->kind != kind || !game.RemoveMapObject(kind, top->index, del))
      return args.Fail("Could not remove current pos object for type %s", KindWord(kind));
    return 1;
  }
  const ScriptRange range = args.Range(1);
  // An id of 0 stands for the script's current object, since list positions count from 1.
  if (range.low == 0) return RemoveCurrentObject(game, args, kind, del);
  // With -FAILOK and a list of 200, the range 1 to 30000 stops at 201, the first failed id beyond
  // the capacity.
  for (int id = range.low; id <= range.high; ++id) {
    if (game.RemoveMapObject(kind, id, del)) continue;
    if (!failOk) return args.Fail("Could not remove object %d", id);
    // Nothing lies past the end of the list: one line's range cannot print thousands.
    if (id > ListCapacity(game, kind)) break;
  }
  return 1;
}

// --- MakeMapObj --------------------------------------------------------------------------------

// Reference types of an item: a trap, or a script run before its contents open.
constexpr std::uint8_t kRefTrap = 1;
constexpr std::uint8_t kRefScript = 3;

// -TRTAB size [TYPE type] [A id amount]...: its words up to the next option; *next gets the
// argument behind them.
int ItemTable(CGItem* item, const ScriptArgView& args, int at, int* next) {
  constexpr const char* kLabel = "Item TRTAB";
  // The size alone is not enough: at least two more arguments must follow it.
  if (!args.Has(at + 2)) return args.FailIn(kLabel, "Argument underrun");
  // An item has one place for contents, so a second -TRTAB, or contents it was created with, is
  // refused.
  if (item->contents) return args.FailIn(kLabel, "Object reference already in use");
  const std::int16_t size = args.S16(at);
  if (args.Failed()) return 0;
  if (size < 1) return args.FailIn(kLabel, "Invalid size %d", size);
  auto* table = new (std::nothrow) CGTreasureTableEx;
  if (!table) return args.FailIn(kLabel, "Could not create table object");
  if (!table->Init(size)) {
    // Until SetContents the table belongs to this function and must be freed here.
    delete table;
    return args.FailIn(kLabel, "Could not init table");
  }
  table->type = kTreasureExInd;
  // From here the item holds the table, so the later error returns do not delete it.
  item->SetContents(kItemContainer, table);
  int index = 0;
  // The first step passes the size. In "-TRTAB 2 A 10 1 A 11 3 -Q 1" the loop adds entries 0 and 1
  // and stops at -Q, where *next then points. Amounts are taken together with their A, so a
  // negative one does not end the loop.
  for (++at; args.Has(at) && args.Text(at)[0] != '-';) {
    if (args.IsOption(at, "TYPE")) {
      if (!args.Has(at + 1)) return args.FailIn("Item TRTAB TYPE", "Argument underrun");
      // Has to come before the A entries it concerns, because the SELECT weight is set as each
      // entry is read.
      table->type = static_cast<std::uint8_t>(GetTreasureTableType(args.Text(at + 1)));
      at += 2;
    } else if (args.IsOption(at, "A")) {
      if (!args.Has(at + 2)) return args.FailIn("Item TRTAB A", "Argument underrun");
      CGTreasureExEntry entry;
      entry.kind = kTreasureExItemAlways;
      entry.id = args.U16(at + 1);
      entry.base = args.S32(at + 2);
      // Tested before the entry is added, so a number that could not be read does not get into the
      // table.
      if (args.Failed()) return 0;
      // In a SELECT table the amount is the entry's weight as well.
      if (table->type == kTreasureExSelect) entry.chance = SaturateS16(entry.base);
      if (!table->Add(index++, entry)) return args.FailIn("Item TRTAB A", "Could not add entry object for ID %d", entry.id);
      at += 3;
    } else {
      break;  // read as the next option
    }
  }
  *next = at;
  return 1;
}

enum ItemOption : std::int32_t { kItemQ, kItemRef, kItemBParam, kItemTrap, kItemConScript, kItemTrTab };
// -TRTAB declares no values because their number varies; ItemTable reads them itself and tells the
// walk where to go on.
constexpr ScriptWordEntry kItemWords[] = {{"-Q", kItemQ, Values(kArgS32)},
                                          {"-REF", kItemRef, Values(kArgU16)},
                                          {"-BPARAM", kItemBParam, Values(kArgU8)},
                                          {"-TRAP", kItemTrap, Values(kArgU16)},
                                          {"-CONSCRIPT", kItemConScript, Values(kArgU16)},
                                          {"-TRTAB", kItemTrTab}};
constexpr ScriptWordTable kItemOptions = WordTable(kItemWords, "Invalid option: %s");

// The options of a made item; the quantity is stored last.
int ItemOptions(CGItem* item, const ScriptArgView& args) {
  // An item made without -Q is a single unit.
  std::int32_t quantity = 1;
  // Arguments 0 to 3 are the kind, definition, x and y, so the options start at 4.
  ScriptOptionWalk walk = args.Options(4, &kItemOptions).Label("Item");
  while (walk.Next()) {
    const int at = walk.At();
    switch (walk.Value()) {
      case kItemQ:
        quantity = args.S32(at);
        break;
      case kItemRef:
        item->refId = args.U16(at);
        break;
      case kItemBParam:
        item->param = args.U8(at);
        break;
      case kItemTrap:
      case kItemConScript:
        // -TRAP and -CONSCRIPT share one type and one id field, so when a line gives both, the
        // later one holds.
        item->refType = walk.Value() == kItemTrap ? kRefTrap : kRefScript;
        item->refId2 = args.U16(at);
        break;
      default: {
        int next = at;
        if (!ItemTable(item, args, at, &next)) return 0;
        // Without the skip the walk would take the table's words, such as TYPE or A, for options.
        walk.SkipTo(next);
        break;
      }
    }
  }
  item->quantity = quantity;
  return walk.Failed() ? 0 : 1;
}

struct CreatureMaking {
  // Not owned here: MakeCreature frees the creature when an option or a later step fails.
  CGCreature* creature;
  int pos = 0;  // the list position asked for; 0 the next free
};
int MakeDelayed(CreatureMaking& m, const ScriptArgView&, const ScriptOptionWalk&) {
  // Counts up, so each -D or -DELAY on the line adds one.
  ++m.creature->delay;
  return kOptionGoOn;
}
int MakeEnemy(CreatureMaking& m, const ScriptArgView&, const ScriptOptionWalk&) {
  m.creature->aiMode = kAIAttack;
  // Adds the flag and keeps targets the creature already had.
  m.creature->attackTargets |= kAttackTargetPCs;
  return kOptionGoOn;
}
int MakeAtPosition(CreatureMaking& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  m.pos = args.U16(option.At());
  return kOptionGoOn;
}
constexpr ScriptOptionRule<CreatureMaking> kCreatureOptions[] = {{"-D", 0, MakeDelayed},
                                                                 {"-DELAY", 0, MakeDelayed},
                                                                 {"-ENEMY", 0, MakeEnemy},
                                                                 {"-ID", Values(kArgU16), MakeAtPosition}};

// A full creature list grows by this many slots.
constexpr int kCreatureListGrowth = 10;

int MakeCreature(CGame& game, const ScriptArgView& args, int x, int y) {
  constexpr const char* kLabel = "Creature";
  // An occupied cell is no script error: nothing is made, and the result state says so.
  if (game.GetCreatureAt(x, y, 0)) {
    if (IsDebugOutputOn()) PrintMessage("DBG (MakeMapObj Creature): Could not complete operation, %d %d not empty", x, y);
    return Inc(args);
  }
  int from = 4;
  std::uint16_t npc = 0;
  // The npc number is optional. A fifth argument that begins with "-" is already an option, and
  // npc then stays 0.
  if (args.Has(4) && args.Text(4)[0] != '-') {
    npc = args.U16(4);
    from = 5;
  }
  // A first pass over the options checks their numbers before the creature exists; the pass that
  // applies them comes after it is made.
  if (args.Failed() || !args.Options(from, ScriptOptionWords<kCreatureOptions>).Label(kLabel).NumbersFit()) return 0;
  CCreatureList* list = game.world.creatures.get();
  // Without a creature list nothing is created, so the error below has nothing to free.
  CGCreature* creature = list ? game.CreateCreature(args.U16(1), npc) : nullptr;
  if (!creature) return args.FailIn(kLabel, "Failed to create object");
  // Home starts out as the cell the creature is made on.
  creature->x = creature->homeX = static_cast<std::int16_t>(x);
  creature->y = creature->homeY = static_cast<std::int16_t>(y);
  CreatureMaking making{creature};
  if (WalkScriptOptions<kCreatureOptions>(making, args, from, nullptr, kLabel) == kOptionFailed) {
    delete creature;
    return 0;
  }
  int pos = making.pos;
  if (pos) {
    // A position asked for with -ID must be free and within the present capacity; only the search
    // for the next free position may make the list grow.
    if (pos > list->capacity || list->At(pos) || !list->SetAt(pos, creature)) {
      delete creature;
      return args.FailIn(kLabel, "Could not add to list at %d", pos);
    }
  } else if (!list->Add(&pos, creature, kCreatureListGrowth)) {
    delete creature;
    return args.FailIn(kLabel, "Could not add to list");
  }
  // The id is the list position, whether asked for or chosen by Add, and is set before the
  // creature goes onto the map.
  creature->id = static_cast<std::uint16_t>(pos);
  if (!game.PushCreatureToMap(creature)) {
    // Listed with no cell it would stand nowhere: it leaves the list again.
    list->SetAt(pos, nullptr);
    // The list must have let go of the creature before this, or it would keep a pointer to freed
    // memory.
    delete creature;
    return args.FailIn(kLabel, "Could not push to map at %d %d", x, y);
  }
  return 1;
}

int MakeItem(CGame& game, const ScriptArgView& args, int x, int y) {
  const CQMapEntry* top = game.GetQMapObjectAt(x, y, 0, 0);
  // Only the topmost object counts. An item may lie on another item or on a vehicle, but not on a
  // creature or a location.
  if (top && (top->kind == kQMapCreature || top->kind == kQMapLocation)) {
    if (IsDebugOutputOn()) PrintMessage("DBG (MakeMapObj Item): Could not complete operation, %d %d not empty", x, y);
    return Inc(args);
  }
  // Checked first because CreateApplyItem puts the item on the map at once, and a bad number
  // should be found before that.
  if (!args.Options(4, &kItemOptions).Label("Item").NumbersFit()) return 0;
  CGItem* item = game.CreateApplyItem(args.U16(1), x, y);
  if (!item) return args.FailIn("Item", "Failed to apply item to map");
  return ItemOptions(item, args);
}

int MakeVehicleOrLocation(CGame& game, const ScriptArgView& args, int kind, int x, int y) {
  const char* label = kind == kQMapVehicle ? "Vehicle" : "Location";
  // Stricter than MakeItem: whatever stands on the cell stops a vehicle or a location.
  if (game.GetQMapObjectAt(x, y, 0, 0)) {
    if (IsDebugOutputOn())
      PrintMessage("DBG (MakeMapObj %s): Could not complete operation, %d %d not empty", label, x, y);
    return Inc(args);
  }
  if (kind == kQMapVehicle) {
    if (!game.CreateApplyVehicle(args.U16(1), x, y)) return args.FailIn(label, "Failed to apply vehicle to map");
    return 1;
  }
  // Read before the location is made, so a number that does not fit leaves no half-set location on
  // the map.
  const std::uint16_t targetMap = args.U16(4);
  const std::int16_t targetX = args.S16(5), targetY = args.S16(6);
  if (args.Failed()) return 0;
  CGLocation* location = game.CreateApplyLocation(args.U16(1), x, y);
  if (!location) return args.FailIn(label, "Failed to apply location to map");
  // Each target value is stored only when its argument is there; otherwise the location keeps what
  // it was created with.
  if (args.Has(4)) location->targetMap = targetMap;
  if (args.Has(5)) location->targetX = targetX;
  if (args.Has(6)) location->targetY = targetY;
  // Kept as scripts have it: the line is printed, and the location stands.
  if (args.Has(4) && location->targetMap == 0 && args.Count() < 7) args.WarnIn("Location", "Argument underrun");
  return 1;
}

constexpr ScriptWordEntry kMakeKindWords[] = {
    {"C", kQMapCreature}, {"V", kQMapVehicle}, {"L", kQMapLocation}, {"I", kQMapItem}};
constexpr ScriptWordTable kMakeKinds = WordTable(kMakeKindWords, "Invalid type: %s").ByInitial();

int MakeMapObj(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int kind = args.OneOf(0);
  // T is resolved for each axis by itself, so a script may take the target's x and give its own y.
  const int x = CoordinateOf(game, args, 2, true), y = CoordinateOf(game, args, 3, false);
  // Tested before anything is made: an object off the map would stand on no cell.
  if (x < 0 || x >= game.world.Width()) return args.Fail("Width out of range (%d, width %d)", x, game.world.Width());
  if (y < 0 || y >= game.world.Height()) return args.Fail("Height out of range (%d, height %d)", y, game.world.Height());
  int made = 0;
  switch (kind) {
    case kQMapCreature:
      made = MakeCreature(game, args, x, y);
      break;
    case kQMapItem:
      made = MakeItem(game, args, x, y);
      break;
    default:
      made = MakeVehicleOrLocation(game, args, kind, x, y);
      break;
  }
  // When the cell was occupied the maker also returns 1, but nothing on the map has changed, so no
  // redraw is asked for.
  if (made && args.Engine().resultState != kScriptInc) game.RequestRedraw();
  return made;
}

// --- MoveMapObj, CheckMapItemEx ----------------------------------------------------------------

int MoveMapObj(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int kind = args.OneOf(0);
  const int id = args.U16(1);
  const ObjectHead head = HeadOf(game, kind, id);
  if (!head.object) return args.Fail("Could not get object %d", id);
  const int x = args.S16(2), y = args.S16(3);
  // The map entry moves first, and the object's own coordinates follow only on success. After a
  // failure they still name the old cell.
  if (!MoveScriptObjectEntry(game, args, kind, id, head.x, head.y, x, y)) return 0;
  SetPosition(game, kind, id, x, y);
  return 1;
}

enum ItemTest : std::int32_t { kItemGone, kItemPos, kItemDefId };
constexpr ScriptWordEntry kItemTestWords[] = {{"GONE", kItemGone}, {"POS", kItemPos}, {"DEFID", kItemDefId}};
constexpr ScriptWordTable kItemTests = WordTable(kItemTestWords, "Invalid condition \"%s\"").Negatable();

int CheckMapItemEx(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t test = 0;
  if (!args.Lookup(1, kItemTests, &test)) return 0;
  const CGItem* item = game.world.items ? game.world.items->Get(args.U16(0)) : nullptr;
  bool holds = false;
  switch (test) {
    case kItemGone:
      // A hidden item counts as gone although it is still listed.
      holds = !item || item->state == 1;
      break;
    case kItemPos: {
      // Five arguments at least: id, condition, x, y and tag.
      if (args.Count() < 5) return args.FailIn("POS", "Argument underrun");
      // A hidden item ends the command before negation is applied, so neither POS nor its negated
      // form jumps. An item that is not listed makes the test false, and the negated form then
      // jumps.
      if (item && item->state == 1) return 1;
      const int x = args.S16(2), y = args.S16(3);
      // -1 stands for any value: x = -1 and y = 12 match an item anywhere in row 12.
      holds = item && (x == -1 || x == item->x) && (y == -1 || y == item->y);
      break;
    }
    default:
      if (args.Count() < 4) return args.FailIn("DEFID", "Argument underrun");
      holds = item && item->defId == args.U16(2);
      break;
  }
  if (args.Negated(1)) holds = !holds;
  // The tag is the last argument, wherever that falls, since the conditions take different numbers
  // of values.
  return holds ? args.Jump(args.Tag(args.Count() - 1)) : 1;
}

// --- Get -----------------------------------------------------------------------------------------

const char* DefinitionName(const CGObjDef* def) { return def && def->name ? def->name : ""; }

// Off its cell and out of its list before it joins the inventory, so it is never in both;
// put back when the inventory refuses it.
int TakeItem(CGame& game, const ScriptArgView& args, CGItem* item) {
  // The name belongs to the definition, not to the item, and is taken once for the messages below.
  const char* name = DefinitionName(item->def);
  CGItem* held = game.GetInvItemObj(item->defId);
  if (!held) return args.Fail("Could not get inventory object for %s", name);
  // The inventory holds one of a definition: a second sub-object (a vehicle, a container's
  // contents) would replace, and so destroy, the one carried.
  if (item->contents && held->quantity > 0 && held->contents) {
    PrintMessage("You already carry one of these");
    return Inc(args);
  }
  // Tested before anything is taken apart, so an item too many simply stays where it lies.
  if (game.OverMaxInvItem(held, item->quantity) > 0) return Inc(args);
  CItemList* items = game.world.items.get();
  // Kept apart from the item because the list position is needed to empty it and, on a refusal, to
  // fill it again.
  const int id = item->id;
  if (!items || items->At(id) != item) return args.Fail("Could not remove item object from list for %s", name);
  const int x = item->x, y = item->y;
  if (!game.RemoveQMapObjectAt(x, y, kQMapItem, id)) return args.Fail("Could not remove item object from map for %s", name);
  // The map entry is already gone here; had its removal failed, the item would still be listed and
  // unchanged.
  items->SetAt(id, nullptr);
  CGVehicle* vehicle = item->CarriedVehicle();
  if (!game.ApplyIncInvItem(held, item->quantity, item->charges, vehicle)) {
    // A refused call may already have attached the vehicle. It is detached from the inventory
    // object so that only the item on the map holds it.
    if (vehicle && held->CarriedVehicle() == vehicle) held->TakeContents();
    items->SetAt(id, item);
    game.PushItemToMap(item);
    return args.Fail("Could not apply inventory object for %s", name);
  }
  if (vehicle) {
    // Detached before the item is deleted, or the vehicle now in the inventory would be destroyed
    // along with it.
    item->TakeContents();
  } else if (item->contents && !held->contents) {
    // Read first: taking the contents clears their type.
    const int type = item->contentsType;
    held->SetContents(type, item->TakeContents());
  }
  // The script slot may still point at the item, so it lets go before the delete.
  game.context.object.Forget(item);
  delete item;
  return 1;
}

int TakeVehicle(CGame& game, const ScriptArgView& args, CGVehicle* vehicle) {
  // A definition without an item form (itemDef 0) cannot be carried, so its vehicle is refused.
  if (!vehicle || !vehicle->def || !vehicle->def->itemDef) return args.Fail("Could not get vehicle object");
  const char* name = game.GetItemDefName(vehicle->def->itemDef);
  CGItem* held = game.GetInvItemObj(vehicle->def->itemDef);
  if (!held) return args.Fail("Could not get inventory object for %s", name ? name : "");
  if (game.OverMaxInvItem(held, 1) > 0) return Inc(args);
  CVehicleList* vehicles = game.world.vehicles.get();
  const int id = vehicle->id;
  if (!vehicles || vehicles->At(id) != vehicle) return args.Fail("Could not remove vehicle object from list for %s", name);
  if (!game.RemoveQMapObjectAt(vehicle->x, vehicle->y, kQMapVehicle, id))
    return args.Fail("Could not remove vehicle object from map for %s", name);
  vehicles->SetAt(id, nullptr);
  // The vehicle object itself passes to the inventory, so unlike TakeItem this function deletes
  // nothing at the end.
  if (!game.ApplyIncInvItem(held, 1, 0, vehicle)) {
    // Undone in this order: the inventory lets go of the vehicle, then it returns to its old list
    // position, then to its cell.
    if (held->CarriedVehicle() == vehicle) held->TakeContents();
    vehicles->SetAt(id, vehicle);
    game.PushVehicleToMap(vehicle);
    return args.Fail("Could not apply inventory object for %s", name);
  }
  // The inventory holds the vehicle now, so the script slot must not keep it as well.
  game.context.object.Forget(vehicle);
  return 1;
}

int GetAt(Place& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // Both coordinates are taken as given, negative ones too; the rule of PlaceItemAt, where a
  // negative keeps the old value, does not apply.
  p.x = args.S16(option.At());
  p.y = args.S16(option.At() + 1);
  return kOptionGoOn;
}
constexpr ScriptOptionRule<Place> kGetOptions[] = {{"-POS", Values(kArgS16, kArgS16), GetAt}};

int Get(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Place place{game.world.partyX, game.world.partyY};
  if (WalkScriptOptions<kGetOptions>(place, args, 0) == kOptionFailed) return 0;
  const int x = place.x, y = place.y;
  // Only the topmost object can be taken: an item beneath a creature is out of reach, and the
  // command then fails on the creature's kind.
  const CQMapEntry* top = game.GetQMapObjectAt(x, y, 0, 0);
  if (!top) {
    if (IsDebugOutputOn()) PrintMessage("DBG (Get): Nothing to get");
    return Inc(args);
  }
  int taken = 0;
  if (top->kind == kQMapItem) {
    CGItem* item = game.GetQMapItem(top);
    if (!item) return args.Fail("Could not get item object");
    taken = TakeItem(game, args, item);
  } else if (top->kind == kQMapVehicle) {
    // The look-up may give null, which TakeVehicle tests for itself.
    taken = TakeVehicle(game, args, game.GetQMapVehicle(top));
  } else {
    return args.Fail("Invalid type %d", top->kind);
  }
  if (taken) game.RequestRedraw();
  return taken;
}

// Where a pattern ends in More, the handler checks the further arguments itself, as PosItem does
// for y and CheckMapItemEx for its tag. Get is the one command here that needs a PC as well as a
// map, since it fills the inventory.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdPosItem, kScriptNeedsMap, Args(kArgWord).More(), PosItem},  // TARGET | PC | x y, options
    {kCmdPlaceMapObj, kScriptNeedsMap, Args(OneOf(&kKinds), kArgRange), PlaceMapObj},
    {kCmdPlaceMapItem, kScriptNeedsMap, Args(kArgRange).Options(ScriptOptionWords<kPlaceItemOptions>), PlaceMapItem},
    {kCmdRemoveMapObj, kScriptNeedsMap, Args(OneOf(&kKinds), kArgRange).Options(ScriptOptionWords<kRemoveOptions>),
     RemoveMapObj},
    // kind, definition, x and y (a number or T for the target's), then what the kind takes
    {kCmdMakeMapObj, kScriptNeedsMap, Args(OneOf(&kMakeKinds), kArgU16, kArgS16, kArgS16).More(), MakeMapObj},
    {kCmdMoveMapObj, kScriptNeedsMap, Args(OneOf(&kKinds), kArgU16, kArgS16, kArgS16), MoveMapObj},
    {kCmdCheckMapItemEx, kScriptNeedsMap, Args(kArgU16, kArgWord, kArgText).More(),
     CheckMapItemEx},  // id condition ... tag
    {kCmdGet, kScriptNeedsMapPC, Args().Options(ScriptOptionWords<kGetOptions>), Get},
};

}  // namespace

const ScriptCommandGroup kMapObjectCommands = {"map object", kEntries, std::size(kEntries)};
