// Vector frame and vector tile commands: script-made frames of the first-person view's vector
// frame set and tiles of its vector tile set. What is created or replaced goes into the undo
// list.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "data/tile_words.h"
#include "display/color_ops.h"
#include "display/vframe.h"
#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "display/vm_display.h"
#include "display/vtile.h"
#include "display/vtile_set.h"
#include "framework/cell_array.h"
#include "framework/file_utils.h"
#include "framework/pixel.h"
#include "game/game.h"
#include "platform/paths.h"
#include "script/script_command_groups.h"
#include "script/create_options.h"
#include "script/script_option_rules.h"
#include "script/undo_list.h"

namespace {

// Implements the script commands that create, edit and delete vector frames and vector tiles of
// the first-person view. Each creating or editing handler walks its options into a small state
// struct; some options only store settings, others act at once on what was set before them. New
// frames and tiles are built aside under a unique_ptr, enter their set through one shared helper
// and are released only once the set holds them. Tiles need two walks over the same arguments: the
// first gathers grid size and creation options, the second fills the tile already standing in the
// set.
constexpr std::int32_t kMaxCount = 65535;  // entities, grid cells, conditions

// Null when there is no first-person display; the frame commands test for that before they use the
// set.
CVFrameSet* VFrameSet(const CGame& game) {
  return game.displays.firstPerson ? game.displays.firstPerson->GetFrameSet() : nullptr;
}

// Puts item at id: replacing the set's (handed back in *old) or into a free slot of the ring.
// A taken ID without replacing is refused, and ID 0, which marks an empty slot. The messages
// are the commands' own.
template <class Set, class Item>
int PutVectorItem(Set* set, std::uint16_t id, Item* item, bool replace, Item** old, const ScriptArgView& args,
                  const char* kind) {
  *old = nullptr;
  // Ownership of item passes to the set only on a return of 1. After a failure the caller still
  // owns it, so callers release their unique_ptr after this call and not before.
  if (!replace) {
    // The three tests run left to right, so AddFree is reached only with a non-zero ID that the
    // set does not hold yet.
    if (id == 0 || set->GetByID(id) || !set->AddFree(id, item))
      return args.Fail("Could not add %s %d to %sset", kind, id, kind);
    return 1;
  }
  int slot = 0;
  if (!set->FindSlot(id, &slot)) return args.Fail("Could not find replace %s %d", kind, id);
  *old = set->GetAt(slot);
  // A slot can be found and still hold no item; replacing needs one, because the old item is what
  // the caller frees or records for undo.
  if (!*old) return args.Fail("Could not get replace %s %d", kind, id);
  // The slot is emptied before the new item goes in. The old item has to outlive this step, since
  // it is put back below or handed to the caller.
  if (!set->RemoveAt(slot)) {
    *old = nullptr;
    return args.Fail("Could not remove replace %s %d", kind, id);
  }
  // The slot stores the ID as a signed 16-bit value with the same bits: 40000 is kept as -25536,
  // and a cast back to unsigned gives 40000 again.
  if (!set->SetAt(slot, static_cast<std::int16_t>(id), item)) {
    // Puts the old item back so that a failed replace leaves the set as it was. *old is then
    // cleared, or a caller could take an item the set still uses for one it now owns.
    set->SetAt(slot, static_cast<std::int16_t>(id), *old);
    *old = nullptr;
    return args.Fail("Could not add %s %d to %sset", kind, id, kind);
  }
  return 1;
}

// --- CreateVFrame -------------------------------------------------------------------------------

struct VFrameCreation {
  // Its copy and load are positions in the argument list, not IDs or names: the handlers read the
  // value through args at that position, and a negative position means the option was not given.
  CreateOptions create{};
  // Used only when the frame is not copied; with -COPY the copy decides the size.
  std::int32_t count = 1;
};

int VFCountOption(VFrameCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.count = args.S32(o.At());
  // Checked while the options are read, so a bad count ends the command before a frame is
  // allocated.
  if (c.count < 1 || c.count > kMaxCount) return o.Fail("Entity count %d out of range", c.count);
  return kOptionGoOn;
}

// A Values list names the kinds of an option's arguments, a plain number only how many there are.
// Later options overwrite what earlier ones stored, and nothing is created until the walk is over.
constexpr ScriptOptionRule<VFrameCreation> kVFrameCreationOptions[] = {
    {"-COPY", kCopyValues, TakeCopyOption<VFrameCreation>}, {"-ECOUNT", Values(kArgS32), VFCountOption},
    {"-LOAD", 1, TakeLoadOption<VFrameCreation>},       {"-REPLACE", 0, TakeReplaceOption<VFrameCreation>},
    {"-NOREV", 0, TakeNoRevOption<VFrameCreation>},
};

// The frames a load added to the set: what no slot held before it.
std::vector<std::pair<std::uint16_t, VFrame*>> AddedFrames(const CVFrameSet& set, const std::vector<void*>& before) {
  // Compares slot by slot with the pointers saved before the load, without following the old ones.
  // Slots past the end of the saved list count as new: with 100 slots before and 200 after, a
  // frame in slot 150 is reported.
  std::vector<std::pair<std::uint16_t, VFrame*>> added;
  for (int slot = 0; slot < set.capacity; ++slot) {
    VFrame* frame = set.GetAt(slot);
    // A slot also counts when it held a different frame before. The cast undoes the signed form in
    // which the set keeps IDs, so 40000 does not come out as -25536.
    if (frame && (slot >= static_cast<int>(before.size()) || before[slot] != frame))
      added.emplace_back(static_cast<std::uint16_t>(set.GetIDAt(slot)), frame);
  }
  return added;
}

int CreateVFrame(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  VFrameCreation c;
  // All options are read before the set is touched, so a wrong option leaves no trace.
  if (WalkScriptOptions<kVFrameCreationOptions>(c, args, 1) == kOptionFailed) return 0;
  CVFrameSet* set = VFrameSet(game);
  if (!set) return args.Fail("Could not get frameset");
  const std::uint16_t id = args.U16(0);
  // VFrameFree cleans up on each early return below; the set takes over at the release.
  std::unique_ptr<VFrame, VFrameFree> frame(new (std::nothrow) VFrame);
  if (!frame) return args.Fail("Could not create frame object");
  if (c.create.copy >= 0) {
    const VFrame* from = set->GetByID(args.U16(c.create.copy));
    if (!from) return args.Fail("Could not get copy frame %d", args.U16(c.create.copy));
    if (!InitByCopyVFrame(from, frame.get())) return args.Fail("Could not init frame by copy");
  } else if (!frame->Init(c.count)) {
    return args.Fail("Could not init frame");
  }
  if (c.create.load >= 0) {
    const std::string dir = DataSetDir(game.dataSet);
    const char* name = args.Text(c.create.load);
    // Has to be taken before the load, as it is the only way to tell the file's added frames from
    // those already there.
    std::vector<void*> before(set->items, set->items + set->capacity);
    // The loader gets both targets: the set for the file's own frames and the new, still unplaced
    // frame.
    VFLoadTarget target{set, frame.get()};
    // The name test comes first and short-circuits, so a name that is not contained in the data
    // set folder never reaches the loader. It ends in the same message as a failed load.
    const int loaded = plat::IsContainedName(name) && LoadCreateVFrameSet(dir.c_str(), name, &target);
    // The frames of the file's "F:" sections go with the map as the new one does, also when
    // the load failed after adding some.
    if (!c.create.norev)
      for (const auto& [addedId, added] : AddedFrames(*set, before))
        if (!RecordTCRev(game, args, kRevVFrame, addedId, nullptr)) return 0;
    // Reported only after the undo entries are made; returning earlier would leave added frames in
    // the set that undo knows nothing of.
    if (!loaded) return args.Fail("Could not load %s\\%s", dir.c_str(), name);
  }
  VFrame* old = nullptr;
  // On failure the new frame is freed by its unique_ptr, but frames added by a load stay in the
  // set.
  if (!PutVectorItem(set, id, frame.get(), c.create.replace, &old, args, "frame")) return 0;
  frame.release();
  game.RequestRedraw();
  // With -NOREV no undo entry takes the replaced frame, so it is freed here. Otherwise it is
  // handed to the undo entry and must not be freed.
  if (c.create.norev) {
    FreeVFrame(old);
    return 1;
  }
  return RecordTCRev(game, args, kRevVFrame, id, old);
}

// --- EditVFrame ---------------------------------------------------------------------------------

struct VFrameEdit {
  // The options run in script order against this state, so a setting reaches only the options
  // behind it.
  CGame& game;
  std::uint16_t id;
  VFrame* frame;
  // The colour that -REPCOLOR and -REPICOLOR write; black until -COLOR sets another.
  std::uint8_t colour[3] = {0, 0, 0};
  // The key colour for -ADJICOLORS and -SETIGREY.
  std::uint8_t transparent[3] = {0, 0, 0};
  // All three zero means no lower limit, so -MINCOLOR 0 0 0 switches an earlier limit off again.
  std::uint8_t minimum[3] = {0, 0, 0};
  int image = 1;  // the selected image
  // Read by -ADJICOLORS only; when false, no key colour is passed and the whole image is adjusted.
  bool transparency = true;
};

void ReadRGB(const ScriptArgView& args, int at, std::uint8_t* rgb) {
  for (int i = 0; i < 3; ++i) rgb[i] = args.U8(at + i);
}

int VEColour(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  ReadRGB(args, o.At(), e.colour);
  return kOptionGoOn;
}
int VETColour(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  ReadRGB(args, o.At(), e.transparent);
  return kOptionGoOn;
}
int VEMinColour(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  ReadRGB(args, o.At(), e.minimum);
  return kOptionGoOn;
}
int VETransparency(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  e.transparency = args.S32(o.At()) != 0;
  return kOptionGoOn;
}

// The arguments are the colour to look for, and the replacement comes from the last -COLOR:
// "-COLOR 255 0 0 -REPCOLOR 0 0 0" turns black into red. This changes the frame's colour entities;
// -REPICOLOR does the same to image pixels.
int VERepColour(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  CVFColor from, to;
  from = {args.U8(o.At()), args.U8(o.At() + 1), args.U8(o.At() + 2)};
  to = {e.colour[0], e.colour[1], e.colour[2]};
  if (!ReplaceVFColor(e.frame, &from, &to))
    return o.Fail("Could not replace color %d %d %d for frame %d", from.r, from.g, from.b, e.id);
  return kOptionGoOn;
}

int VEGetImage(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const int n = args.S32(o.At());
  // The image is looked up here only to prove that it exists. The number is kept, not the pointer,
  // and each image option looks it up again.
  if (!GetFrameImage(e.frame, n)) return o.Fail("Could not get image number %d for frame %d", n, e.id);
  e.image = n;
  return kOptionGoOn;
}

// The selected image for an image option, with that option's line when there is none.
CBArray* SelectedImage(const VFrameEdit& e, const ScriptOptionWalk& o) {
  CBArray* image = GetFrameImage(e.frame, e.image);
  // The message is issued here, so callers just return kOptionFailed on null and add no line of
  // their own.
  if (!image) o.Fail("Could not get image number %d for frame %d", e.image, e.id);
  return image;
}

int VEILoad(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  CBArray* image = SelectedImage(e, o);
  if (!image) return kOptionFailed;
  const char* name = args.Text(o.At());
  std::string path;
  CBArray loaded;
  int w = 0, h = 0, cell = 0;
  // The conditions must keep this order: the path is built, then loaded, then measured. Images use
  // 4-byte cells, so a file with another cell size is refused before the old image is touched.
  if (!plat::JoinContainedPath(DataSetDir(e.game.dataSet).c_str(), name, &path) || !loaded.Load(path.c_str()) ||
      !loaded.GetSize(&w, &h, &cell) || cell != 4)
    return o.Fail("Could not load %s", name);
  // The loaded cells become the image's.
  std::uint8_t* cells = loaded.Data();
  // Ownership moves in steps: the loaded array lets go of its cells so that its destructor cannot
  // free them, the image's old cells are freed, and only then does the image take the new size and
  // cells. Skipping the detach would leave two owners of one block.
  loaded.Detach();
  std::free(image->Data());
  image->Detach();
  image->SetSize(w, h, cell);
  image->Attach(cells);
  return kOptionGoOn;
}

int VERepIColour(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  CBArray* image = SelectedImage(e, o);
  if (!image) return kOptionFailed;
  std::uint8_t from[4], to[4];
  // Image cells are compared as whole 4-byte pixels, so both colours are first brought into that
  // layout.
  MakePixel(from, args.U8(o.At()), args.U8(o.At() + 1), args.U8(o.At() + 2));
  MakePixel(to, e.colour[0], e.colour[1], e.colour[2]);
  if (!image->ReplaceValue(from, to))
    return o.Fail("Could not replace color %d %d %d for frame %d", args.U8(o.At()), args.U8(o.At() + 1),
                  args.U8(o.At() + 2), e.id);
  return kOptionGoOn;
}

int VEAdjIColours(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const char* type = args.Text(o.At());
  // Only the first letter counts and case matters: "MUL" and "M" are the same, "m" is refused.
  if (type[0] != 'A' && type[0] != 'M') return o.Fail("Invalid type: %s", type);
  CBArray* image = SelectedImage(e, o);
  if (!image) return kOptionFailed;
  float values[4];
  // The table declares these values only by count, so they are parsed here. Text that is no number
  // gives 0.
  InitColorVector(values, std::strtof(args.Text(o.At() + 1), nullptr), std::strtof(args.Text(o.At() + 2), nullptr),
                  std::strtof(args.Text(o.At() + 3), nullptr));
  std::uint8_t key[4];
  MakePixel(key, e.transparent[0], e.transparent[1], e.transparent[2]);
  // M selects mode 1, A mode 2.
  const int mode = type[0] == 'M' ? 1 : 2;
  const void* keyed = e.transparency ? key : nullptr;
  int done = 0;
  // One non-zero component is enough to choose the variant with a lower limit: a minimum of 0 0 10
  // takes it, 0 0 0 does not.
  if (e.minimum[0] || e.minimum[1] || e.minimum[2]) {
    float lower[4];
    InitColorVector(lower, e.minimum[0], e.minimum[1], e.minimum[2]);
    done = CBAAdjustAllColorsEx(image, mode, values, keyed, lower);
  } else {
    done = CBAAdjustAllColors(image, mode, values, keyed);
  }
  if (!done) return o.Fail("Adjustment failed for frame %d", e.id);
  return kOptionGoOn;
}

int VESetIGrey(VFrameEdit& e, const ScriptArgView&, const ScriptOptionWalk& o) {
  CBArray* image = SelectedImage(e, o);
  if (!image) return kOptionFailed;
  float weights[4];
  InitColorVector(weights, 1.0f, 1.0f, 1.0f);
  weights[3] = -1.0f;  // the fourth byte is left out
  const std::uint8_t* t = e.transparent;
  // The greyscale call takes a single byte as key, so the transparent colour serves only when it
  // is itself grey: 255 255 255 gives 255, while 255 0 255 falls back to 0. The -TRANSP setting
  // plays no part here.
  const std::uint8_t key = t[0] == t[1] && t[1] == t[2] ? t[0] : 0;
  if (!CBASetGreyscale(image, weights, key)) return o.Fail("Adjustment failed for frame %d", e.id);
  return kOptionGoOn;
}

// A frame's pair list grows when full: the script appends as many entities as it likes.
int Append(VFrame* frame, std::int16_t type, void* record) {
  // The plain append is tried first; the rest runs only when it is refused.
  if (frame->AddEntity(type, record)) return 1;
  const int capacity = frame->capacity;
  if (capacity >= kMaxCount) return 0;
  VFrame bigger;
  // Capacity doubles, starting from 1 and capped at kMaxCount: 0 becomes 1, 8 becomes 16, and
  // 40000 becomes 65535 instead of 80000. A list already at the cap was refused above.
  if (!bigger.Init(capacity < 1 ? 1 : (capacity * 2 > kMaxCount ? kMaxCount : capacity * 2))) return 0;
  for (int i = 0; i < capacity; ++i) {
    bigger.items[i] = frame->items[i];
    bigger.types[i] = frame->types[i];
  }
  // Only the two arrays and the capacity are exchanged, so the frame keeps its identity and
  // pointers to it, such as the set's, stay valid.
  std::swap(bigger.items, frame->items);
  std::swap(bigger.types, frame->types);
  std::swap(bigger.capacity, frame->capacity);
  return frame->AddEntity(type, record);  // bigger goes with the old arrays, not the records
}

// Makes a heap copy of the entity and gives it to the frame. The frame owns the record once the
// append succeeds; until then it is deleted here.
template <class T>
int AppendEntity(VFrameEdit& e, const ScriptOptionWalk& o, std::int16_t type, const T& value) {
  T* record = new (std::nothrow) T(value);
  if (!record) return o.Fail("Could not allocate memory");
  if (!Append(e.frame, type, record)) {
    delete record;
    return o.Fail("Could not add to frame");
  }
  return kOptionGoOn;
}

// Lines, boxes and both fills share the four-coordinate CVFLine record, so the type number stored
// beside it is all that tells them apart.
template <std::int16_t Type>
int VELineEntity(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const int at = o.At();
  return AppendEntity(e, o, Type, CVFLine{args.S16(at), args.S16(at + 1), args.S16(at + 2), args.S16(at + 3)});
}
int VEFrameEntity(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  return AppendEntity(e, o, kVFFrame, CVFFrameRef{args.U16(o.At())});
}
int VEColourEntity(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  return AppendEntity(e, o, kVFColor, CVFColor{args.U8(o.At()), args.U8(o.At() + 1), args.U8(o.At() + 2)});
}
int VERevEntity(VFrameEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // The order matches the option's four values, and any non-zero value sets its bit: "-EREV 1 0 0
  // 1" sets kVFMirrorX1 and kVFMirrorY2.
  static constexpr std::uint8_t kBits[] = {kVFMirrorX1, kVFMirrorY1, kVFMirrorX2, kVFMirrorY2};
  CVFRev rev;
  for (int i = 0; i < 4; ++i)
    if (args.S32(o.At() + i) != 0) rev.bits |= kBits[i];
  return AppendEntity(e, o, kVFRev, rev);
}

constexpr ScriptValues kRGB = Values(kArgU8, kArgU8, kArgU8);
constexpr ScriptValues kCorners = Values(kArgS16, kArgS16, kArgS16, kArgS16);

constexpr ScriptOptionRule<VFrameEdit> kVFrameEdits[] = {
    {"-COLOR", kRGB, VEColour},
    {"-TCOLOR", kRGB, VETColour},
    {"-MINCOLOR", kRGB, VEMinColour},
    {"-TRANSP", Values(kArgS32), VETransparency},
    {"-REPCOLOR", kRGB, VERepColour},
    {"-GETIMAGE", Values(kArgS32), VEGetImage},
    {"-ILOAD", 1, VEILoad},
    {"-REPICOLOR", kRGB, VERepIColour},
    {"-ADJICOLORS", 4, VEAdjIColours},
    {"-SETIGREY", 0, VESetIGrey},
    {"-FRAME", Values(kArgU16), VEFrameEntity},
    {"-ELINE", kCorners, VELineEntity<kVFLine>},
    {"-ECOLOR", kRGB, VEColourEntity},
    {"-EREV", Values(kArgS32, kArgS32, kArgS32, kArgS32), VERevEntity},
    {"-EBOX", kCorners, VELineEntity<kVFBox>},
    {"-EVFILL", kCorners, VELineEntity<kVFVFill>},
    {"-EHFILL", kCorners, VELineEntity<kVFHFill>},
};

int EditVFrame(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CVFrameSet* set = VFrameSet(game);
  if (!set) return args.Fail("Could not get frameset");
  // The frame is edited in place, not on a copy.
  VFrameEdit e{game, args.U16(0), set->GetByID(args.U16(0))};
  if (!e.frame) return args.Fail("Could not find frame %d", e.id);
  // Options before a failing one have already changed the frame, so the redraw is requested before
  // the result is looked at.
  const int walked = WalkScriptOptions<kVFrameEdits>(e, args, 1);
  game.RequestRedraw();
  return walked != kOptionFailed;
}

// --- DeleteVFrame, DeleteVTile ------------------------------------------------------------------

int DeleteVFrame(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CVFrameSet* set = VFrameSet(game);
  if (!set) return args.Fail("Could not get frameset");
  if (!RemoveVFrame(set, args.U16(0))) return args.Fail("Could not delete ID %d", args.U16(0));
  game.RequestRedraw();
  return 1;
}

int DeleteVTile(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!RemoveVTile(game.displays.fpTileSet, args.U16(0))) return args.Fail("Could not delete ID %d", args.U16(0));
  game.RequestRedraw();
  return 1;
}

// --- CreateVTile --------------------------------------------------------------------------------

struct VTileCreation {
  std::uint16_t id = 0;
  // As for frames, copy holds an argument position and is negative without -COPY.
  CreateOptions create{};
  std::int32_t rows = 1;
  std::int32_t columns = 1;
  CVTile* tile = nullptr;  // the second pass's, in the set
  // 0 when no list is open. The first pass uses -1 and -2 for the same lists, which marks their
  // values as something to step over.
  int list = 0;            // 1 -FRAMES, 2 -CONDIR: values follow up to the next option
  int listRow = 0;         // -FRAMES: the row and its next column
  int listColumn = 0;
  // Valid only while list is 2; each other option closes the list, so no later word reaches a
  // stale pointer.
  CVTCondition* condition = nullptr;  // -CONDIR's
};

int VTRowsOption(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // The range is tested after the walk, because the limit applies to rows times columns and either
  // may come first.
  c.rows = args.S32(o.At());
  return kOptionGoOn;
}
int VTColumnsOption(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.columns = args.S32(o.At());
  return kOptionGoOn;
}
// Stands in for an option that belongs to the other pass. It still has to close an open list, or a
// stray word behind it would be taken for a list value.
int VTSkip(VTileCreation& c, const ScriptArgView&, const ScriptOptionWalk&) {
  c.list = 0;
  return kOptionGoOn;
}
// The first pass steps over the values of a list as the second reads them.
template <int List>
int VTSkipList(VTileCreation& c, const ScriptArgView&, const ScriptOptionWalk&) {
  // The negative number keeps the first pass away from the tile, which does not exist yet.
  c.list = -List;
  return kOptionGoOn;
}

int VTFrame(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 0;
  const std::uint16_t frame = args.U16(o.At() + 2);
  if (!c.tile->SetFrame(args.S32(o.At()), args.S32(o.At() + 1), frame))
    return o.Fail("Could not add frame %d to tile %d", frame, c.id);
  return kOptionGoOn;
}

// Each ID fills the row from its column on: when the IDs run out, the last one fills the rest.
int SetListFrame(VTileCreation& c, const ScriptArgView& args, std::uint16_t frame) {
  // Only the ID's own cell can fail the command; the results of the cells filled after it are not
  // looked at.
  if (!c.tile->SetFrame(c.listRow, c.listColumn, frame))
    return args.FailIn("-FRAMES", "Could not add frame %d to tile %d", frame, c.id);
  // In a row of four, the IDs 5 and 7 give 5 5 5 5 after the first and 5 7 7 7 after the second.
  for (int column = c.listColumn + 1; column < c.tile->framesPerRow; ++column) c.tile->SetFrame(c.listRow, column, frame);
  // The column moves on by one and not to the row's end, so the next ID overwrites the fill from
  // there.
  ++c.listColumn;
  return kOptionGoOn;
}

// The row and its first ID; the rest of the IDs come as the walk's other arguments.
int VTFrames(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 1;
  // The list state is set before the first ID is placed, since SetListFrame takes its row and
  // column from it.
  c.listRow = args.S32(o.At());
  c.listColumn = 0;
  return SetListFrame(c, args, args.U16(o.At() + 1));
}

int VTName(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 0;
  if (!c.tile->SetName(args.Text(o.At()))) return o.Fail("Could not set name \"%s\"", args.Text(o.At()));
  return kOptionGoOn;
}
int VTView(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 0;
  c.tile->view = static_cast<std::uint8_t>(ParseViewWord(args.Text(o.At())));
  return kOptionGoOn;
}
int VTTerrain(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 0;
  c.tile->terrain = static_cast<std::int16_t>(ParseTerrainWord(args.Text(o.At())));
  return kOptionGoOn;
}
int VTGroup(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 0;
  c.tile->group = args.U16(o.At());
  return kOptionGoOn;
}
int VTConArray(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // Closing the list also matters for the pointer kept by -CONDIR, as the conditions may be set up
  // anew here.
  c.list = 0;
  const std::int32_t n = args.S32(o.At());
  // The range test comes first, so a negative or too large count never reaches InitConditions.
  if (n < 0 || n > kMaxCount || !c.tile->InitConditions(n)) return o.Fail("Could not init/reinit to size %d", n);
  return kOptionGoOn;
}
int VTCondDefault(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 0;
  if (!ParseCDEFMode(args.Text(o.At()), &c.tile->cdefMode)) return o.Fail("Invalid type: %s", args.Text(o.At()));
  return kOptionGoOn;
}

int AddDirection(VTileCreation& c, const ScriptArgView& args, const char* word) {
  if (!ParseDirWord(word, &c.condition->dirBits)) return args.FailIn("-CONDIR", "Invalid dir: %s", word);
  return kOptionGoOn;
}

// Condition n, its key and the first direction; more directions follow as other arguments.
int VTCondDir(VTileCreation& c, const ScriptArgView& args, const ScriptOptionWalk& o) {
  c.list = 2;
  const std::int32_t n = args.S32(o.At());
  // Looks the condition up in the tile as it stands, so a -CONARRAY meant to size the array has to
  // come before this option.
  c.condition = c.tile->GetCondition(n);
  if (!c.condition) return o.Fail("Could not get condition %d", n);
  c.condition->posKey = args.U8(o.At() + 1);
  return AddDirection(c, args, args.Text(o.At() + 2));
}

// The values of a list behind -FRAMES or -CONDIR; any other word is no option.
int VTOther(VTileCreation& c, const ScriptArgView& args, int at, int*) {
  // The first pass steps over them, refusing a frame ID that is none before the tile is made.
  if (c.list == -1) static_cast<void>(args.U16(at));
  // Must come before the cases below, which use the tile or its condition; both are null in the
  // first pass.
  if (c.list < 0) return kOptionGoOn;
  if (c.list == 1) return SetListFrame(c, args, args.U16(at));
  if (c.list == 2) return AddDirection(c, args, args.Text(at));
  // With no list open, an unknown word fails. The first pass meets it first, so a misspelt option
  // is refused before a tile is created.
  return args.Fail("Invalid option: %s", args.Text(at));
}

// The two handlers of a row are for the first and the second pass. An option that acts in one pass
// has a skipping handler in the other, so both walks accept the same words and step over the same
// values.
constexpr TwoPassOption<VTileCreation> kVTileOptions[] = {
    {"-COPY", kCopyValues, TakeCopyOption<VTileCreation>, VTSkip},
    {"-FPCOUNT", Values(kArgS32), VTRowsOption, VTSkip},
    {"-FCOUNT", Values(kArgS32), VTColumnsOption, VTSkip},
    {"-REPLACE", 0, TakeReplaceOption<VTileCreation>, VTSkip},
    {"-NOREV", 0, TakeNoRevOption<VTileCreation>, VTSkip},
    {"-FRAME", Values(kArgS32, kArgS32, kArgU16), VTSkip, VTFrame},
    {"-FRAMES", Values(kArgS32, kArgU16), VTSkipList<1>, VTFrames},
    {"-NAME", 1, VTSkip, VTName},
    {"-VIEW", 1, VTSkip, VTView},
    {"-TERRAIN", 1, VTSkip, VTTerrain},
    {"-GID", Values(kArgU16), VTSkip, VTGroup},
    {"-CONARRAY", Values(kArgS32), VTSkip, VTConArray},
    {"-CONDF", 1, VTSkip, VTCondDefault},
    {"-CONDIR", Values(kArgS32, kArgU8, kArgWord), VTSkipList<2>, VTCondDir},
};
// Both rule tables come from the one list above and therefore cannot drift apart.
constexpr auto kVTileFirst = PassRules<true>(kVTileOptions);
constexpr auto kVTileSecond = PassRules<false>(kVTileOptions);

int CreateVTile(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  VTileCreation c;
  c.id = args.U16(0);
  if (WalkScriptOptions<kVTileFirst>(c, args, 1, VTOther) == kOptionFailed) return 0;
  // Multiplied in 64 bits: 65536 rows of 65536 columns would wrap to 0 in 32 bits and pass the
  // test. A grid of 255 by 257 is exactly 65535 cells and still allowed.
  if (c.rows < 1 || c.columns < 1 || static_cast<std::int64_t>(c.rows) * c.columns > kMaxCount)
    return args.Fail("Could not init grid of %d rows", c.rows);
  CVTileSet* set = game.displays.fpTileSet;
  if (!set) return args.Fail("Could not add tile %d to tileset", c.id);
  std::unique_ptr<CVTile> tile(new (std::nothrow) CVTile);
  if (!tile) return args.Fail("Could not create tile object");
  if (c.create.copy >= 0) {
    const CVTile* from = set->GetByID(args.U16(c.create.copy));
    if (!from) return args.Fail("Could not get copy tile %d", args.U16(c.create.copy));
    if (!tile->CopyFrom(from, c.rows, c.columns)) return args.Fail("Could not init tile by copy");
  } else if (!tile->InitGrid(c.rows, c.columns)) {
    return args.Fail("Could not init grid of %d rows", c.rows);
  }
  CVTile* old = nullptr;
  // On failure the tile is still owned by the unique_ptr and goes with it.
  if (!PutVectorItem(set, c.id, tile.get(), c.create.replace, &old, args, "tile")) return 0;
  // From here the set owns the tile and c.tile only borrows it for the second pass.
  c.tile = tile.release();
  game.RequestRedraw();
  // The replaced tile is deleted when no undo entry is wanted and handed to the entry otherwise.
  // The entry is made before the second pass, so undo also covers a tile whose later options fail.
  if (c.create.norev) {
    delete old;
  } else if (!RecordTCRev(game, args, kRevVTile, c.id, old)) {
    return 0;
  }
  // What fails from here leaves the tile in the set.
  c.list = 0;
  // Walks the same arguments again from the start, now with a tile to fill.
  return WalkScriptOptions<kVTileSecond>(c, args, 1, VTOther) != kOptionFailed;
}

// These commands ask for a game but no map, so the handlers check for themselves what they need
// from the display. More() admits the options that the handlers walk; the delete commands take the
// ID alone.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdCreateVFrame, kScriptNeedsGame, Args(kArgU16).More(), CreateVFrame},
    {kCmdEditVFrame, kScriptNeedsGame, Args(kArgU16).More(), EditVFrame},
    {kCmdDeleteVFrame, kScriptNeedsGame, Args(kArgU16), DeleteVFrame},
    {kCmdCreateVTile, kScriptNeedsGame, Args(kArgU16).More(), CreateVTile},
    {kCmdDeleteVTile, kScriptNeedsGame, Args(kArgU16), DeleteVTile},
};

}  // namespace

const ScriptCommandGroup kVectorCommands = {"vector", kEntries, std::size(kEntries)};
