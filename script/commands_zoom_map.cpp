// Zoom-map commands: the zoom state and the entry tested, zoom maps entered and left from a
// script, their enemy groups built, encounter tables tested, and the creature that chases a
// retreating party back onto the map it came from.
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/script_line.h"
#include "data/terrain_info.h"
#include "data/tile_words.h"
#include "framework/cell_array.h"
#include "framework/number_utils.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "game/script_context_scope.h"
#include "rules/enc_table.h"
#include "rules/enc_table_loader.h"
#include "rules/zm_entry_info.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"
#include "script/script_arg_view.h"
#include "script/script_state.h"

namespace {

// A terrain given as a word or a number, which must be a terrain's 16 bits.
std::uint16_t TerrainOf(const ScriptArgView& args, int i) {
  std::size_t used = 0;
  // If no characters were used, the text does not start with a number and is taken as a terrain
  // word; otherwise U16 reads the argument.
  LeadingNumber(args.Text(i), &used);
  return used ? args.U16(i) : static_cast<std::uint16_t>(ParseTerrainWord(args.Text(i)));
}

// --- CheckZoom, CheckZM ------------------------------------------------------------------------

enum ZoomTest : std::int32_t { kAttackType, kActive };
constexpr ScriptWordEntry kZoomTestWords[] = {{"ATTACKTYPE", kAttackType}, {"ACTIVE", kActive}};
constexpr ScriptWordTable kZoomTests = WordTable(kZoomTestWords, "Invalid type \"%s\"").Negatable();

int CheckZoom(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t test = 0;
  if (!args.Lookup(0, kZoomTests, &test)) return 0;
  // ACTIVE asks for a group size other than 0, which is why ExitZM sets the size to 0 when the
  // fight is over.
  bool holds = test == kAttackType ? game.turn.zoomAttackMode != 0 : game.turn.zmGroupSize != 0;
  if (args.Negated(0)) holds = !holds;
  return holds ? args.Jump(args.Tag(1)) : 1;
}

enum EntryValue : std::int32_t { kEnemyTerrain, kPartyTerrain, kTargetTile };
constexpr ScriptWordEntry kEntryWords[] = {{"ETerrain", kEnemyTerrain}, {"PTerrain", kPartyTerrain}, {"TTile", kTargetTile}};
constexpr ScriptWordTable kEntryValues = WordTable(kEntryWords, "Invalid type \"%s\"");

int CheckZM(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Only an entry's information: anything else in the slot is no entry.
  const CZMEntryInfo* info = game.context.object.Get<CZMEntryInfo>();
  if (!info) return args.Fail("Script target object undefined");
  std::int32_t which = 0;
  if (!args.Lookup(0, kEntryValues, &which)) return 0;
  const std::uint16_t value = which == kEnemyTerrain   ? info->enemyTerrain
                              : which == kPartyTerrain ? info->partyTerrain
                                                       : info->targetTile;
  return value == args.U16(1) ? args.Jump(args.Tag(2)) : 1;
}

// --- InitZMEnemies, ExitZM ---------------------------------------------------------------------

struct EnemyCount {
  CGame& game;
  std::int16_t kinds = 0;
};
// At once: a later option that fails leaves it set.
int CountCreature(EnemyCount& c, const ScriptArgView& args, const ScriptOptionWalk& option) {
  c.game.SetScriptNumber(args.S32(option.At()));
  return kOptionGoOn;
}
constexpr ScriptOptionRule<EnemyCount> kInitOptions[] = {{"-CREATURE", Values(kArgS32), CountCreature},
                                                         OptionValue<&EnemyCount::kinds>("-TYPECOUNT")};

int InitZMEnemies(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // For COUNT the number read here is thrown away and the count starts again from 0.
  int count = args.S32(0);
  if (args.IsOption(0, "COUNT")) {
    count = 0;
    const CCreatureList* list = game.world.creatures.get();
    // Positions run from 1 to capacity inclusive, and a slot may be empty. Without a creature list
    // the count stays 0.
    for (int pos = 1; list && pos <= list->capacity; ++pos) {
      const CGCreature* c = list->At(pos);
      // Counts the creatures that lack the kAttackTargetPCEnemies bit; those that carry it are
      // left out.
      if (c && !(c->attackTargets & kAttackTargetPCEnemies)) ++count;
    }
  }
  EnemyCount counting{game};
  // The options go first, so one that fails returns before the group state is changed.
  if (WalkScriptOptions<kInitOptions>(counting, args, 1) == kOptionFailed) return 0;
  game.SetZMGroupState(count, nullptr, nullptr, nullptr);
  // 0 stands for no -TYPECOUNT, so an explicit 0 is the same as leaving the option out.
  if (counting.kinds) game.SetZoomGroupKinds(counting.kinds);
  return 1;
}

int ExitZM(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Outside a fight the exit map is a town's way out: taking it here would drop the map
  // unsaved, and after a kill that ended the fight it would leave the main map as well.
  if (!game.turn.inZoomMap) return args.Fail("ZoomMapExit failed");
  // Comes before the exit, so the facing is restored even when ExitZoomMap then fails.
  game.RestoreZoomFacing();
  if (!game.ExitZoomMap()) return args.Fail("ZoomMapExit failed");
  // The fight is over: the main map has no group to defeat.
  game.SetZoomGroupSize(0);
  game.DrawStatusPanel();
  // Read after the exit, so this is the start script of the map returned to; 0 means it has none.
  if (game.world.mapData && game.world.mapData->startScript) {
    // Lives to the end of the block, so the whole run of the start script falls inside this scope.
    CScriptContextScope scope(game);
    game.RunScriptByID(game.world.mapData->startScript, kScriptTypeStart);
  }
  game.RequestRedraw();
  return 1;
}

// --- CreateZMEnemies ------------------------------------------------------------------------------

struct EnemyGroup {
  CGame& game;
  const ScriptArgView& args;
  std::uint8_t table = 0;
  // 0 means no creature chosen. -ETAB and -CTYPE fill it in, -NOCDFTYPE can clear it again, and
  // CreateZMEnemies places nothing when it ends as 0.
  std::uint16_t kind = 0;
  // -ETAB uses this at the moment it is read, so -TERRAIN has an effect only when it stands before
  // -ETAB on the line.
  std::uint16_t terrain = 0;
  // 0 is N, the side taken without -DIRPOS.
  int side = 0;
  // Set once a complete list has been read. -POS and -POSDEF share it, so a line can have one of
  // them, and only once.
  bool positions = false;
  std::vector<CZMOffset> list{};
};

// Positions in pairs from the values of a line, at least one pair.
int ReadPositions(EnemyGroup& g, const char* label, const CScriptLine& line, int from, int count) {
  if (g.positions) return g.args.FailIn(label, "Pos list only allowed once");
  // Four values give two offsets, dx before dy; three values or none fail.
  if (count < 2 || count % 2) return g.args.FailIn(label, "Low or uneven number of args: %d", count);
  for (int i = 0; i < count; i += 2) {
    CZMOffset at;
    at.dx = static_cast<std::int16_t>(g.args.NumberIn(line.GetArg(from + i), ScriptArgKind::kS16));
    at.dy = static_cast<std::int16_t>(g.args.NumberIn(line.GetArg(from + i + 1), ScriptArgKind::kS16));
    // Asked before the pair is stored, so a pair with a bad number does not reach the list.
    if (g.args.Failed()) return kOptionFailed;
    g.list.push_back(at);
  }
  g.positions = true;
  return kOptionGoOn;
}

int GroupTable(EnemyGroup& g, const ScriptArgView& args, const ScriptOptionWalk& o) {
  if (!args.IsOption(o.At(), "OMAP")) {
    g.table = args.U8(o.At());
    return kOptionGoOn;
  }
  // OMAP takes the table number from the map data of the exit map buffer instead of from the
  // argument.
  const CGMapBuffer* buffer = g.game.GetExitMapBuffer();
  if (!buffer) return args.FailIn("-EGTAB OMAP", "Could not get map from buffer");
  g.table = buffer->mapData->egTable;
  return kOptionGoOn;
}

int GroupEncounter(EnemyGroup& g, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // -ETAB refuses to replace an earlier choice, while -CTYPE quietly yields to one. A draw that
  // gave 0 is no choice, so another -ETAB or a -CTYPE may still follow it.
  if (g.kind) return o.Fail("Creature type already defined");
  if (!args.IsOption(o.At(), "OMAP")) {
    g.kind = g.game.GetRandomEncCreatureByID(args.U16(o.At()), g.terrain);
    return kOptionGoOn;
  }
  CGMapBuffer* buffer = g.game.GetExitMapBuffer();
  if (!buffer) return args.FailIn("-ETAB OMAP", "Could not get map from buffer");
  if (!buffer->encounters) return args.FailIn("-ETAB OMAP", "Missing RE table");
  g.kind = g.game.GetRandomEncCreature(buffer->encounters.get(), g.terrain);
  // Counts the draw against the buffered map's own table, whether or not it gave a creature.
  buffer->encounters->DecCount();
  return kOptionGoOn;
}

int GroupTerrain(EnemyGroup& g, const ScriptArgView& args, const ScriptOptionWalk& o) {
  g.terrain = TerrainOf(args, o.At());
  return kOptionGoOn;
}

int GroupKind(EnemyGroup& g, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // Works as a fallback: with "-ETAB 3 -CTYPE 40", the 40 is used only if the draw gave 0.
  if (!g.kind) g.kind = args.U16(o.At());
  return kOptionGoOn;
}

constexpr ScriptWordEntry kSideWords[] = {{"N", 0}, {"E", 1}, {"S", 2}, {"W", 3}};
constexpr ScriptWordTable kSides = WordTable(kSideWords, "Invalid dir: %s");

int GroupSide(EnemyGroup& g, const ScriptArgView&, const ScriptOptionWalk& o) {
  std::int32_t side = 0;
  if (!o.Lookup(o.At(), kSides, &side)) return kOptionFailed;
  g.side = side;
  return kOptionGoOn;
}

int GroupPositions(EnemyGroup& g, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // The pairs stand on the command's own line, starting at the option's first value, as many
  // values as the walk found for this option.
  return ReadPositions(g, "-POS", args.Line(), o.At(), o.Values());
}

int GroupDefPositions(EnemyGroup& g, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const std::uint16_t tag = args.Tag(o.At());
  const CScriptLine* line = args.Engine().GetLine(tag);
  if (!line) return args.FailIn("-POSDEF", "Invalid DEF tag %d", tag);
  // Here the whole DEF line is the list, from its argument 0 on.
  return ReadPositions(g, "-POSDEF", *line, 0, line->GetArgCount());
}

int GroupNoType(EnemyGroup& g, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const std::uint8_t type = args.U8(o.At());
  if (type == 0) return o.Fail("Given value 0 invalid");
  // There is nothing to filter yet. The option tests the creature chosen so far, so it has to
  // follow -ETAB or -CTYPE; a -CTYPE after it can replace a creature it removed.
  if (!g.kind) return kOptionGoOn;
  const CGCreatureDef* def = ListItemAt<CGCreatureDef>(g.game.scenario.creatureDefs.get(), g.kind);
  if (!def) return o.Fail("Could not get def object for creature %d", g.kind);
  // A match with either of the definition's two types is enough to drop the creature.
  if (def->type[0] == type || def->type[1] == type) g.kind = 0;
  return kOptionGoOn;
}

// A table or OMAP, an encounter table or OMAP, a terrain word or number; -POS takes the values
// up to the next option.
constexpr ScriptOptionRule<EnemyGroup> kGroupOptions[] = {
    {"-EGTAB", Values(kArgU8), GroupTable},
    {"-ETAB", Values(kArgU16), GroupEncounter},
    {"-TERRAIN", Values(kArgU16), GroupTerrain},
    {"-CTYPE", Values(kArgU16), GroupKind},
    {"-DIRPOS", 1, GroupSide},
    {.word = "-POS", .values = 0, .apply = GroupPositions, .list = 1},
    {"-POSDEF", Values(kArgTag), GroupDefPositions},
    {"-NOCDFTYPE", Values(kArgU8), GroupNoType},
};

int CreateZMEnemies(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  EnemyGroup g{game, args};
  if (WalkScriptOptions<kGroupOptions>(g, args, 0) == kOptionFailed) return 0;
  game.SetScriptNumber(g.kind);
  if (!g.kind) {
    // No creature is a result, not an error: the command succeeds with this result state and
    // places nothing.
    engine.resultState = kScriptInc;
    return 1;
  }
  const CZMOffset* pattern = g.positions ? g.list.data() : nullptr;
  if (!game.PlaceZMEnemyGroup(g.kind, g.table, g.side, nullptr, pattern, static_cast<int>(g.list.size())))
    return args.Fail("Create failed");
  game.RequestRedraw();
  return 1;
}

// --- VerifyRE, CheckExitMapBuffer --------------------------------------------------------------

struct EncounterTest {
  CGame& game;
  // The table tested, not owned through this pointer: the game world's to begin with, then
  // whatever the last -ETAB chose. It may be null.
  CGEncTable* table;
  std::unique_ptr<CGEncTable> loaded{};
  int kind = 0;
  std::uint16_t id = 0;
  std::uint16_t terrain = 0;
  // Set by -TYPE, -ID and -TERRAIN. Without them the presence of a table is enough, and no match
  // is looked for.
  bool filtered = false;
  bool inverted = false;
};

int TestTable(EncounterTest& t, const ScriptArgView& args, const ScriptOptionWalk& o) {
  if (args.IsOption(o.At(), "OMAP")) {
    CGMapBuffer* buffer = t.game.GetExitMapBuffer();
    // A missing buffer or table is an answer here, not an error: the test does not hold, so with
    // -NOT the command jumps.
    t.table = buffer ? buffer->encounters.get() : nullptr;
    return kOptionGoOn;
  }
  const std::uint16_t number = args.U16(o.At());
  if (number == 0) return o.Fail("Invalid value 0");
  CGEncTable* table = nullptr;
  if (!LoadRandomEncTableFile(&table, t.game.dataSet, number)) return o.Fail("Could not load table %d", number);
  t.loaded.reset(table);  // freed when the test is done
  t.table = table;
  return kOptionGoOn;
}
int TestKind(EncounterTest& t, const ScriptArgView& args, const ScriptOptionWalk& o) {
  t.kind = ParseObjKind(args.Text(o.At()));
  t.filtered = true;
  return kOptionGoOn;
}
int TestId(EncounterTest& t, const ScriptArgView& args, const ScriptOptionWalk& o) {
  t.id = args.U16(o.At());
  t.filtered = true;
  return kOptionGoOn;
}
int TestTerrain(EncounterTest& t, const ScriptArgView& args, const ScriptOptionWalk& o) {
  t.terrain = TerrainOf(args, o.At());
  t.filtered = true;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<EncounterTest> kEncounterRules[] = {
    {"-ETAB", Values(kArgU16), TestTable},
    {"-TYPE", 1, TestKind},
    {"-ID", Values(kArgU16), TestId},
    {"-TERRAIN", Values(kArgU16), TestTerrain},
    OptionFlag<&EncounterTest::inverted>("-NOT"),
};

int VerifyRE(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  EncounterTest t{game, game.world.encounters.get()};
  if (WalkScriptOptions<kEncounterRules>(t, args, 1) == kOptionFailed) return 0;
  // The table is tested first, so the match is only looked for when there is one.
  bool holds = t.table && (!t.filtered || game.GetRandomEncMatch(t.table, t.kind, t.id, t.terrain));
  if (t.inverted) holds = !holds;
  return holds ? args.Jump(args.Tag(0)) : 1;
}

int CheckExitMapBuffer(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const CGMapBuffer* buffer = game.GetExitMapBuffer();
  if (!buffer) return args.Fail("Could not get map from buffer");
  if (!args.IsOption(0, "ETAB")) return args.Fail("Invalid type \"%s\"", args.Text(0));
  return buffer->mapData->encTable == args.U16(1) ? args.Jump(args.Tag(2)) : 1;
}

// --- EnterZM, SetZMRetreat -------------------------------------------------------------------

struct ZoomEntry {
  CZMScriptSpec spec;
  // The value of -DEFFILE. It is passed to the static zoom map only, so in first person it has no
  // effect.
  std::uint16_t file = 0;
};
int EnterTerrain(ZoomEntry& e, const ScriptArgView& args, const ScriptOptionWalk& option) {
  e.spec.enemyTerrain = TerrainOf(args, option.At());
  return kOptionGoOn;
}
constexpr ScriptOptionRule<ZoomEntry> kEnterOptions[] = {
    OptionValue<&ZoomEntry::file>("-DEFFILE"),
    {"-ETERRAIN", Values(kArgU16), EnterTerrain},  // a terrain word or number
    OptionBitsIn<&ZoomEntry::spec, &CZMScriptSpec::flags, kZMSpecRedraw>("-REDRAW"),
};

int EnterZM(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // A zoom map opened inside a fight would leave the first one unsaved and its fight lost,
  // whatever attack mode that zoom map has.
  if (!game.turn.zoomAttackMode || game.turn.inZoomMap) return args.Fail("ZM not enabled on this map");
  ZoomEntry entry;
  if (WalkScriptOptions<kEnterOptions>(entry, args, 0) == kOptionFailed) return 0;
  CZMScriptSpec& spec = entry.spec;
  const std::uint16_t file = entry.file;
  // Cleared only after the options have been read, so a line with a bad option keeps the earlier
  // encounter.
  game.SetZoomEncounter(0);
  const int x = game.world.partyX, y = game.world.partyY;
  if (game.displays.displayType == kDisplayFirstPerson) {
    constexpr int kPartyBehind = 2;
    if (!game.DoDynamicZoomMap(x, y, 0, kPartyBehind, 0, &spec)) return args.Fail("Could not start dynamic ZM");
  } else if (!game.DoStaticZoomMap(x, y, 0, 0, kZMEntryCreatureAttack, file, &spec)) {
    return args.Fail("Could not start static ZM");
  }
  game.EndFirstTurn();
  return 1;
}

// The chaser on the buffered exit map; every failure leaves nothing of it behind.
int PlaceChaser(CGame& game, const ScriptArgView& args, std::uint16_t defId) {
  constexpr const char* kLabel = "-CREATURE";
  std::uint16_t mapId = 0, x = 0, y = 0;
  game.GetExitMap(&mapId, &x, &y);
  // Map 0 means there is no exit map, so x and y name no cell.
  if (!mapId) return args.FailIn(kLabel, "Could not get exit map");
  CGMapBuffer* buffer = game.GetExitMapBuffer();
  if (!buffer) return args.FailIn(kLabel, "Could not get map buffer");
  if (!buffer->map || !buffer->mapData || !buffer->qmap || !buffer->overlay || !buffer->creatures)
    return args.FailIn(kLabel, "Map buffer missing required object");
  // Tested before the creature is made: a cell off the buffered map would hold no entry.
  if (x >= buffer->map->Width() || y >= buffer->map->Height()) return args.FailIn(kLabel, "Could not add to qmap");
  // Owned here until the list takes it, so the returns before that point free it.
  std::unique_ptr<CGCreature> made(game.CreateCreature(defId, 0));
  if (!made) return args.FailIn(kLabel, "Could not create creature object for type %d", defId);
  const std::uint16_t* tiles = buffer->map->Tiles();
  if (!tiles) return args.FailIn(kLabel, "Could not get OMap tile");
  // Cells lie row by row: on a map 50 wide, x 3 and y 2 give index 103. The bounds test above
  // keeps the index on the map.
  const std::uint16_t ground = tiles[y * buffer->map->Width() + x];
  CGCreature* c = made.get();
  // The exit cell becomes the chaser's home as well as its position.
  c->x = c->homeX = static_cast<std::int16_t>(x);
  c->y = c->homeY = static_cast<std::int16_t>(y);
  CCreatureList* list = buffer->creatures.get();
  int pos = 0;
  if (!list->AddFree(&pos, c)) return args.FailIn(kLabel, "Could not add to list");
  made.release();  // the list's now
  // The list position serves as the creature's ID; the map entry and the zoom encounter below use
  // the same number.
  c->id = static_cast<std::uint16_t>(pos);
  // Once the list holds the creature, a failure has to undo that by hand. The slot is emptied
  // first and the creature deleted after, so the list is not left pointing at freed memory.
  const auto withdraw = [&](const char* reason) {
    list->SetAt(pos, nullptr);
    delete c;
    return args.FailIn(kLabel, "%s", reason);
  };
  CQMapEntry* entry = buffer->qmap->AddAt(x, y, kQMapCreature, pos);
  if (!entry) return withdraw("Could not add to qmap");
  // The tile follows the display mode of the buffered map, not that of the present display.
  // Without a definition it is 0.
  const std::uint16_t tile = c->def ? (buffer->map->displayMode == kDisplayFirstPerson ? c->def->vtile : c->def->tile) : 0;
  if (!buffer->overlay->SetCell(&tile, x, y)) {
    // withdraw knows nothing of the map entry, so the entry is removed here, before the creature
    // it names is deleted.
    buffer->qmap->RemoveEntry(nullptr, x, y, entry, 1);
    return withdraw("Could not add to overlay map");
  }
  // Set only when the list, the map entries and the overlay all hold the creature, so a failed
  // placement leaves the encounter number alone.
  game.SetZoomEncounter(c->id);
  const CGTerrainInfo* info = game.scenario.terrainInfo.get();
  const int cost = info && c->def ? info->GetTerrainGroupValue(c->def->terrain, game.GetTileTerrain(ground)) : 0;
  // A cost of 0 gives a delay of 1, a cost of 3 a delay of 4. Without terrain information or a
  // definition the cost counts as 0.
  c->delay = SaturateU8(1 + cost);
  c->stateFlags |= kCreatureNoGroupRewards;
  return 1;
}

struct Chase {
  CGame& game;
};
// A definition or TARGET, the context's number.
int ChaseCreature(Chase& c, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::uint16_t def =
      args.IsOption(option.At(), "TARGET") ? static_cast<std::uint16_t>(c.game.context.number) : args.U16(option.At());
  // The creature is placed as the option is read, so each -CREATURE on a line adds a chaser of its
  // own, and the last one placed is the zoom encounter.
  return PlaceChaser(c.game, args, def) ? kOptionGoOn : kOptionFailed;
}
constexpr ScriptOptionRule<Chase> kRetreatOptions[] = {{"-CREATURE", Values(kArgU16), ChaseCreature}};

int SetZMRetreat(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Chase chase{game};
  return WalkScriptOptions<kRetreatOptions>(chase, args, 0) == kOptionFailed ? 0 : 1;
}

// Each row ties a command code to what the command needs, the arguments its line takes and its
// function. The functions count arguments from 0 in the order given here, so reordering a row
// means changing the indexes in its function too.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdCheckZoom, kScriptNeedsGame, Args(kArgWord, kArgTag), CheckZoom},
    {kCmdCheckZM, kScriptNeedsGame, Args(kArgWord, kArgU16, kArgTag), CheckZM},
    {kCmdInitZMEnemies, kScriptNeedsMap, Args(kArgS32).Options(ScriptOptionWords<kInitOptions>),
     InitZMEnemies},  // a count or COUNT
    {kCmdExitZM, kScriptNeedsMapPC, Args(), ExitZM},
    {kCmdCreateZMEnemies, kScriptNeedsMap, Args(kArgWord).More(), CreateZMEnemies},  // options only
    {kCmdVerifyRE, kScriptNeedsMap, Args(kArgTag).More(), VerifyRE},           // tag, options
    {kCmdCheckExitMapBuffer, kScriptNeedsMap, Args(kArgWord, kArgU16, kArgTag), CheckExitMapBuffer},
    {kCmdEnterZM, kScriptNeedsMapPC, Args().Options(ScriptOptionWords<kEnterOptions>), EnterZM},
    {kCmdSetZMRetreat, kScriptNeedsMap, Args(kArgWord).Options(ScriptOptionWords<kRetreatOptions>), SetZMRetreat},
};

}  // namespace

// The count is taken from the table itself, so a new row needs no change here.
const ScriptCommandGroup kZoomMapCommands = {"zoom map", kEntries, std::size(kEntries)};
