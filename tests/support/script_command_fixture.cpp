/*
 * Runs table-driven script cases: each case sets up the game's context, has its lines written as
 * script 90 and run, and compares what changed with the expected values. Effect commands go
 * through a handler that notes each call as text before playing it, so a case can compare effects
 * as strings. The notes reach the fixture through a pointer that is set just between SetUp and
 * TearDown.
 */
#include "support/script_command_fixture.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "platform/wave_out.h"
#include "script/script_arg_view.h"
#include "script/script_fx_call.h"

namespace {

constexpr std::uint16_t kFXIds[] = {25, 26, 104, 105};

const char* const kTriggers =
    "BRAXOLINDE1997 DATA V1\n"
    "LIST: 8\n"
    "T: 1 0 0\n"
    "P: 6 5\n"
    "P: 6 6\n"
    "SCRIPT: 1\n"
    "10 Message \"step\"\n"
    "END\n"
    "T: 2 0 0\n"
    "DONE\n"
    "SCRIPT: 1\n"
    "10 Message \"two\"\n"
    "END\n"
    "T: 3 0 0\n"
    "P: 10 10\n"
    "SCRIPT: 1\n"
    "10 Test\n"
    "END\n";

const char* const kObjects =
    "TRIGGERLIST: 1\n"
    "ENCTABLE: 1\n"
    "CLIST: 8\n"
    "C: 1 1 8 5; 0 0 STATIC\n"
    "END\n";

// The handler is a plain function with no access to the fixture, so it finds the current test's
// list here. Null means that nothing is noted.
std::vector<std::string>* recording = nullptr;

std::string DescribeFXCall(const ScriptFXCall& c) {
  // Indexed by the routine's value, so the order must follow the ScriptFXRoutine enumeration.
  static const char* const kRoutines[] = {"ShowFX",          "ShowPartyFX",      "TileOLFX",
                                          "TileOLFXMulti",   "FXCircleIterator", "FXCircleIteratorEx"};
  std::string text = kRoutines[static_cast<int>(c.routine)];
  // Each number is preceded by a space: ShowFX with type 3, sound 7 at (5, 8) reads "ShowFX 3 7 5
  // 8".
  auto add = [&text](long value) {
    text += ' ';
    text += std::to_string(value);
  };
  switch (c.routine) {
    case ScriptFXRoutine::kShowFX:
      add(c.type), add(c.sound), add(c.x), add(c.y);
      break;
    case ScriptFXRoutine::kShowPartyFX:
      add(c.type), add(c.sound);
      break;
    case ScriptFXRoutine::kTileOLFX:
    case ScriptFXRoutine::kTileOLFXMulti:
      // The multi form has no single position, so its text starts with the tile.
      if (c.routine == ScriptFXRoutine::kTileOLFX) add(c.x), add(c.y);
      add(c.tile), add(c.cycles), add(c.sound);
      // A call without parameters ends in " -", which tells it apart from one whose parameters are
      // all zero.
      if (c.withParams)
        text += " delay=" + std::to_string(c.params.delay) + " rgb=" + std::to_string(c.params.R) + "," +
                std::to_string(c.params.G) + "," + std::to_string(c.params.B) +
                " skip=" + std::to_string(c.params.skipEmpty);
      else
        text += " -";
      break;
    case ScriptFXRoutine::kFXCircleIterator:
      add(c.x), add(c.y), add(c.range), add(c.includeCentre), add(c.tile), add(c.sound);
      break;
    case ScriptFXRoutine::kFXCircleIteratorEx: {
      const CFXDefinition& d = c.definition;
      add(c.x), add(c.y), add(c.range), add(c.includeCentre);
      text += " class=" + std::to_string(d.fxClass) + " type=" + std::to_string(d.type) + " rgb=" +
              std::to_string(d.R) + "," + std::to_string(d.G) + "," + std::to_string(d.B) +
              " tile=" + std::to_string(d.tileId) + " sound=" + std::to_string(d.soundId) +
              " post=" + std::to_string(d.postMode);
      break;
    }
  }
  return text;
}

// Reads the effect command's line as the command does, notes the call and plays it.
int RecordFX(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ScriptFXCall call;
  const std::uint16_t id = args.Row().id;
  const int read = id == 25   ? ReadFXCall(game, args, &call)
                   : id == 26 ? ReadTileFXCall(game, args, &call)
                              : ReadFXCircleCall(game, args, &call);
  // A line that cannot be read ends the command before anything is noted.
  if (!read) return 0;
  // Noted before it is played, so a call that fails in play still appears in the list.
  if (recording) recording->push_back(DescribeFXCall(call));
  if (PlayFXCall(game, call)) return 1;
  return args.Fail("%s", id <= 26 ? "Failed" : "Error in FX function");
}

// An empty expectation checks nothing, so a case names just the values it cares about.
template <class T>
void ExpectSame(const std::optional<T>& expected, const T& actual, const char* what) {
  if (expected) {
    EXPECT_EQ(actual, *expected) << what;
  }
}

}  // namespace

void ScriptCommandTest::SetUp() {
  WalkerGameTest::SetUp();
  ResetRandom();
  ResetDebugOutput();
  recording = &fxCalls;
}

void ScriptCommandTest::TearDown() {
  // Cleared first, so that nothing can be noted into this fixture's list once it is being taken
  // down.
  recording = nullptr;
  ResetDebugOutput();
  ResetRandom();
  WalkerGameTest::TearDown();
}

CGame* ScriptCommandTest::StartCommandMap() {
  // A derived fixture may have started a game on its own map. It is used as it stands, without the
  // items and effect handlers added below.
  if (game) return game;
  // The map, map set and trigger files are written before StartWalker, so that they are there when
  // the game starts.
  WriteMapCells("walk", 20, 30, [](int x, int y) { return (x == 7 && y == 5) || (x == 5 && y == 8) ? kMountains : kGrass; });
  WriteTestMapSet("B: ALL ; FILL 8\nB: E W ; WRAP ; WRAP\n");
  WriteTextFile("DATA1/triglist1.dat", kTriggers);
  if (!StartWalker(DemoMapFile(kObjects))) return nullptr;
  game->world.facing = 1;
  game->GiveInvItem(1, 100);
  for (std::uint16_t id : kFXIds) game->scriptCommands.SetHandler(id, RecordFX);
  return game;
}

int ScriptCommandTest::RunLines(const std::string& lines) {
  // The header's count is the number of newlines, so each script line must end in one: "10 A\n20
  // B\n" gives 2, but without the last newline it gives 1.
  const auto count = std::count(lines.begin(), lines.end(), '\n');
  WriteTextFile("DATA1/script90.dat", "SCRIPT: " + std::to_string(count) + "\n" + lines);
  return game->RunScriptByID(90, kScriptTypeNone);
}

std::string ScriptCommandTest::Printed() const {
  std::string text = AllText();
  // Just one trailing newline goes; further blank lines stay in the text.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void ScriptCommandTest::RunCase(const ScriptCase& c) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  const ScriptCaseIn& in = c.in;
  // Setting up uses ASSERT, because a run from a wrong start would only produce misleading
  // failures.
  for (const auto& [n, value] : in.flags) ASSERT_EQ(pc->flags->Set(n, static_cast<std::uint8_t>(value)), 1) << n;
  game->context.sflag = static_cast<std::uint8_t>(in.sflag);
  game->context.targetX = static_cast<std::int16_t>(in.targetX);
  game->context.targetY = static_cast<std::int16_t>(in.targetY);
  game->context.number = in.number;
  game->context.amount = in.amount;
  if (in.party) {
    ASSERT_EQ(game->MoveToMapPos(0, in.party->first, in.party->second, 1), 1);
  }
  // Runs after the table's own values are applied, so it can override them, and before the logs
  // are cleared.
  if (in.setUp) in.setUp(*this);
  std::string lines = c.script;
  const auto count = std::count(lines.begin(), lines.end(), '\n');
  WriteTextFile("DATA1/script90.dat", "SCRIPT: " + std::to_string(count) + "\n" + lines);
  if (in.keys) ScriptKeys(in.keys);
  // Text, sounds and effect calls from the set-up are dropped here, leaving just what the script
  // itself causes to be compared.
  display->Clear();
  plat::ClearSoundLog();
  fxCalls.clear();

  const int ran = game->RunScriptByID(90, kScriptTypeNone);

  const ScriptCaseOut& out = c.out;
  EXPECT_EQ(ran, out.ran) << AllText();
  if (out.printed) {
    EXPECT_EQ(Flat(Printed()), Flat(out.printed)) << Printed();
  }
  // A negative state means that the case does not check it; the same holds for sflag below.
  if (out.state >= 0) {
    EXPECT_EQ(game->context.lastState, out.state);
  }
  for (const auto& [n, value] : out.flags) {
    std::uint8_t flag = 0;
    ASSERT_EQ(pc->flags->Get(n, &flag), 1) << n;
    EXPECT_EQ(flag, value) << "flag " << n;
  }
  if (out.sflag >= 0) {
    EXPECT_EQ(game->context.sflag, out.sflag);
  }
  if (out.target) {
    EXPECT_EQ(std::make_pair(static_cast<int>(game->context.targetX), static_cast<int>(game->context.targetY)),
              *out.target);
  }
  ExpectSame(out.number, game->context.number, "number");
  ExpectSame(out.amount, game->context.amount, "amount");
  // The slot has no unchecked value: it is compared in every case.
  EXPECT_EQ(game->context.object.GetKind(), out.slot);
  if (out.sounds) {
    std::vector<int> played;
    // Sounds are compared by id and in the order played, so an empty expected list demands
    // silence, while an unset one checks nothing.
    for (const plat::PlayedSound& s : plat::GetSoundLog()) played.push_back(s.soundId);
    EXPECT_EQ(played, *out.sounds);
  }
  for (const auto& [at, id] : out.cells) EXPECT_EQ(game->world.qmap->GetTrigger(at.first, at.second), id) << at.first << " " << at.second;
  for (const auto& [at, tile] : out.screenTiles) {
    std::uint16_t shown = 0;
    ASSERT_EQ(game->displays.overhead->GetScreenTileMap()->GetCell(&shown, at.first, at.second), 1);
    EXPECT_EQ(shown, tile) << "screen cell " << at.first << " " << at.second;
  }
  ExpectSame(out.fx, fxCalls, "effect calls");
  // What every run leaves, whatever it did.
  EXPECT_EQ(game->context.depth, 0);
  EXPECT_EQ(game->context.autoRedraw, 1);
  // The case's own check comes last and sees the game as the script left it. A failed ASSERT above
  // returns before it.
  if (out.check) out.check(*this);
}

// The names become part of the test names, so they must be unique within a table and use just
// letters, digits and underscores.
std::string ScriptCaseName(const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; }

// GoogleTest finds this by argument type and prints the name instead of the bytes of the case.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }
