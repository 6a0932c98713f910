// Position and movement commands: teleports, position tests and party movement.
#include <cstdint>
#include <iterator>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/location.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/tile_words.h"
#include "data/vehicle.h"
#include "display/map_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "script/compare_range.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"
#include "script/script_position_arg.h"
#include "script/script_state.h"

namespace {

// Step directions beyond the four steps (a step's direction + 1).
constexpr std::uint8_t kStepUp = 5;
// These numbers also stand for UP, DOWN and ENTER in kMoveActionWords, which CheckMoveAction
// compares with world.stepDirection, so both places must change together.
constexpr std::uint8_t kStepDown = 6;
constexpr std::uint8_t kStepEnter = 7;

// The upper bounds are exclusive: on a map 20 wide, x 19 is inside and x 20 is not.
bool InMap(const CGame& game, int x, int y) {
  return x >= 0 && y >= 0 && x < game.world.Width() && y < game.world.Height();
}

// The outcome travels in the engine's resultState. The 1 is the same value a plain success
// returns, so callers hand it straight back and change nothing afterwards.
int Inc(const ScriptArgView& args) {
  args.Engine().resultState = kScriptInc;
  return 1;
}

// 0 means that no map is loaded. CheckPos and the teleport options also read map 0 as "no
// particular map".
std::uint16_t CurrentMapId(const CGame& game) { return game.world.map ? game.world.map->mapId : 0; }

// By the first letter, so N and NORTH alike.
constexpr ScriptWordEntry kFacingWords[] = {{"N", 0}, {"E", 1}, {"S", 2}, {"W", 3}};
// The table has no error text of its own (nullptr), so TeleportFacing must report an unknown word
// itself.
constexpr ScriptWordTable kFacings = WordTable(kFacingWords, nullptr).ByInitial();

// --- Teleport -------------------------------------------------------------------------------

// The options only note what they want: the world changes once the target is known to lie on
// its map, so a refused line leaves everything as it was.
struct TeleportMove {
  CGame& game;
  // 0 names no other map. The line then moves the party only if a coordinate calls for it.
  std::uint16_t map;
  int x;
  int y;
  // Starts as the party's present facing, so that setting it unconditionally later changes nothing
  // unless -DIR or -ROTATE was given.
  std::uint8_t facing;
  bool enter = false;
  // Only a note: the stack entry is removed after the move has succeeded.
  bool popExit = false;
  bool noExit = false;  // -EXIT with an empty exit-map stack
  bool keepGroup = false;
  std::uint8_t stepDirection = 0;    // 0: unchanged
  std::uint8_t borderDirection = 0;  // 0: unchanged
};

// Replaces both coordinates, whether given as arguments or by an earlier option. A later -OFFSET
// counts from the new ones.
int TeleportTarget(TeleportMove& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.x = t.game.context.targetX;
  t.y = t.game.context.targetY;
  return kOptionGoOn;
}
int TeleportParty(TeleportMove& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.x = t.game.world.partyX;
  t.y = t.game.world.partyY;
  return kOptionGoOn;
}
int TeleportOffset(TeleportMove& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // -1 means "keep this coordinate" and is no place to count from. Both must be known, from the
  // arguments or from an earlier option such as -PC: with the party at 10 4, -PC -OFFSET 1 0 aims
  // one cell to the east of it.
  if (t.x < 0 || t.y < 0) return option.Fail("Cannot apply offset to undefined position");
  t.x = ShiftedCoordinate(t.x, args.S32(option.At()));
  t.y = ShiftedCoordinate(t.y, args.S32(option.At() + 1));
  return kOptionGoOn;
}
int TeleportEnter(TeleportMove& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.enter = true;
  t.stepDirection = kStepEnter;
  return kOptionGoOn;
}
// An empty stack has nowhere to go: nothing moves and nothing is popped. After -ENTER its top
// is the place the party stands.
int TeleportExit(TeleportMove& t, const ScriptArgView&, const ScriptOptionWalk&) {
  // The party's own place is the starting value because that is what a preceding -ENTER will push.
  // The push itself has not happened yet, so the stack cannot be asked for it.
  std::uint16_t map = CurrentMapId(t.game);
  std::uint16_t x = static_cast<std::uint16_t>(t.game.world.partyX), y = static_cast<std::uint16_t>(t.game.world.partyY);
  if (!t.enter) t.game.GetExitMap(&map, &x, &y);
  if (!map) {
    // Ends the reading, so later options have no effect. Those already noted, such as a new
    // facing, are still applied by Teleport before it reports the missing exit.
    t.noExit = true;
    return kOptionEnd;
  }
  t.map = map;
  t.x = x;
  t.y = y;
  t.popExit = true;
  return kOptionGoOn;
}
// Overrides the map argument with the neighbour named by the current map's data. Without data, or
// with a neighbour of 0, the map becomes 0 and only the coordinates can still cause a move.
int TeleportUpDown(TeleportMove& t, bool up) {
  const CGMapData* data = t.game.world.mapData.get();
  t.map = !data ? 0 : up ? data->upMap : data->downMap;
  t.stepDirection = up ? kStepUp : kStepDown;
  // One less than the step direction for the same way: up is border 4 and step 5, down is border 5
  // and step 6.
  t.borderDirection = up ? 4 : 5;
  return kOptionGoOn;
}
int TeleportUp(TeleportMove& t, const ScriptArgView&, const ScriptOptionWalk&) { return TeleportUpDown(t, true); }
int TeleportDown(TeleportMove& t, const ScriptArgView&, const ScriptOptionWalk&) { return TeleportUpDown(t, false); }
int TeleportFacing(TeleportMove& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t facing = 0;
  // Both checks are needed: the lookup can fail outright, or it can succeed and yield
  // kScriptNoWord, which must not be cast to a facing.
  if (!kFacings.ValueOf(args.Text(option.At()), &facing) || facing == kScriptNoWord)
    return option.Fail("Invalid direction");
  t.facing = static_cast<std::uint8_t>(facing);
  return kOptionGoOn;
}
int TeleportRotate(TeleportMove& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::uint8_t turns = args.U8(option.At());
  if (turns > 3) return option.Fail("Value out of range (%d)", turns);
  // Turns from the facing noted so far, so -DIR before it counts. West (3) turned by 2 gives 5 % 4
  // = 1, east.
  t.facing = static_cast<std::uint8_t>((t.facing + turns) % 4);
  return kOptionGoOn;
}
// No place found: result 0, the search has said nothing and needs no line of its own.
int TeleportRandom(TeleportMove& t, const ScriptArgView&, const ScriptOptionWalk&) {
  // The search depends on the terrain the active member's definition allows. The command does not
  // require an active member, so each link is tested and 0 is used when one is absent.
  const CGPC* pc = t.game.turn.currentPC;
  const int capability = pc && pc->creature && pc->creature->def ? pc->creature->def->terrain : 0;
  return t.game.FindRandomLocation(&t.x, &t.y, capability) ? kOptionGoOn : kOptionFailed;
}

// The handlers act in the order the script line gives the options, and several build on what
// earlier ones left: -OFFSET on -TARGET or -PC, -ROTATE on -DIR, -EXIT on -ENTER.
constexpr ScriptOptionRule<TeleportMove> kTeleportOptions[] = {
    {"-TARGET", 0, TeleportTarget},
    {"-PC", 0, TeleportParty},
    {"-OFFSET", Values(kArgS32, kArgS32), TeleportOffset},
    {"-ENTER", 0, TeleportEnter},
    {"-EXIT", 0, TeleportExit},
    {"-UPMAP", 0, TeleportUp},
    {"-DOWNMAP", 0, TeleportDown},
    {"-DIR", 1, TeleportFacing},
    {"-ROTATE", Values(kArgU8), TeleportRotate},
    {"-RANDOM", 0, TeleportRandom},
    OptionFlag<&TeleportMove::keepGroup>("-CBUFFERING"),
};

// What the options noted, in place before the move.
void ApplyTeleportOptions(const TeleportMove& t) {
  const CGameMapState& world = t.game.world;
  // Must come before the move, while the current map and the party's position still name the place
  // to return to.
  if (t.enter)
    t.game.PushExitMap(CurrentMapId(t.game), static_cast<std::uint16_t>(world.partyX),
                       static_cast<std::uint16_t>(world.partyY));
  t.game.PrepareMapChange(t.stepDirection, t.borderDirection, t.keepGroup);
  t.game.FaceParty(t.facing);
}

// map [x y] options: -1 keeps a coordinate. A position past the target map's edge is refused:
// the move would put the party on the map's start instead.
int Teleport(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Coordinates left out become -1, so a line with just a map number keeps both.
  TeleportMove t{game, args.U16(0), args.Has(1) ? args.S32(1) : -1, args.Has(2) ? args.S32(2) : -1, game.world.facing};
  const int walked = WalkScriptOptions<kTeleportOptions>(t, args, 3);
  if (walked == kOptionFailed) return 0;
  const CGameMapState& world = game.world;
  // Another map always counts as a move. With map 0, at least one coordinate must be given and the
  // pair must differ from the party's place: for a party at 5 7, "0 5 7" moves nothing and "0 5 8"
  // does. A single -1 also makes the pair differ.
  const bool moves = !t.noExit && (t.map != 0 || ((t.x >= 0 || t.y >= 0) && (t.x != world.partyX || t.y != world.partyY)));
  if (moves) {
    int width = 0, height = 0;
    // The target's size has to be known before anything is changed, so a map that does not load
    // stops the command here. A coordinate of -1 passes the edge test below.
    if (!game.MapLoads(t.map, &width, &height)) return 0;
    if (t.x >= width || t.y >= height)
      return args.Fail("Position %d %d out of range (width %d, height %d)", t.x, t.y, width, height);
  }
  // The target has been accepted, so the world may change from here on.
  ApplyTeleportOptions(t);
  game.PlaceActiveCreature();
  if (t.noExit) return Inc(args);
  // Read before the move because the move can replace the current map. The reload is noted only if
  // the id really changed.
  const std::uint16_t before = CurrentMapId(game);
  if (moves && !game.MoveToMapPos(t.map, t.x, t.y, 0)) return 0;
  if (CurrentMapId(game) != before) game.NoteMapReloaded();
  // Comes after the move so that a failed one, which has already returned, does not use up the
  // exit entry.
  if (t.popExit) game.PopExitMap();
  game.RequestRedraw();
  return 1;
}

// --- CheckPos, CCheckPos, CheckMoveAction -----------------------------------------------------

int CheckPos(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Map 0 and negative coordinates match anything, so "0 -1 12" jumps wherever the party stands on
  // row 12. A mismatch returns 1 and the script goes on with the next line.
  const std::uint16_t map = args.U16(0);
  if (map && map != CurrentMapId(game)) return 1;
  const std::int32_t x = args.S32(1), y = args.S32(2);
  if ((x >= 0 && x != game.world.partyX) || (y >= 0 && y != game.world.partyY)) return 1;
  return args.Jump(args.Tag(3));
}

// A result the options have not decided yet counts as holding.
enum class Decided : std::uint8_t { kOpen, kFalse, kTrue };

// Collects the results of one group of tests, which runs up to a -TAG. Map and position are kept
// apart so that alternatives of one sort do not stand in for the other.
struct PositionTest {
  CGame& game;
  Decided map = Decided::kOpen;
  Decided pos = Decided::kOpen;
  bool inverted = false;
};

// Repeated tests of one sort are alternatives, since a true result is never taken back. With -MAP
// 3 -MAP 5 on map 3, the second test fails and the result stays kTrue; on map 5 it goes from
// kFalse to kTrue.
void Decide(Decided* result, bool holds) {
  if (holds)
    *result = Decided::kTrue;
  else if (*result != Decided::kTrue)
    *result = Decided::kFalse;
}

int PositionMap(PositionTest& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  Decide(&t.map, args.U16(option.At()) == CurrentMapId(t.game));
  return kOptionGoOn;
}
bool InRangeFrom0(std::int32_t value, const ScriptRange& range) {
  // A range that begins below 0 never holds, whatever the value.
  return range.low >= 0 && CompareRange(value, kRangeInside, range);
}
int PositionPos(PositionTest& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // The two ranges of one -POS form a rectangle and must both hold. A column matched by one -POS
  // is never combined with a row matched by another.
  const bool inX = InRangeFrom0(t.game.world.partyX, args.Range(option.At(), ScriptArgKind::kS16));
  const bool inY = InRangeFrom0(t.game.world.partyY, args.Range(option.At() + 1, ScriptArgKind::kS16));
  Decide(&t.pos, inX && inY);
  return kOptionGoOn;
}
int PositionTag(PositionTest& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // Example: the map matches and the position does not, so the group is false and the reading goes
  // on; with inverted set, the same group jumps.
  const bool holds = (t.map != Decided::kFalse && t.pos != Decided::kFalse) != t.inverted;
  if (holds) return option.Jump(args.Tag(option.At())) ? kOptionEnd : kOptionFailed;
  // Opens the next group, so that its result does not depend on this one. The inverted flag is
  // left as it is.
  t.map = t.pos = Decided::kOpen;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<PositionTest> kPositionTests[] = {
    {"-MAP", Values(kArgU16), PositionMap},
    {"-POS", 2, PositionPos},
    OptionFlag<&PositionTest::inverted>("-NOT"),
    {"-TAG", Values(kArgTag), PositionTag},
};

int CCheckPos(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  PositionTest test{game};
  // The 1 covers both outcomes: no group held, or PositionTag has already made the jump.
  return WalkScriptOptions<kPositionTests>(test, args, 0) == kOptionFailed ? 0 : 1;
}

// The four compass values are the step directions plus 1, as SimpleStep stores them. 0 is left for
// no step.
constexpr ScriptWordEntry kMoveActionWords[] = {{"NONE", 0}, {"N", 1},  {"E", 2},    {"S", 3},
                                                {"W", 4},    {"UP", 5}, {"DOWN", 6}, {"ENTER", 7}};
constexpr ScriptWordTable kMoveActions = WordTable(kMoveActionWords, "Invalid action: %s").Negatable();

// action words ..., tag: the first word that matches jumps.
int CheckMoveAction(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // The last argument is the tag and everything before it is an action word.
  const int tagAt = args.Count() - 1;
  for (int i = 0; i < tagAt; ++i) {
    std::int32_t action = 0;
    if (!args.Lookup(i, kMoveActions, &action)) return 0;
    // The words are alternatives, even when negated: with negated N and negated E, a step north
    // fails the first but satisfies the second and jumps. Words after a match are not looked up,
    // so an invalid one there goes unreported.
    if ((game.world.stepDirection == action) != args.Negated(i)) return args.Jump(args.Tag(tagAt));
  }
  return 1;
}

// --- Pos ------------------------------------------------------------------------------------

enum class PosStop : std::uint8_t { kEvaluate, kInc };

// The position that the options work on. The offsets change it along the way, so each probe sees
// the place as shifted by the options before it.
struct PositionProbe {
  CGame& game;
  int x;
  int y;
  bool matched = false;
  bool inverted = false;
  int tagAt = -1;  // the tag's argument, read only for a jump
  PosStop stop = PosStop::kEvaluate;
};

// A test that fails ends the reading with the evaluation.
int Tested(PositionProbe& p, bool holds) {
  if (!holds) return kOptionEnd;
  p.matched = true;
  return kOptionGoOn;
}
int Guarded(PositionProbe& p, bool holds) {
  // Unlike a failed test, a failed guard ends the command through Inc, so neither the match nor
  // -NOT is evaluated and no jump follows.
  if (holds) return kOptionGoOn;
  p.stop = PosStop::kInc;
  return kOptionEnd;
}

// The range lines of the actions that write at the position.
int InMapOr(const PositionProbe& p, const ScriptOptionWalk& option) {
  // ProbeAlterTile relies on this check before it indexes the cell array. Each bad coordinate gets
  // its own message, with x tested first.
  const int width = p.game.world.Width(), height = p.game.world.Height();
  if (p.x < 0 || p.x >= width) return option.Fail("Width out of range (%d, width %d)", p.x, width);
  if (p.y < 0 || p.y >= height) return option.Fail("Height out of range (%d, height %d)", p.y, height);
  return 1;
}

// Outside the map a cell holds nothing to read: not empty, and no item may go there.
bool CellEmpty(const PositionProbe& p) {
  // A missing qmap also counts as not empty. As a result, -CHECKEMPTY 0 holds outside the map.
  return InMap(p.game, p.x, p.y) && p.game.world.qmap && p.game.world.qmap->IsEmpty(p.x, p.y);
}
bool ItemDropBlocked(const PositionProbe& p) {
  // The bounds are tested first, so the game is asked only about cells on the map. Outside it,
  // -CHECKITEMCOL 1 holds.
  return !InMap(p.game, p.x, p.y) || p.game.IsItemDropBlocked(p.x, p.y) != 0;
}

int ProbeTag(PositionProbe& p, const ScriptArgView&, const ScriptOptionWalk& option) {
  // Keeps the argument's index rather than the tag. A later -TAG replaces it.
  p.tagAt = option.At();
  return kOptionGoOn;
}
int ProbeXOffset(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // Offsets add up: -XOS 1 followed by another -XOS 1 leaves the later probes two columns from the
  // start.
  p.x = ShiftedCoordinate(p.x, args.S32(option.At()));
  return kOptionGoOn;
}
int ProbeYOffset(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  p.y = ShiftedCoordinate(p.y, args.S32(option.At()));
  return kOptionGoOn;
}
int ProbeTile(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  return Tested(p, p.game.GetTileLinkedId(p.x, p.y) == args.U16(option.At()));
}
int ProbeTerrain(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // Goes from the cell to its linked tile id and from there to the terrain, which is then compared
  // with the parsed word.
  const int terrain = p.game.GetTileTerrain(p.game.GetTileLinkedId(p.x, p.y));
  return Tested(p, terrain == ParseTerrainWord(args.Text(option.At())));
}

constexpr ScriptWordEntry kObjectKindWords[] = {
    {"C", kQMapCreature}, {"V", kQMapVehicle}, {"L", kQMapLocation}, {"I", kQMapItem}, {"0", 0}};
// The word 0 gives kind 0, which ProbeObject takes as any kind.
constexpr ScriptWordTable kObjectKinds = WordTable(kObjectKindWords, "Invalid type %s").ByInitial();

std::int32_t DefinitionOf(CGame& game, const CQMapEntry* entry, bool* found) {
  // A pointer tells a missing object from a definition id of 0; the returned number is 0 in both
  // cases, so callers must look at found.
  const std::uint16_t* defId = nullptr;
  switch (entry->kind) {
    case kQMapCreature:
      if (const CGCreature* c = game.GetQMapCreature(entry)) defId = &c->defId;
      break;
    case kQMapVehicle:
      if (const CGVehicle* v = game.GetQMapVehicle(entry)) defId = &v->defId;
      break;
    case kQMapLocation:
      if (const CGLocation* l = game.GetQMapLocation(entry)) defId = &l->defId;
      break;
    case kQMapItem:
      if (const CGItem* i = game.GetQMapItem(entry)) defId = &i->defId;
      break;
    default:
      break;
  }
  *found = defId != nullptr;
  return defId ? *defId : 0;
}

int ProbeObject(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t kind = 0;
  if (!option.Lookup(option.At(), kObjectKinds, &kind)) return kOptionFailed;
  const CQMapEntry* entry = p.game.GetQMapObjectAt(p.x, p.y, 0, 1);
  // An empty cell or an object of another kind is an ordinary failed test. An entry whose object
  // cannot be fetched is an error and stops the command.
  if (!entry || (kind && entry->kind != kind)) return Tested(p, false);
  bool found = false;
  const std::int32_t defId = DefinitionOf(p.game, entry, &found);
  if (!found) return option.Fail("Could not get object");
  const std::uint16_t wanted = args.U16(option.At() + 1);
  // A wanted id of 0 accepts any definition, so "C 0" holds for any creature and "0 0" for any
  // object.
  return Tested(p, wanted == 0 || defId == wanted);
}
int ProbeItemBlocked(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // The argument says which state is wanted: 0 for a free cell, any other value for a blocked one.
  return Tested(p, ItemDropBlocked(p) == (args.S32(option.At()) != 0));
}
int ProbeEmpty(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  return Tested(p, CellEmpty(p) == (args.S32(option.At()) != 0));
}
int GuardInMap(PositionProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  return Guarded(p, InMap(p.game, p.x, p.y));
}
int GuardEmpty(PositionProbe& p, const ScriptArgView&, const ScriptOptionWalk&) { return Guarded(p, CellEmpty(p)); }
int ProbeAlterTile(PositionProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!InMapOr(p, option)) return kOptionFailed;
  // Cells are stored row by row: on a map 20 wide, position 3 2 is cell 2 * 20 + 3 = 43. The range
  // check above must stay in front of this write.
  p.game.world.Cells()[p.y * p.game.world.Width() + p.x] = args.U16(option.At());
  p.game.RequestRedraw();
  return kOptionGoOn;
}
int ProbeMoveParty(PositionProbe& p, const ScriptArgView&, const ScriptOptionWalk& option) {
  if (!InMapOr(p, option)) return kOptionFailed;
  // The display can refuse the position, so it is asked before the party is placed. The triggers
  // are rechecked last, when party and active creature are at the new place.
  if (!p.game.DisplayMoveLocked(p.x, p.y)) return option.Fail("Could not move to %d %d", p.x, p.y);
  p.game.PlaceParty(p.x, p.y);
  p.game.PlaceActiveCreature();
  p.game.RequestRedraw();
  p.game.RecheckTriggers(1);
  return kOptionGoOn;
}
int ProbeSetTarget(PositionProbe& p, const ScriptArgView&, const ScriptOptionWalk& option) {
  if (!InMapOr(p, option)) return kOptionFailed;
  p.game.SetScriptTarget(p.x, p.y);
  return kOptionGoOn;
}
// With a tag and no creature there the reading ends in a match: the jump is the way out.
int ProbeTargetCreature(PositionProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.game.SetScriptCreature(p.game.GetCreatureAt(p.x, p.y, 1));
  // The tag counts only if -TAG came earlier on the line. Without one, an empty cell leaves no
  // script creature set and the reading goes on.
  if (p.tagAt >= 0 && !p.game.context.creature) {
    p.matched = true;
    return kOptionEnd;
  }
  return kOptionGoOn;
}

constexpr ScriptOptionRule<PositionProbe> kPositionProbes[] = {
    {"-TAG", Values(kArgTag), ProbeTag},
    OptionFlag<&PositionProbe::inverted>("-NOT"),
    {"-XOS", Values(kArgS32), ProbeXOffset},
    {"-YOS", Values(kArgS32), ProbeYOffset},
    {"-CHECKTILE", Values(kArgU16), ProbeTile},
    {"-CHECKTERRAIN", 1, ProbeTerrain},
    {"-CHECKMAPOBJ", Values(kArgWord, kArgU16), ProbeObject},
    {"-CHECKITEMCOL", Values(kArgS32), ProbeItemBlocked},
    {"-CHECKEMPTY", Values(kArgS32), ProbeEmpty},
    {"-NB", 0, GuardInMap},
    {"-EMPTY", 0, GuardEmpty},
    {"-ALTERTILE", Values(kArgU16), ProbeAlterTile},
    {"-MOVEPC", 0, ProbeMoveParty},
    {"-SETTARGET", 0, ProbeSetTarget},
    {"-SETTARGETCREATURE", 0, ProbeTargetCreature},
};

// TARGET, PC or x y, then probes; a tag of 0 ends the script when the condition holds.
int Pos(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  PositionProbe p{game, 0, 0};
  const int from = ReadScriptPosition(game, args, 0, &p.x, &p.y);
  if (!from) return 0;
  // A position with nothing after it has no condition to evaluate, so no jump is made.
  if (!args.Has(from)) return 1;
  // A failed test ends the reading, so -NOT and -TAG take effect only when they stand before it.
  const int walked = WalkScriptOptions<kPositionProbes>(p, args, from);
  if (walked == kOptionFailed) return 0;
  if (p.stop == PosStop::kInc) return Inc(args);
  // Jumps when exactly one of the two flags is set: a sole test that fails after -NOT gives false
  // != true and jumps, while one that holds after -NOT does not.
  return p.matched != p.inverted ? args.Jump(p.tagAt >= 0 ? args.Tag(p.tagAt) : 0) : 1;
}

// --- Move -----------------------------------------------------------------------------------

struct StepOptions {
  bool simple = false;
  bool noTriggers = false;
};
constexpr ScriptOptionRule<StepOptions> kStepOptions[] = {OptionFlag<&StepOptions::simple>("-SIMPLE"),
                                                          OptionFlag<&StepOptions::noTriggers>("-NOTRIG")};

constexpr ScriptWordEntry kStepWords[] = {{"N", 0}, {"E", 1}, {"S", 2}, {"W", 3}};
// The values index kStepX and kStepY, so their order must match those arrays.
constexpr ScriptWordTable kSteps = WordTable(kStepWords, nullptr).ByInitial();
// Rows grow southward, so north is -1 in y. The fifth entry stands still and serves the 4 that
// BackStep returns.
constexpr int kStepX[5] = {0, 1, 0, -1, 0};
constexpr int kStepY[5] = {-1, 0, 1, 0, 0};

// The step that undoes the last one; 4 (none) after anything but a step.
int BackStep(std::uint8_t stepDirection) {
  static constexpr int kBack[4] = {2, 3, 0, 1};
  // Stored step directions are one higher than the indexes here: after a step east (2), kBack[1]
  // gives 3, west. Up, down and enter fall outside 1 to 4 and cannot be undone this way.
  return stepDirection >= 1 && stepDirection <= 4 ? kBack[stepDirection - 1] : 4;
}

// No collision, border, terrain or turn cost: only the display follows.
int SimpleStep(CGame& game, const ScriptArgView& args, int dx, int dy) {
  const CGameMapState& world = game.world;
  const CGameDisplays& shown = game.displays;
  const int x = world.partyX + dx, y = world.partyY + dy;
  // A step off the map returns 1 through Inc, so Move stops there without placing the creature or
  // rechecking triggers.
  if (!InMap(game, x, y)) return Inc(args);
  const int col = shown.lockCol + dx, row = shown.lockRow + dy;
  // With the screen locked, the view stays and only the party's cell in it moves, as long as that
  // cell is within the locked area: from column 4, a step east makes it 5.
  if (shown.screenLock && col >= 0 && row >= 0 && col <= shown.lockLastCol && row <= shown.lockLastRow) {
    game.SetLockedCell(col, row);
  } else {
    // The view has to move here. It does so before the party, so a refusal leaves the party where
    // it was.
    if (!game.DisplayMove(x, y)) return args.Fail("Could not move to %d %d", dx, dy);
    if (shown.screenLock && shown.overhead) {
      int centreCol = 0, centreRow = 0;
      // After the view has moved, the old locked cell no longer fits, so the party's cell is taken
      // from the new centre.
      shown.overhead->GetViewCenter(&centreCol, &centreRow);
      game.SetLockedCell(centreCol, centreRow);
    }
  }
  game.StepParty(x, y, dx || dy ? static_cast<std::uint8_t>(game.StepDirection(dx, dy) + 1) : 0);
  // Set apart from the 1 that Inc returns, so that Move can tell a completed step from one that
  // ended early.
  return 2;
}

// N, E, S, W or BACK, then -SIMPLE, -NOTRIG.
int Move(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t direction = 0;
  // The result is not checked because an unknown word shows up as kScriptNoWord. BACK gets that
  // far only because no compass word shares its initial.
  kSteps.ValueOf(args.Text(0), &direction);
  if (direction == kScriptNoWord) {
    if (!args.IsOption(0, "BACK")) return args.Fail("Invalid direction %s", args.Text(0));
    direction = BackStep(game.world.stepDirection);
  }
  StepOptions options;
  if (WalkScriptOptions<kStepOptions>(options, args, 1) == kOptionFailed) return 0;
  // The direction is 0 to 4 here; 4 gives a step of 0 0, as with BACK when there is no step to
  // undo.
  const int dx = kStepX[direction], dy = kStepY[direction];
  if (options.simple) {
    const int stepped = SimpleStep(game, args, dx, dy);
    if (stepped != 2) return stepped;
  } else {
    // The full move has three outcomes: 3 ends through Inc, 0 is an error, and anything else goes
    // on to the shared ending below.
    const int moved = game.MovePC(dx, dy);
    if (moved == 3) return Inc(args);
    if (moved == 0) return args.Fail("Could not move to %d %d", dx, dy);
  }
  // The active creature is placed first, so the trigger check finds it at the party's new
  // position.
  game.PlaceActiveCreature();
  game.RecheckTriggers(options.noTriggers ? 0 : 1);
  return 1;
}

// The argument patterns let the handlers read their required arguments by index without testing
// for them. Of these commands, just Move asks for an active member, so the others must cope
// without one.
constexpr ScriptCommandEntry kEntries[] = {
    // map [x [y]] options: options from the fourth argument
    {kCmdTeleport, kScriptNeedsMap, Args(kArgU16, kArgS32, kArgS32).Optional(2).More(), Teleport},
    {kCmdCheckPos, kScriptNeedsMap, Args(kArgU16, kArgS32, kArgS32, kArgTag), CheckPos},
    {kCmdCCheckPos, kScriptNeedsMap, Args(kArgWord).More(), CCheckPos},
    {kCmdCheckMoveAction, kScriptNeedsMap, Args(kArgWord, kArgTag).More(), CheckMoveAction},  // words ..., tag
    {kCmdPos, kScriptNeedsMap, Args(kArgWord).More(), Pos},
    {kCmdMove, kScriptNeedsMapPC, Args(kArgWord).More(), Move},
};

}  // namespace

// The handlers and tables above are local to their unnamed namespace, so the commands are reached
// through this group.
const ScriptCommandGroup kPositionCommands = {"position", kEntries, std::size(kEntries)};
