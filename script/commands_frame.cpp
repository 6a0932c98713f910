// Frame, tile and sound commands: script-made frames of the overhead frame set, tiles of the
// tile set and sounds of the sound set. What is created or replaced goes into the undo list.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "data/tile_words.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/file_utils.h"
#include "framework/pixel.h"
#include "framework/sound_set.h"
#include "framework/wave_sound.h"
#include "game/game.h"
#include "platform/paths.h"
#include "script/script_command_groups.h"
#include "script/create_options.h"
#include "script/script_option_rules.h"
#include "script/undo_list.h"

namespace {

constexpr int kMaxTileFrames = 256;  // as tile files allow

// Null without an overhead display or when that display has no frame set; each command that uses
// the set tests for it before it goes on.
CBArraySet* FrameSet(const CGame& game) {
  return game.displays.overhead ? game.displays.overhead->GetFrameSet() : nullptr;
}

// "PC" stands for the tile of the party's cell, used as a frame ID.
std::uint16_t FrameIdOf(const CGame& game, const ScriptArgView& args, int i) {
  if (!args.IsOption(i, "PC")) return args.U16(i);
  const std::uint16_t* cells = game.world.Cells();
  const int x = game.world.partyX, y = game.world.partyY;
  // Without a map, or with the party outside it, "PC" gives frame ID 0 and no error; whether that
  // works out is left to the lookup of frame 0.
  if (!cells || x < 0 || y < 0 || x >= game.world.Width() || y >= game.world.Height()) return 0;
  // Cells lie row by row: on a map 100 wide, a party at x 3, y 2 reads cell 2 * 100 + 3 = 203.
  return cells[y * game.world.Width() + x];
}

// A file of the data set; 0 for a name that leaves it.
int DataSetPath(const CGame& game, const char* name, std::string* path) {
  return plat::JoinContainedPath(DataSetDir(game.dataSet).c_str(), name, path);
}

// A frame of the set lent to an array for the command's edits, given back when it goes.
class LentFrame {
 public:
  // Runs before the array's own destructor, so the array has let go of the set's pixels by the
  // time it is destroyed.
  ~LentFrame() { array.Detach(); }
  // 0 when the set does not hold the frame.
  int Lend(CBArraySet* set, std::uint16_t id) {
    // The set keys its frames by signed 16-bit IDs, so a script's 40000 is looked up as -25536.
    // Every access has to cast the same way or it misses the frame.
    int slot = 0;
    return set && set->FindIndex(static_cast<std::int16_t>(id), &slot) && set->GetArrayAt(slot, &array);
  }
  // Works on the set's own pixels: EditFrame writes through it and has no step that stores a
  // result back.
  CBArray array;
};

int CellSizeOf(const CBArray& array) {
  int w = 0, h = 0, c = 0;
  array.GetSize(&w, &h, &c);
  return c;
}

// --- CreateFrame ------------------------------------------------------------------------------

struct FrameCreation {
  CGame& game;
  CreateOptions create{};
};

// These options only note what was asked. CreateFrame acts on the notes after the whole line is
// walked, so their order on the line does not matter.
constexpr ScriptOptionRule<FrameCreation> kFrameCreationOptions[] = {
    {"-COPY", kCopyValues, TakeCopyOption<FrameCreation>},
    {"-LOAD", 1, TakeLoadOption<FrameCreation>},
    {"-REPLACE", 0, TakeReplaceOption<FrameCreation>},
    {"-NOREV", 0, TakeNoRevOption<FrameCreation>},
};

// The new frame's pixels: a copy of a frame, or an array file of the set's size.
int FillNewFrame(const FrameCreation& c, const ScriptArgView& args, CBArraySet* set, CBArray* frame) {
  // copy and load hold argument positions, not IDs; a negative one means the option was not given.
  // With both present -COPY wins and the file is never opened.
  if (c.create.copy >= 0) {
    const std::uint16_t source = FrameIdOf(c.game, args, c.create.copy);
    LentFrame from;
    if (!from.Lend(set, source)) return args.Fail("Could not get copy frame %d", source);
    if (!frame->SetData(from.array.Data())) return args.Fail("Could not copy frame %d", source);
    return 1;
  }
  // With neither option the frame keeps the zeros CreateFrame filled it with, which counts as
  // success.
  if (c.create.load < 0) return 1;
  std::string path;
  CBArray loaded;
  if (!DataSetPath(c.game, args.Text(c.create.load), &path) || !loaded.Load(path.c_str()))
    return args.Fail("Could not load %s", args.Text(c.create.load));
  int w = 0, h = 0, cell = 0;
  set->GetSize(&w, &h, &cell);
  // SetData gets a bare pointer and cannot notice a file of another size, so width, height and
  // cell size must all match before the pixels are handed over. The message gives height before
  // width.
  if (loaded.Width() != w || loaded.Height() != h || CellSizeOf(loaded) != cell)
    return args.Fail("Load dims %d %d %d do not match %d %d %d", loaded.Height(), loaded.Width(), CellSizeOf(loaded),
                     h, w, cell);
  return frame->SetData(loaded.Data()) ? 1 : args.Fail("Could not load %s", args.Text(c.create.load));
}

// The new frame is finished on its own before the set is touched, so a bad option, a missing
// source or an unreadable file leaves the set as it was. Only then is the frame added or swapped
// in, the change announced and the old frame freed or recorded for undo.
int CreateFrame(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  FrameCreation c{game};
  if (WalkScriptOptions<kFrameCreationOptions>(c, args, 1) == kOptionFailed) return 0;
  CBArraySet* set = FrameSet(game);
  if (!set) return args.Fail("Could not get frameset");
  const std::uint16_t id = args.U16(0);
  const auto key = static_cast<std::int16_t>(id);
  int w = 0, h = 0, cell = 0;
  set->GetSize(&w, &h, &cell);
  CBArray frame;
  if (!frame.Create(w, h, cell) || !frame.Fill(0)) return args.Fail("Could not init frame");
  // Has to come before the old frame is removed: -REPLACE with -COPY of the same ID still finds
  // its source in the set.
  if (!FillNewFrame(c, args, set, &frame)) return 0;
  void* old = nullptr;
  if (!c.create.replace) {
    // A taken ID keeps its frame: two frames under one ID would hide one of them.
    if (set->FindById(key) || !set->AddArray(key, &frame, 0)) return args.Fail("Could not add frame %d to frameset", id);
  } else {
    int slot = 0;
    if (!set->FindIndex(key, &slot)) return args.Fail("Could not find replace frame %d", id);
    // Fetched while the slot is still filled; after RemoveAt this pointer is the only hold on the
    // old frame.
    if (!set->GetById(key, &old)) return args.Fail("Could not get replace frame %d", id);
    // The 0 keeps the old frame's memory, which is needed afterwards: to put it back if the swap
    // fails, to free it under -NOREV, or to record it for undo.
    if (!set->RemoveAt(slot, 0)) return args.Fail("Could not remove replace frame %d", id);
    if (!set->SetArrayAt(slot, key, &frame)) {
      set->SetAt(slot, key, old);  // the old frame stays where it was
      return args.Fail("Could not add frame %d to frameset", id);
    }
  }
  NoteDefinitionSetsChanged(game);
  if (c.create.norev) {
    // Frames are raw blocks, hence free and not delete. For a new ID old is null, and free does
    // nothing.
    std::free(old);
    return 1;
  }
  // The old frame, or null for a new ID, goes along with the record and must not be freed here.
  return RecordTCRev(game, args, kRevFrame, id, old);
}

// --- CreateTile ---------------------------------------------------------------------------------

struct TileCreation {
  CGame& game;
  std::uint16_t id = 0;
  CreateOptions create{};
  // Used only without -COPY; a copied tile is set up from its source and this count is ignored.
  int frameCount = 1;
  CTile* tile = nullptr;  // the second pass's, in the set
};

// Belongs to the first pass because InitFrames needs the count before the tile exists.
int TileCountOption(TileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.frameCount = args.S32(o.At());
  // Both ends are allowed: 1 and 256 pass, 0 and 257 fail, and at this point no tile has been made
  // yet.
  if (c.frameCount < 1 || c.frameCount > kMaxTileFrames)
    return o.Fail("Frame count %d out of range", c.frameCount);
  return kOptionGoOn;
}

// Takes the place in the tile, then the frame ID. Like the other second-pass handlers it uses
// c.tile unchecked, because CreateTile sets it before that pass starts.
int TileFrameOption(TileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const std::uint16_t frame = args.U16(o.At() + 1);
  if (!c.tile->SetFrame(args.S32(o.At()), frame)) return o.Fail("Could not add frame %d to tile %d", frame, c.id);
  return kOptionGoOn;
}
int TileNameOption(TileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  if (!c.tile->SetName(args.Text(o.At()))) return o.Fail("Could not set name \"%s\"", args.Text(o.At()));
  return kOptionGoOn;
}
int TileViewOption(TileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.tile->view = static_cast<std::uint8_t>(ParseViewWord(args.Text(o.At())));
  return kOptionGoOn;
}
int TileTerrainOption(TileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.tile->terrain = static_cast<std::int16_t>(ParseTerrainWord(args.Text(o.At())));
  return kOptionGoOn;
}

// Fills the column of the pass in which an option has nothing to do, so that both passes know
// every option on the line.
constexpr auto kTileSkip = SkipOption<TileCreation>;
// The line is walked twice: the first handler of a row runs before the tile exists, the second
// once it is in the set. So "-NAME x -COPY 5" copies tile 5 first and names the copy afterwards. A
// new option that touches c.tile must go in the second column, as the pointer is null during the
// first pass.
constexpr TwoPassOption<TileCreation> kTileOptions[] = {
    {"-COPY", kCopyValues, TakeCopyOption<TileCreation>, kTileSkip},
    {"-FCOUNT", Values(kArgS32), TileCountOption, kTileSkip},
    {"-REPLACE", 0, TakeReplaceOption<TileCreation>, kTileSkip},
    {"-NOREV", 0, TakeNoRevOption<TileCreation>, kTileSkip},
    {"-FRAME", Values(kArgS32, kArgU16), kTileSkip, TileFrameOption},
    {"-NAME", 1, kTileSkip, TileNameOption},
    {"-VIEW", 1, kTileSkip, TileViewOption},
    {"-TERRAIN", 1, kTileSkip, TileTerrainOption},
    SecondPass(OptionValueIn<&TileCreation::tile, &CTile::group>("-GID")),
};
constexpr auto kTileFirst = PassRules<true>(kTileOptions);
constexpr auto kTileSecond = PassRules<false>(kTileOptions);

int CreateTile(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  TileCreation c{game};
  c.id = args.U16(0);
  if (WalkScriptOptions<kTileFirst>(c, args, 1) == kOptionFailed) return 0;
  // May be null. With -COPY that shows up as a missing source tile, otherwise at the test before
  // the tile is added.
  CTileSet* set = game.displays.ohTileSet;
  // Owns the tile until it is released below, so each failing return on the way frees it. The
  // nothrow form turns a failed allocation into a script error instead of an exception.
  std::unique_ptr<CTile> tile(new (std::nothrow) CTile);
  if (!tile) return args.Fail("Could not create tile object");
  if (c.create.copy >= 0) {
    // Read as a plain ID; the word "PC" has its meaning only where FrameIdOf reads the argument.
    const std::uint16_t source = args.U16(c.create.copy);
    const CTile* from = set ? set->Get(source) : nullptr;
    if (!from) return args.Fail("Could not get copy tile %d", source);
    if (!tile->Copy(from)) return args.Fail("Could not init tile by copy");
  } else if (!tile->InitFrames(c.frameCount)) {
    return args.Fail("Could not init tile");
  }
  if (!set) return args.Fail("Could not add tile %d to tileset", c.id);
  CTile* old = nullptr;
  if (!c.create.replace) {
    int slot = 0;
    if (set->FindIndex(c.id, &slot) || !set->Add(c.id, tile.get())) return args.Fail("Could not add tile %d to tileset", c.id);
  } else {
    int slot = 0;
    if (!set->FindIndex(c.id, &slot)) return args.Fail("Could not find replace tile %d", c.id);
    old = set->GetAt(slot);
    if (!old) return args.Fail("Could not get replace tile %d", c.id);
    // As for frames, 0 keeps the old tile alive so it can be put back, deleted under -NOREV or
    // recorded for undo.
    if (!set->RemoveAt(slot, 0)) return args.Fail("Could not remove replace tile %d", c.id);
    // On failure the old tile returns to its slot and the unique_ptr frees the new one.
    if (!set->SetAt(slot, c.id, tile.get())) {
      set->SetAt(slot, c.id, old);
      return args.Fail("Could not add tile %d to tileset", c.id);
    }
  }
  // From here the set holds the tile. The release must come before any later return, or the
  // unique_ptr would free a tile the set still points to.
  c.tile = tile.release();
  NoteDefinitionSetsChanged(game);
  if (c.create.norev) {
    // Null for a new ID, where delete does nothing.
    delete old;
  } else if (!RecordTCRev(game, args, kRevTile, c.id, old)) {
    // Returns before the second pass, so -FRAME, -NAME and the other settings are not applied,
    // while the tile is already in the set.
    return 0;
  }
  // What fails from here leaves the tile in the set.
  return WalkScriptOptions<kTileSecond>(c, args, 1) != kOptionFailed;
}

// --- EditFrame ----------------------------------------------------------------------------------

struct FrameEdit {
  CGame& game;
  std::uint16_t id;
  CBArray& frame;
  // Set by -COLOR or -COPYCOLOR and used by the -PIXELS and -REPCOLOR that follow, so here the
  // order of options matters. Until one of them runs it is all zeros. GetCell writes a whole cell
  // into it, so a cell may take at most four bytes.
  std::uint8_t colour[4] = {0, 0, 0, 0};
  // Set by -TCOLOR for the -TCOPY options after it; all zeros until then.
  std::uint8_t transparent[4] = {0, 0, 0, 0};
  bool pixels = false;  // x y pairs follow -PIXELS
};

void ReadColour(const ScriptArgView& args, int at, std::uint8_t* pixel) {
  MakePixel(pixel, args.U8(at), args.U8(at + 1), args.U8(at + 2));
}

// Script rows count from the top; the frames are stored bottom-up.
int StoredRow(const CBArray& frame, int y) { return frame.Height() - 1 - y; }
// Tested on the script's row before StoredRow turns it over. The result holds for both, since in a
// frame 32 high rows 0 to 31 map to 31 to 0.
bool InFrame(const CBArray& frame, int x, int y) { return x >= 0 && y >= 0 && x < frame.Width() && y < frame.Height(); }

// A frame of the set by its ID (or "PC") for an option, lent for the option's use.
int LendSource(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o, LentFrame* from,
               std::uint16_t* source) {
  *source = FrameIdOf(e.game, args, o.At());
  // The caller owns the LentFrame, so the source stays lent until that option's handler returns.
  if (!from->Lend(FrameSet(e.game), *source)) return o.Fail("Could not find frame %d", *source);
  return 1;
}

int EditMirror(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  static constexpr ScriptWordEntry kMirrors[] = {{"V", 2}, {"R", 3}, {"H", 4}, {"L", 5}, {"F", 6}};
  static constexpr ScriptWordTable kMirrorWords = WordTable(kMirrors, nullptr, true);
  std::int32_t type = 0;
  kMirrorWords.ValueOf(args.Text(o.At()), &type);
  // The letters stand for Mirror's own type numbers, "H" for 4 for example; a type Mirror refuses
  // ends the command.
  if (!e.frame.Mirror(type)) return o.Fail("Could not rescan for frame %d", e.id);
  return kOptionGoOn;
}

int EditCopySection(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  LentFrame lent;
  std::uint16_t source = 0;
  if (!LendSource(e, args, o, &lent, &source)) return kOptionFailed;
  // From itself: one array, so that the copy knows the rows overlap.
  const CBArray& from = source == e.id ? e.frame : lent.array;
  const int at = o.At();
  const int dx = args.S16(at + 1), dy = args.S16(at + 2);
  // Corners are inclusive. y1 and y2 may come in either order and are sorted below; x1 and x2 are
  // passed on as given.
  const int x1 = args.S16(at + 3), y1 = args.S16(at + 4), x2 = args.S16(at + 5), y2 = args.S16(at + 6);
  // The rectangle in stored rows; the copy clips it to both frames.
  const int top = y1 < y2 ? y1 : y2, bottom = y1 < y2 ? y2 : y1;
  const int rows = bottom - top + 1;
  // Rows turn over on both sides. With height 32, dy 10 and y 2 to 5 there are 4 rows: the target
  // starts at stored row 32 - 10 - 4 = 18 and the source is stored rows 26 to 29. Script row 2
  // (stored 29) thus lands on script row 10 (stored 21).
  if (!e.frame.CopyRegion(&from, dx, e.frame.Height() - dy - rows, x1, StoredRow(from, bottom), x2,
                          StoredRow(from, top)))
    return o.Fail("Could not copy into frame %d", e.id);
  return kOptionGoOn;
}

int EditTColour(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  ReadColour(args, o.At(), e.transparent);
  return kOptionGoOn;
}

int EditTCopy(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  LentFrame from;
  std::uint16_t source = 0;
  if (!LendSource(e, args, o, &from, &source)) return kOptionFailed;
  // Pixels equal to the -TCOLOR colour are left out, so the edited frame shows through there. Only
  // a pointer is passed, which relies on all frames of the set having one size.
  if (!e.frame.CopyNonKey(from.array.Data(), e.transparent)) return o.Fail("Could not copy into frame %d", e.id);
  return kOptionGoOn;
}

int EditColour(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  ReadColour(args, o.At(), e.colour);
  return kOptionGoOn;
}

int EditCopyColour(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  LentFrame from;
  std::uint16_t source = 0;
  if (!LendSource(e, args, o, &from, &source)) return kOptionFailed;
  const int x = args.S32(o.At() + 1), y = args.S32(o.At() + 2);
  // Takes the stored pixel as it is, with no way through MakePixel, so a later -PIXELS writes
  // exactly the same bytes.
  if (!InFrame(from.array, x, y) || !from.array.GetCell(e.colour, x, StoredRow(from.array, y)))
    return o.Fail("Could not get pixel %d %d from frame %d", x, y, source);
  return kOptionGoOn;
}

// Serves the first pair and the later ones alike. The later ones reach it without an option walk,
// so the error names -PIXELS itself.
int SetPixel(FrameEdit& e, const ScriptArgView& args, int at) {
  const int x = args.S32(at), y = args.S32(at + 1);
  if (!InFrame(e.frame, x, y) || !e.frame.SetCell(e.colour, x, StoredRow(e.frame, y)))
    return args.FailIn("-PIXELS", "Could not set pixel for frame %d at %d %d", e.id, x, y);
  return kOptionGoOn;
}

// The first pair; the walk hands the rest to EditOther.
int EditPixels(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // Set before the first pair is drawn; from now on EditOther accepts plain words as further
  // pairs.
  e.pixels = true;
  return SetPixel(e, args, o.At());
}

int EditRepColour(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // The colour to look for; what replaces it is the current colour, so -COLOR or -COPYCOLOR has to
  // stand earlier on the line.
  std::uint8_t from[4];
  ReadColour(args, o.At(), from);
  if (!e.frame.ReplaceValue(from, e.colour))
    return o.Fail("Could not replace color %d %d %d for frame %d", from[2], from[1], from[0], e.id);
  return kOptionGoOn;
}

int EditCopy(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  LentFrame from;
  std::uint16_t source = 0;
  if (!LendSource(e, args, o, &from, &source)) return kOptionFailed;
  if (!e.frame.SetData(from.array.Data())) return o.Fail("Could not copy into frame %d", e.id);
  return kOptionGoOn;
}

int EditLoad(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const char* name = args.Text(o.At());
  std::string path;
  CBArray loaded;
  if (!DataSetPath(e.game, name, &path) || !loaded.Load(path.c_str())) return o.Fail("Could not load %s", name);
  // Same reason as in FillNewFrame: SetData sees no dimensions, so a file of another size must be
  // turned away first.
  if (loaded.Width() != e.frame.Width() || loaded.Height() != e.frame.Height() ||
      CellSizeOf(loaded) != CellSizeOf(e.frame))
    return o.Fail("Dims %d %d %d do not match %d %d %d", loaded.Height(), loaded.Width(), CellSizeOf(loaded),
                  e.frame.Height(), e.frame.Width(), CellSizeOf(e.frame));
  e.frame.SetData(loaded.Data());
  return kOptionGoOn;
}

// Any option ends a -PIXELS list.
template <int (*Apply)(FrameEdit&, const ScriptArgView&, const ScriptOptionWalk&)>
int EndsPixels(FrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // After "-PIXELS 1 1 2 2 -COLOR 255 0 0", a further "3 3" is an invalid option and not a pixel;
  // -PIXELS has to be given again to draw in the new colour.
  e.pixels = false;
  return Apply(e, args, o);
}

// The further x y pairs of -PIXELS; any other word is no option.
int EditOther(FrameEdit& e, const ScriptArgView& args, int at, int* next) {
  // The walk calls this for a word that matches no option; only an open -PIXELS list gives such a
  // word a meaning.
  if (!e.pixels) return args.Fail("Invalid option: %s", args.Text(at));
  // A second word starting with '-' is taken for the next option, so "-PIXELS 1 1 2 -COLOR ..." is
  // reported as uneven instead of reading "-COLOR" as a y.
  if (!args.Has(at + 1) || args.Text(at + 1)[0] == '-') return args.FailIn("-PIXELS", "Uneven number of args");
  *next = at + 2;
  return SetPixel(e, args, at);
}

// A source frame is an ID or PC.
constexpr ScriptValues kFrameRGB = Values(kArgU8, kArgU8, kArgU8);
constexpr ScriptValues kSourceFrame = Values(kArgU16);

// -PIXELS is the one row without EndsPixels. A new option needs the wrapper, or stray words after
// it would still be drawn as pixel pairs.
constexpr ScriptOptionRule<FrameEdit> kFrameEdits[] = {
    {"-MIRROR", Values(kArgS32), EndsPixels<EditMirror>},
    {"-COPYSEC", Values(kArgU16, kArgS16, kArgS16, kArgS16, kArgS16, kArgS16, kArgS16), EndsPixels<EditCopySection>},
    {"-TCOLOR", kFrameRGB, EndsPixels<EditTColour>},
    {"-TCOPY", kSourceFrame, EndsPixels<EditTCopy>},
    {"-COLOR", kFrameRGB, EndsPixels<EditColour>},
    {"-COPYCOLOR", Values(kArgU16, kArgS32, kArgS32), EndsPixels<EditCopyColour>},
    {"-PIXELS", Values(kArgS32, kArgS32), EditPixels},
    {"-REPCOLOR", kFrameRGB, EndsPixels<EditRepColour>},
    {"-COPY", kSourceFrame, EndsPixels<EditCopy>},
    {"-LOAD", 1, EndsPixels<EditLoad>},
};

// Edits the set's frame in place, option by option, and records no undo entry, unlike CreateFrame.
int EditFrame(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CBArraySet* set = FrameSet(game);
  if (!set) return args.Fail("Could not get frameset");
  const std::uint16_t id = args.U16(0);
  LentFrame frame;
  // Asked separately so that a missing ID and a frame that cannot be lent give different messages.
  if (!set->FindById(static_cast<std::int16_t>(id))) return args.Fail("Could not find frame %d", id);
  if (!frame.Lend(set, id)) return args.Fail("Could not get frame %d", id);
  // Holds a reference to the lent array, so the LentFrame must outlive it; being declared first,
  // it is destroyed last.
  FrameEdit e{game, id, frame.array};
  const int walked = WalkScriptOptions<kFrameEdits>(e, args, 1, EditOther);
  // What the options before a failing one did stays, and shows.
  game.RequestRedraw();
  return walked != kOptionFailed;
}

// --- DeleteFrame, DeleteTile --------------------------------------------------------------------

int DeleteFrame(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CBArraySet* set = FrameSet(game);
  if (!set) return args.Fail("Could not get frameset");
  // Passes 1 where CreateFrame's replace passes 0: nothing here holds on to the frame, and no undo
  // entry is recorded.
  if (!set->RemoveById(static_cast<std::int16_t>(args.U16(0)), 1)) return args.Fail("Could not delete ID %d", args.U16(0));
  NoteDefinitionSetsChanged(game);
  return 1;
}

int DeleteTile(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CTileSet* set = game.displays.ohTileSet;
  // A missing tile set and an unknown ID end in the same message. As with frames, no undo entry is
  // made.
  if (!set || !set->Remove(args.U16(0), 1)) return args.Fail("Could not delete ID %d", args.U16(0));
  NoteDefinitionSetsChanged(game);
  return 1;
}

// --- CreateSound, DeleteSound -------------------------------------------------------------------

struct SoundCreation {
  CreateOptions create{};
};

constexpr ScriptOptionRule<SoundCreation> kSoundCreationOptions[] = {
    {"-LOAD", 1, TakeLoadOption<SoundCreation>},
    {"-REPLACE", 0, TakeReplaceOption<SoundCreation>},
    {"-NOREV", 0, TakeNoRevOption<SoundCreation>},
};

// A slot that holds neither a sound nor an ID; the ring's add would overwrite a taken one.
int AddSound(CSoundSet* set, std::uint16_t id, CWaveSound* sound) {
  // An ID can be entered without a sound, so an empty item alone does not prove a slot free; its
  // ID must be 0 too. Slots below wrapStart are not used, and 0 is returned when none is free.
  for (int slot = set->wrapStart; slot < set->capacity; ++slot)
    if (!set->items[slot] && set->ids[slot] == 0) return set->SetAt(slot, static_cast<std::int16_t>(id), sound);
  return 0;
}

// The sound leaves memory unless a slot or an undo entry still holds it.
void DropSound(CGame& game, CWaveSound* sound) {
  // Call this only after the slots have been overwritten or cleared; a slot still naming the sound
  // would make it stay.
  CSoundSet* set = game.scenario.soundSet.get();
  for (int slot = 0; set && sound && slot < set->capacity; ++slot)
    if (set->items[slot] == sound) return;
  // This DeleteSound takes a sound and is not the script command of the same name further down.
  if (!TCRevListHolds(game.services.undoList.get(), sound)) DeleteSound(sound);
}

int CreateSound(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  SoundCreation c;
  if (WalkScriptOptions<kSoundCreationOptions>(c, args, 1) == kOptionFailed) return 0;
  const std::uint16_t id = args.U16(0);
  const auto key = static_cast<std::int16_t>(id);
  // Stays null without -LOAD: the ID is then entered with no sound behind it.
  CWaveSound* sound = nullptr;
  if (c.create.load >= 0) {
    std::string path;
    if (DataSetPath(game, args.Text(c.create.load), &path)) sound = LoadSoundFile(path.c_str());
    if (!sound) return args.Fail("Could not load %s", args.Text(c.create.load));
    sound->soundId = id;
  }
  CSoundSet* set = game.scenario.soundSet.get();
  CWaveSound* old = nullptr;
  int slot = 0;
  if (!c.create.replace) {
    // ID 0 marks an empty slot and cannot name a sound. A taken ID is refused too, and the sound
    // just loaded is deleted because no slot holds it.
    if (!set || id == 0 || set->FindPos(key, &slot) || !AddSound(set, id, sound)) {
      DeleteSound(sound);
      return args.Fail("Could not add sound %d to soundset", id);
    }
  } else {
    // ID 0 would find an empty slot.
    if (!set || id == 0 || !set->FindPos(key, &slot)) {
      DeleteSound(sound);
      return args.Fail("Could not find replace sound %d", id);
    }
    old = set->GetAt(slot);
    // The IDs sharing the old sound move to the new one; the undo moves them back. An ID
    // entered without a sound leaves them where they are.
    for (int other = 0; old && sound && other < set->capacity; ++other)
      if (other != slot && set->items[other] == old) set->SetAt(other, set->GetIDAt(other), sound);
    if (!set->SetAt(slot, key, sound)) {
      DeleteSound(sound);
      return args.Fail("Could not add sound %d to soundset", id);
    }
  }
  if (c.create.norev) {
    // The old sound may still be in use: if IDs 5 and 9 share it and 5 is replaced without -LOAD,
    // slot 9 keeps it and DropSound leaves it alone.
    DropSound(game, old);
    return 1;
  }
  // An ID entered without a sound gets its empty slot back.
  return RecordTCRev(game, args, kRevSound, id, old, c.create.replace);
}

int DeleteSound(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CSoundSet* set = game.scenario.soundSet.get();
  const std::uint16_t id = args.U16(0);
  int slot = 0;
  // 0 is refused first, since looking it up would match an empty slot.
  if (!set || id == 0 || !set->FindPos(static_cast<std::int16_t>(id), &slot))
    return args.Fail("Could not delete ID %d", id);
  // Read before the loop clears the slot, as both the comparison and DropSound need it. If it is
  // null, only this ID's own slot is cleared.
  CWaveSound* sound = set->GetAt(slot);
  // Every ID naming the sound goes with it, as RemoveSound takes them.
  for (int other = 0; other < set->capacity; ++other)
    if (other == slot || (sound && set->items[other] == sound)) set->RemoveAt(other);
  // No slot names the sound any more, so only an undo entry can still keep it in memory.
  DropSound(game, sound);
  return 1;
}

// Argument 0 is the ID in every row. Rows with More() take options after it, which is why their
// walks start at argument 1. The rows ask for a game but no active character, and the functions
// test for the sets themselves.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdCreateFrame, kScriptNeedsGame, Args(kArgU16).More(), CreateFrame},
    {kCmdCreateTile, kScriptNeedsGame, Args(kArgU16).More(), CreateTile},
    {kCmdEditFrame, kScriptNeedsGame, Args(kArgU16).More(), EditFrame},
    {kCmdDeleteFrame, kScriptNeedsGame, Args(kArgU16), DeleteFrame},
    {kCmdDeleteTile, kScriptNeedsGame, Args(kArgU16), DeleteTile},
    {kCmdCreateSound, kScriptNeedsGame, Args(kArgU16).More(), CreateSound},
    {kCmdDeleteSound, kScriptNeedsGame, Args(kArgU16), DeleteSound},
};

}  // namespace

const ScriptCommandGroup kFrameCommands = {"frame", kEntries, std::size(kEntries)};
