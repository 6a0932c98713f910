// Tile commands: changes and tests of map tiles and of the party's tile and terrain. No
// command here sets the map-modified flag: the cells go with a save only after Set SAVEBMAP,
// as scenarios have always asked for it.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/tile_words.h"
#include "game/game.h"
#include "game/qmap.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"
#include "script/script_position_arg.h"
#include "script/script_state.h"

namespace {

struct Area {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

bool InMap(const CGame& game, int x, int y) {
  return x >= 0 && y >= 0 && x < game.world.Width() && y < game.world.Height();
}

// The range lines of a corner; 0 after the line.
int CornerInMap(const CGame& game, const ScriptArgView& args, int x, int y) {
  const int width = game.world.Width(), height = game.world.Height();
  if (x < 0 || x >= width) return args.Fail("Width out of range (%d, width %d)", x, width);
  if (y < 0 || y >= height) return args.Fail("Height out of range (%d, height %d)", y, height);
  return 1;
}

void Fill(CGame& game, const Area& a, std::uint16_t tile, bool overlay) {
  std::uint16_t* cells = game.world.Cells();
  const int width = game.world.Width();
  for (int y = a.y1; y <= a.y2; ++y) {
    for (int x = a.x1; x <= a.x2; ++x) {
      cells[y * width + x] = tile;
      // A display without an overlay layer takes only the cells.
      if (overlay) game.SetOverlayTile(x, y, tile, tile);
    }
  }
  game.RequestRedraw();
}

int MovementClass(const CGame& game) {
  const CGPC* pc = game.turn.currentPC;
  return pc && pc->creature && pc->creature->def ? pc->creature->def->terrain : 0;
}

int Inc(const ScriptArgView& args) {
  args.Engine().resultState = kScriptInc;
  return 1;
}

// tile x1 y1 [x2 [y2]]; x2 < x1 or y2 < y1 changes nothing, but still asks for a redraw.
int AlterTiles(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Area a{args.S32(1), args.S32(2), args.Has(3) ? args.S32(3) : args.S32(1), args.Has(4) ? args.S32(4) : args.S32(2)};
  const int width = game.world.Width(), height = game.world.Height();
  if (!CornerInMap(game, args, a.x1, a.y1)) return 0;
  if (a.x2 >= width) return args.Fail("Width out of range (%d, width %d)", a.x2, width);
  if (a.y2 >= height) return args.Fail("Height out of range (%d, height %d)", a.y2, height);
  Fill(game, a, args.U16(0), false);
  return 1;
}

// --- CAlterTiles ----------------------------------------------------------------------------

struct AreaChange {
  Area area;
  bool shifted = false;
  bool overlay = false;
  int secondCorner = 0;  // values of the last -OFFSET still to pass over
};

// A signed decimal number, as opposed to an option word.
bool IsNumber(const char* text) {
  if (*text == '-' || *text == '+') ++text;
  return std::isdigit(static_cast<unsigned char>(*text)) != 0;
}

// dx1 dy1 [dx2 dy2]: without the second pair the whole area moves.
int ShiftArea(AreaChange& c, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int at = option.At();
  const int dx1 = args.S32(at), dy1 = args.S32(at + 1);
  int dx2 = dx1, dy2 = dy1;
  if (args.Has(at + 2) && IsNumber(args.Text(at + 2))) {
    if (!args.Has(at + 3)) return option.Underrun();
    dx2 = args.S32(at + 2);
    dy2 = args.S32(at + 3);
    c.secondCorner = 2;
  }
  c.area.x1 = ShiftedCoordinate(c.area.x1, dx1);
  c.area.y1 = ShiftedCoordinate(c.area.y1, dy1);
  c.area.x2 = ShiftedCoordinate(c.area.x2, dx2);
  c.area.y2 = ShiftedCoordinate(c.area.y2, dy2);
  c.shifted = true;
  return kOptionGoOn;
}
// The second corner's values of an -OFFSET; any other word is no option.
int SecondCorner(AreaChange& c, const ScriptArgView& args, int at, int* next) {
  if (!c.secondCorner) return args.Fail("Invalid option: %s", args.Text(at));
  *next = at + c.secondCorner;
  c.secondCorner = 0;
  return kOptionGoOn;
}
constexpr ScriptOptionRule<AreaChange> kAreaOptions[] = {{"-OFFSET", Values(kArgS32, kArgS32), ShiftArea},
                                                         OptionFlag<&AreaChange::overlay>("-OL")};

// A coordinate that reads as 0 but begins with "-" is a word, not 0.
int Coordinate(const ScriptArgView& args, int i, const char* axis, int* value) {
  *value = args.S32(i);
  if (args.Failed()) return 0;
  if (*value == 0 && args.Text(i)[0] == '-') return args.Fail("Arg must be %s coordinate, invalid: %s", axis, args.Text(i));
  return 1;
}

int Clamp(int value, int size) { return std::clamp(value, 0, size > 0 ? size - 1 : 0); }

// tile PC|TARGET|x1 y1 [x2 y2] [-OFFSET dx1 dy1 [dx2 dy2]]... [-OL]
int CAlterTiles(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  AreaChange c;
  Area& a = c.area;
  int from = 2;
  if (ScriptNamedPosition(game, args, 1, &a.x1, &a.y1)) {
    a.x2 = a.x1;
    a.y2 = a.y1;
  } else {
    if (!args.Has(2)) return args.Underrun();
    if (!Coordinate(args, 1, "X", &a.x1) || !Coordinate(args, 2, "Y", &a.y1)) return 0;
    if (!CornerInMap(game, args, a.x1, a.y1)) return 0;
    a.x2 = a.x1;
    a.y2 = a.y1;
    from = 3;
    if (args.Has(3) && !(args.Text(3)[0] == '-' && args.S32(3) == 0)) {
      if (!args.Has(4)) return args.Underrun();
      if (!Coordinate(args, 3, "X", &a.x2) || !Coordinate(args, 4, "Y", &a.y2)) return 0;
      if (!CornerInMap(game, args, a.x2, a.y2)) return 0;
      from = 5;
    }
  }
  if (WalkScriptOptions<kAreaOptions>(c, args, from, SecondCorner) == kOptionFailed) return 0;
  const int width = game.world.Width(), height = game.world.Height();
  if (c.shifted) {
    a = {Clamp(a.x1, width), Clamp(a.y1, height), Clamp(a.x2, width), Clamp(a.y2, height)};
  } else if (!CornerInMap(game, args, a.x1, a.y1)) {
    // An unset or stale target lies anywhere.
    return 0;
  }
  Fill(game, a, args.U16(0), c.overlay);
  return 1;
}

// old new [x1 [y1 [x2 [y2]]]]: the whole map by default.
int ReplaceTile(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int width = game.world.Width(), height = game.world.Height();
  const int x1 = args.Has(2) ? args.S32(2) : 0, y1 = args.Has(3) ? args.S32(3) : 0;
  const int x2 = args.Has(4) ? args.S32(4) : width - 1, y2 = args.Has(5) ? args.S32(5) : height - 1;
  if (x1 < 0 || x1 >= width) return args.Fail("Start X %d out of range (width %d)", x1, width);
  if (y1 < 0 || y1 >= height) return args.Fail("Start Y %d out of range (height %d)", y1, height);
  if (x2 < 0 || x2 >= width) return args.Fail("End X %d out of range (width %d)", x2, width);
  if (x2 < x1) return args.Fail("End X %d less than start X %d", x2, x1);
  if (y2 < 0 || y2 >= height) return args.Fail("End Y %d out of range (height %d)", y2, height);
  if (y2 < y1) return args.Fail("End Y %d less than start Y %d", y2, y1);
  const std::uint16_t from = args.U16(0), to = args.U16(1);
  std::uint16_t* cells = game.world.Cells();
  for (int y = y1; y <= y2; ++y) {
    std::uint16_t* row = cells + y * width;
    std::replace(row + x1, row + x2 + 1, from, to);
  }
  game.RequestRedraw();
  return 1;
}

// --- CheckTile ------------------------------------------------------------------------------

struct TileProbe {
  CGame& game;
  int x;
  int y;
  bool inverted = false;
  bool offset = false;
  bool stopped = false;  // -NB or -EMPTY: the command had no effect
};

int TileXOffset(TileProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  p.x = ShiftedCoordinate(p.x, args.S32(option.At()));
  p.offset = true;
  return kOptionGoOn;
}
int TileYOffset(TileProbe& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  p.y = ShiftedCoordinate(p.y, args.S32(option.At()));
  p.offset = true;
  return kOptionGoOn;
}
int TileStop(TileProbe& p, bool holds) {
  if (holds) return kOptionGoOn;
  p.stopped = true;
  return kOptionEnd;
}
int TileInMap(TileProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  return TileStop(p, InMap(p.game, p.x, p.y));
}
int TileEmpty(TileProbe& p, const ScriptArgView&, const ScriptOptionWalk&) {
  return TileStop(p, p.game.world.qmap && p.game.world.qmap->IsEmpty(p.x, p.y));
}
constexpr ScriptValues kOffset = Values(kArgS32);
constexpr ScriptOptionRule<TileProbe> kTileProbes[] = {
    OptionFlag<&TileProbe::inverted>("-NOT"),
    {"-XOS", kOffset, TileXOffset},
    {"-YOS", kOffset, TileYOffset},
    {"-NB", 0, TileInMap},
    {"-EMPTY", 0, TileEmpty},
};

// tile TARGET|PC|x y tag options: offsets read through the border links, the cell itself
// otherwise (tile 0 outside the map).
int CheckTile(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  TileProbe p{game, 0, 0};
  const int tagAt = ReadScriptPosition(game, args, 1, &p.x, &p.y);
  if (!tagAt) return 0;
  if (!args.Has(tagAt)) return args.Underrun();
  if (WalkScriptOptions<kTileProbes>(p, args, tagAt + 1) == kOptionFailed) return 0;
  if (p.stopped) return Inc(args);
  const std::uint16_t tile = p.offset ? game.GetTileLinkedId(p.x, p.y) : game.GetTileId(p.x, p.y);
  return (tile == args.U16(0)) != p.inverted ? args.Jump(args.Tag(tagAt)) : 1;
}

// --- the party's tile and terrain -----------------------------------------------------------

struct PartyTile {};
// Accepted and changes nothing: whether it should change the stored base tile is open, and
// scenarios use it as it is.
int KeepDefault(PartyTile&, const ScriptArgView&, const ScriptOptionWalk&) { return kOptionGoOn; }
constexpr ScriptOptionRule<PartyTile> kPartyTileOptions[] = {{"-SETDEF", 0, KeepDefault}};

int AlterPCTile(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  PartyTile options;
  if (WalkScriptOptions<kPartyTileOptions>(options, args, 1) == kOptionFailed) return 0;
  const std::uint16_t tile = args.IsOption(0, "BASE") ? game.turn.currentPC->baseTile : args.U16(0);
  if (args.Failed()) return 0;
  game.SetPartyTile(tile);
  game.RequestRedraw();
  return 1;
}

constexpr ScriptWordEntry kCollisionWords[] = {{"EMPTY", 0}};
constexpr ScriptWordTable kCollisionTypes = WordTable(kCollisionWords, "Invalid type \"%s\"");

// A position outside the map counts as occupied.
int CheckCollision(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int x = args.S32(1), y = args.S32(2);
  const bool empty = InMap(game, x, y) && game.world.qmap && game.world.qmap->IsEmpty(x, y);
  return empty ? 1 : args.Jump(args.Tag(3));
}

int CheckPCTerrainCollision(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int terrain = game.GetTileTerrain(args.U16(0));
  return game.IsTerrainBlocked(terrain, MovementClass(game)) ? args.JumpText(args.TagText(1)) : 1;
}

constexpr ScriptOptionRule<TileProbe> kTerrainOptions[] = {{"-XOS", kOffset, TileXOffset}, {"-YOS", kOffset, TileYOffset}};

// terrain tag [-XOS n] [-YOS n]: with an option the tile is read through the border links.
int CheckPCTerrain(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  TileProbe p{game, game.world.partyX, game.world.partyY};
  if (WalkScriptOptions<kTerrainOptions>(p, args, 2) == kOptionFailed) return 0;
  const std::uint16_t tile = p.offset ? game.GetTileLinkedId(p.x, p.y) : game.GetTileId(p.x, p.y);
  return game.GetTileTerrain(tile) == ParseTerrainWord(args.Text(0)) ? args.Jump(args.Tag(1)) : 1;
}

constexpr ScriptCommandEntry kEntries[] = {
    {kCmdAlterTiles, kScriptNeedsMap, Args(kArgU16, kArgS32, kArgS32, kArgS32, kArgS32).Optional(2), AlterTiles},
    {kCmdCAlterTiles, kScriptNeedsMap, Args(kArgU16, kArgWord).More(), CAlterTiles},
    {kCmdReplaceTile, kScriptNeedsMap, Args(kArgU16, kArgU16, kArgS32, kArgS32, kArgS32, kArgS32).Optional(4), ReplaceTile},
    {kCmdCheckTile, kScriptNeedsMap, Args(kArgU16, kArgWord, kArgWord).More(), CheckTile},
    {kCmdAlterPCTile, kScriptNeedsMapPC, Args(kArgWord).More(), AlterPCTile},
    {kCmdCheckCollision, kScriptNeedsMap, Args(OneOf(&kCollisionTypes), kArgS32, kArgS32, kArgTag), CheckCollision},
    {kCmdCheckPCTerrainCollision, kScriptNeedsMapPC, Args(kArgU16, kArgTagText), CheckPCTerrainCollision},
    {kCmdCheckPCTerrain, kScriptNeedsMapPC, Args(kArgWord, kArgTag).More(), CheckPCTerrain},
};

}  // namespace

const ScriptCommandGroup kTileCommands = {"tile", kEntries, std::size(kEntries)};
