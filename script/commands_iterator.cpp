// Iterator commands: walks over circles and straight lines of map positions, kept in the
// script-object slot (which owns them), the tests on the target they reach, and the ring
// effects.
#include <cstdint>
#include <iterator>
#include <new>

#include "data/map_border.h"
#include "data/tile_words.h"
#include "framework/circle_iterator.h"
#include "game/game.h"
#include "script/script_command_groups.h"
#include "script/script_fx_call.h"
#include "script/script_option_rules.h"
#include "script/sline_iterator.h"

namespace {

// Both values are non-zero, and CentreOf tests for kCentreParty alone, so a new centre word would
// read as the target until CentreOf knows it.
enum Centre : std::int32_t { kCentreParty = 1, kCentreTarget };
constexpr ScriptWordEntry kCentreWords[] = {{"PC", kCentreParty}, {"TARGET", kCentreTarget}};
constexpr ScriptWordTable kCentres = WordTable(kCentreWords, "Invalid position %s");

// Writes both coordinates in either case, so the zeros its callers start from do not survive the
// call.
void CentreOf(const CGame& game, std::int32_t centre, int* x, int* y) {
  *x = centre == kCentreParty ? game.world.partyX : game.context.targetX;
  *y = centre == kCentreParty ? game.world.partyY : game.context.targetY;
}

// Both upper edges are exclusive: on a map 64 wide, x = 63 passes and x = 64 does not.
bool InMap(const CGame& game, int x, int y) {
  return x >= 0 && y >= 0 && x < game.world.Width() && y < game.world.Height();
}

// The walk is over: the iterator goes, and the script jumps.
int EndWalk(CGame& game, const ScriptArgView& args) {
  // The slot owns the iterator, so a caller's pointer to it is dead after this; callers return
  // straight away.
  game.context.object.Clear();
  // The tag is read from argument 0, so a command that ends its walk here must take its tag first.
  return args.Jump(args.Tag(0));
}

// --- circles ------------------------------------------------------------------------------

int StartCircleIterator(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  auto* iterator = new (std::nothrow) CCircleIterator;
  // The nothrow form of new returns null when memory runs out, which turns that case into a script
  // error instead of an exception.
  if (!iterator) return args.Fail("Could not create iterator object");
  int x = 0, y = 0;
  CentreOf(game, args.OneOf(0), &x, &y);
  // The range comes from argument 1, which kEntries limits to 1 through 5 for this command.
  iterator->Init(1, args.U8(1));
  iterator->SetCenter(x, y);
  // Handing the iterator over is the last step. SetTargetCircleIterator, EndCircleIterator and the
  // -CILOS test later find it in the slot by its type.
  game.context.object.Own(iterator);
  return 1;
}

// Positions off the map are passed over, at most 255 of them in one call.
int SetTargetCircleIterator(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CCircleIterator* iterator = game.context.object.Get<CCircleIterator>();
  if (!iterator) return args.Fail("Iterator not created");
  for (int skipped = 0; skipped < 255; ++skipped) {
    int x = 0, y = 0;
    const int next = iterator->Next(&x, &y);
    // Next answers 1 with a position and 3 at the end of the walk; other answers are errors. The
    // line iterator ends with 2 instead, so the two checks cannot be shared.
    if (next == 3) return EndWalk(game, args);
    if (next != 1) return args.Fail("Error in iterator");
    if (InMap(game, x, y)) {
      game.SetScriptTarget(x, y);
      return 1;
    }
  }
  // Reached after 255 positions off the map in a row: the target stays as it was and the iterator
  // stays in the slot, so the next call goes on from there.
  return 1;
}

// Ends a walk of either kind early; anything else in the slot stays.
int EndCircleIterator(CGame& game, CScriptEngine&, const ScriptArgView&) {
  CScriptObject& slot = game.context.object;
  if (slot.Get<CCircleIterator>() || slot.Get<CSLineIterator>()) slot.Clear();
  return 1;
}

// --- CheckTarget ----------------------------------------------------------------------------

struct TargetTests {
  // Carried through the tests of one CheckTarget line; x and y are the script target as it stood
  // when the command began.
  CGame& game;
  int x;
  int y;
};

// A test that fails ends the command without a jump.
int TestHolds(bool holds) { return holds ? kOptionGoOn : kOptionEnd; }

int TargetCreature(TargetTests& t, const ScriptArgView&, const ScriptOptionWalk&) {
  return TestHolds(t.game.GetCreatureAt(t.x, t.y, 0) != nullptr);
}
// On the first ring everything is in sight of the centre: the jump is taken at once.
int TargetInSight(TargetTests& t, const ScriptArgView& args, const ScriptOptionWalk&) {
  // Sight is measured from the centre of a circle walk, so this test fails with an error when the
  // slot holds a line walk or nothing.
  const CCircleIterator* iterator = t.game.context.object.Get<CCircleIterator>();
  if (!iterator) return args.Fail("Iterator not created");
  // kOptionEnd after the jump keeps CheckTarget from jumping a second time. It also means that
  // tests written after -CILOS are not run on the first ring.
  if (iterator->GetRadius() == 1) return args.Jump(args.Tag(0)) ? kOptionEnd : kOptionFailed;
  int cx = 0, cy = 0, sight = 0;
  iterator->GetCenter(&cx, &cy);
  t.game.CheckLOS(&sight, cx, cy, t.x, t.y);
  // Only the answer 2 fails the test; others, the initial 0 among them, let the walk go on.
  return TestHolds(sight != 2);
}
int TargetParty(TargetTests& t, const ScriptArgView&, const ScriptOptionWalk&) {
  return TestHolds(t.x == t.game.world.partyX && t.y == t.game.world.partyY);
}
// GetTileLinked gets the addresses of copies, so a position it changes does not reach the tests
// that follow.
int TargetView(TargetTests& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  int x = t.x, y = t.y;
  std::uint16_t tile = 0;
  t.game.GetTileLinked(&x, &y, &tile);
  return TestHolds(t.game.GetTileViewType(tile) == ParseViewWord(args.Text(option.At())));
}
int TargetPos(TargetTests& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  return TestHolds(t.x == args.S16(option.At()) && t.y == args.S16(option.At() + 1));
}

// The tests run in the order the script writes them, not in the order of this table.
constexpr ScriptOptionRule<TargetTests> kTargetTests[] = {
    {"-CREATURE", 0, TargetCreature}, {"-CILOS", 0, TargetInSight}, {"-PC", 0, TargetParty},
    {"-VIEW", 1, TargetView},         {"-POS", Values(kArgS16, kArgS16), TargetPos},
};

// The tests are joined by "and": the jump needs each of them to hold. With "-CREATURE -PC" and no
// creature on the target, the first test ends the walk and -PC is not looked at. A line without
// tests jumps.
int CheckTarget(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  TargetTests tests{game, game.context.targetX, game.context.targetY};
  const int tested = WalkScriptOptions<kTargetTests>(tests, args, 1);
  if (tested == kOptionFailed) return 0;
  // kOptionEnd means a test failed or -CILOS has jumped already; in both cases there is nothing
  // left to do here.
  return tested == kOptionEnd ? 1 : args.Jump(args.Tag(0));
}

// --- FXCircleIterator, FXCircleIteratorEx ---------------------------------------------------

int RingTile(ScriptFXCall& c, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // This step serves both option tables, so the tile goes into the call's own field and into its
  // definition. RingSound does the same with the sound.
  c.tile = args.U16(option.At());
  c.definition.tileId = c.tile;
  return kOptionGoOn;
}
int RingSound(ScriptFXCall& c, const ScriptArgView& args, const ScriptOptionWalk& option) {
  c.sound = args.U16(option.At());
  c.definition.soundId = c.sound;
  return kOptionGoOn;
}
int RingColour(ScriptFXCall& c, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int at = option.At();
  // The three values follow the option in the order R, G, B, each read as an unsigned byte.
  c.definition.R = args.U8(at);
  c.definition.G = args.U8(at + 1);
  c.definition.B = args.U8(at + 2);
  return kOptionGoOn;
}

constexpr ScriptValues kId = Values(kArgU16);
constexpr ScriptOptionRule<ScriptFXCall> kRingOptions[] = {{"-TILE", kId, RingTile}, {"-SOUND", kId, RingSound}};
// The Ex command takes the two options of the plain one and adds class, type, colour and post
// mode, which are written only into the definition.
constexpr ScriptOptionRule<ScriptFXCall> kRingOptionsEx[] = {
    OptionValueIn<&ScriptFXCall::definition, &CFXDefinition::fxClass>("-FXTYPE"),
    OptionValueIn<&ScriptFXCall::definition, &CFXDefinition::type>("-TYPE"),
    {"-COLOR", Values(kArgU8, kArgU8, kArgU8), RingColour},
    {"-TILE", kId, RingTile},
    {"-SOUND", kId, RingSound},
    OptionValueIn<&ScriptFXCall::definition, &CFXDefinition::postMode>("-FTYPE"),
};

}  // namespace

// The party's own cell is left out of the ring; a target's is drawn too.
int ReadFXCircleCall(CGame& game, const ScriptArgView& args, ScriptFXCall* call) {
  *call = {};
  // Two commands share this reader, and the command's own row tells them apart. The choice settles
  // both the routine played and the options accepted.
  const bool ex = args.Row().id == kCmdFXCircleIteratorEx;
  call->routine = ex ? ScriptFXRoutine::kFXCircleIteratorEx : ScriptFXRoutine::kFXCircleIterator;
  CentreOf(game, args.OneOf(0), &call->x, &call->y);
  call->includeCentre = args.OneOf(0) == kCentreTarget;
  call->range = args.U8(1);
  const int walked = ex ? WalkScriptOptions<kRingOptionsEx>(*call, args, 2) : WalkScriptOptions<kRingOptions>(*call, args, 2);
  // Just kOptionFailed counts as failure; the ring steps shown answer kOptionGoOn.
  return walked != kOptionFailed;
}

namespace {

int FXCircleIterator(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ScriptFXCall call;
  if (!ReadFXCircleCall(game, args, &call)) return 0;
  return PlayFXCall(game, call) ? 1 : args.Fail("Error in FX function");
}

// --- lines ----------------------------------------------------------------------------------

// By the first letter, so N and NORTH alike.
constexpr ScriptWordEntry kDirectionWords[] = {{"N", 0}, {"E", 1}, {"S", 2}, {"W", 3}};
// The numbers index kStepX and kStepY and run clockwise from north. StartSLineIterator also relies
// on north and south being even.
constexpr ScriptWordTable kDirections = WordTable(kDirectionWords, "Invalid direction %s").ByInitial();

struct LineStart {
  bool beside = false;  // -NOSTART: the walk begins one cell on
};
constexpr ScriptOptionRule<LineStart> kLineOptions[] = {OptionFlag<&LineStart::beside>("-NOSTART")};

// start, direction, length or MAP
int StartSLineIterator(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::int32_t direction = args.OneOf(1);
  const bool northSouth = direction % 2 == 0;
  // MAP takes the map's size along the line: on a map 64 wide and 32 high, E with MAP gives 64 and
  // N with MAP gives 32.
  const int length = args.IsOption(2, "MAP") ? (northSouth ? game.world.Height() : game.world.Width()) : args.S16(2);
  if (length < 1) return args.Fail("Invalid distance %d", length);
  LineStart start;
  // Options are read before the iterator is made, so this early return has nothing to free.
  if (WalkScriptOptions<kLineOptions>(start, args, 3) == kOptionFailed) return 0;
  auto* iterator = new (std::nothrow) CSLineIterator;
  if (!iterator) return args.Fail("Could not create iterator object");
  // Indexed by direction; y grows southward, so north is -1 in y.
  static constexpr int kStepX[4] = {0, 1, 0, -1};
  static constexpr int kStepY[4] = {-1, 0, 1, 0};
  int x = 0, y = 0;
  CentreOf(game, args.OneOf(0), &x, &y);
  if (start.beside) {
    // With the centre at 10, 10 and direction N, the walk starts at 10, 9. The start may lie off
    // the map here, since SetTargetSLineIterator tests each position as it is reached.
    x += kStepX[direction];
    y += kStepY[direction];
  }
  iterator->Init(direction, length);
  iterator->SetStart(x, y);
  game.context.object.Own(iterator);
  return 1;
}

// In C++ the remainder takes the sign of the dividend, hence the added size: with size 64, -1
// gives -1, then 63, then 63; 130 gives 2. The size must not be 0.
int Wrapped(int value, int size) { return ((value % size) + size) % size; }

// A position beyond an edge that wraps comes back onto the map, however far the line went.
bool CarryOverEdge(CGame& game, int* x, int* y) {
  const int width = game.world.Width(), height = game.world.Height();
  // Keeps Wrapped from dividing by zero.
  if (width <= 0 || height <= 0) return false;
  const CMapBorder* border = nullptr;
  // The border look-up may change what it is handed, and the wrap below needs the position as the
  // line reached it.
  int bx = *x, by = *y;
  // On this return *x and *y are unchanged, and the caller ends the walk.
  if (!game.GetBorderLink(&border, nullptr, &bx, &by) || !border || border->action != kBorderActionWrap) return false;
  *x = Wrapped(*x, width);
  *y = Wrapped(*y, height);
  return true;
}

int SetTargetSLineIterator(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CSLineIterator* iterator = game.context.object.Get<CSLineIterator>();
  if (!iterator) return args.Fail("Iterator not created");
  int x = 0, y = 0;
  const int next = iterator->Next(&x, &y);
  if (next == 2) return EndWalk(game, args);
  if (next != 1) return args.Fail("Error in iterator");
  // A circle passes over positions off the map, but a line that leaves it without wrapping ends
  // there. The border is asked about only once the position is known to be outside.
  if (!InMap(game, x, y) && !CarryOverEdge(game, &x, &y)) return EndWalk(game, args);
  game.SetScriptTarget(x, y);
  return 1;
}

constexpr ScriptArg kCentre = OneOf(&kCentres);

// The handlers index and convert arguments on the strength of these patterns: a direction outside
// 0 to 3, for one, would read past the step tables.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdStartCircleIterator, kScriptNeedsMap, Args(kCentre, InRange(kArgU8, 1, 5, "Invalid range %d")), StartCircleIterator},
    {kCmdSetTargetCircleIterator, kScriptNeedsMap, Args(kArgTag), SetTargetCircleIterator},
    {kCmdEndCircleIterator, kScriptNeedsGame, Args(), EndCircleIterator},
    {kCmdCheckTarget, kScriptNeedsMap, Args(kArgTag).More(), CheckTarget},  // tag, tests
    // centre, range, options: three arguments at least
    {kCmdFXCircleIterator, kScriptNeedsMap, Args(kCentre, InRange(kArgU8, 1, 8, "Invalid range %d"), kArgWord).More(), FXCircleIterator},
    {kCmdFXCircleIteratorEx, kScriptNeedsMap, Args(kCentre, InRange(kArgU8, 1, 8, "Invalid range %d"), kArgWord).More(), FXCircleIterator},
    // the length is a number or MAP
    {kCmdStartSLineIterator, kScriptNeedsMap, Args(kCentre, OneOf(&kDirections), kArgS16).More(), StartSLineIterator},
    {kCmdSetTargetSLineIterator, kScriptNeedsMap, Args(kArgTag), SetTargetSLineIterator},
};

}  // namespace

const ScriptCommandGroup kIteratorCommands = {"iterator", kEntries, std::size(kEntries)};
