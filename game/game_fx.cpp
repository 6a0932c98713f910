// The game object's map effects on single cells and on the whole view: a marked or flashed
// cell, a flash of the overhead view or of the first-person image, each shown for its sound
// or the effect delay.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "display/color_ops.h"
#include "display/frame_marks.h"
#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/pixel.h"
#include "framework/shell.h"
#include "framework/sound_set.h"
#include "game/animation_hold.h"
#include "game/game.h"

namespace {

// ShowFX's cell effects by type: ShowCellFX's style, post mode and colour.
struct CellEffect {
  // A style and post of ShowCellFX. A post of 0 leaves the choice to DefaultPost, so types 3 and 7
  // share the white fill and differ only in what is done with the tile afterwards.
  int style, post;
  std::uint8_t r, g, b;
};
// ShowFX indexes the table with type - 2: type 5 reads entry 3, the green fill. Both bounds and
// the table's rows have to change together, or the index runs past the end.
constexpr int kFirstCellType = 2, kLastCellType = 8;
constexpr CellEffect kCellEffects[] = {
    {1, 3, 255, 255, 255},  // 2: a white disc with the tile's shape in black
    {3, 0, 255, 255, 255},  // 3: a white cell, the tile over it
    {3, 0, 255, 0, 0},      // 4: red
    {3, 0, 0, 255, 0},      // 5: green
    {3, 0, 0, 0, 255},      // 6: blue
    {3, 3, 255, 255, 255},  // 7: the tile's shape in black on white
    {4, 0, 255, 255, 255},  // 8: a white frame line around the cell
};

constexpr int kStyleDisc = 1, kStyleDiagonals = 2, kStyleFill = 3, kStyleBorder = 4;
// Mode 1 is distinct from 0: it asks for no post step even where the style has one by default.
constexpr int kPostNone = 1, kPostTileOver = 2, kPostShape = 3;

int DefaultPost(int style) {
  switch (style) {
    case kStyleDisc: return kPostShape;
    case kStyleFill: return kPostTileOver;
    default: return kPostNone;
  }
}

// Null when the display has no blank frame or its pixels cannot be had; callers must test for it.
const std::uint8_t* BlankOf(const CMDisplay* display) {
  std::uint8_t* pixels = nullptr;
  const CBArray* blank = display->GetBlankFrame();
  return blank && blank->GetDataOut(&pixels) ? pixels : nullptr;
}

}  // namespace

// Lasts as long as the sound if one plays, else for the effect delay: without a sound id, with
// sound off, or when PlaySound reports failure.
int CGame::WaitForEffect(std::uint16_t soundId) {
  if (soundId && sound.soundOn && PlaySound(soundId, kSoundPlayWait)) return 1;
  // A negative delay counts as 0; cast to unsigned unclamped, -1 would sleep for about 49 days.
  ASleep(static_cast<unsigned>(std::max<std::int32_t>(settings.fxDelay, 0)));
  return 1;
}

// Picks the effect by type. Type 0 and a switched-off display give the sound alone, 2 to 8 go to a
// single cell, and any other type, such as 1 or 9, flashes the whole view.
int CGame::ShowFX(int type, int soundId, int x, int y) {
  const auto id = static_cast<std::uint16_t>(soundId);
  if (type == 0 || !displays.displayOn) {
    // A missing sound does not stop what the effect accompanies.
    PlaySound(id, kSoundPlayWait);
    return 1;
  }
  // Tested before the cell types, so in first person a type 4 inverts the image instead of showing
  // a red cell, and x and y go unused.
  if (displays.displayType == kDisplayFirstPerson) return ShowFPViewFX(type, id);
  if (type >= kFirstCellType && type <= kLastCellType) {
    const CellEffect& e = kCellEffects[type - kFirstCellType];
    return ShowCellFX(e.style, id, x, y, e.post, e.r, e.g, e.b);
  }
  return ShowViewFX(1, id);
}

int CGame::ShowPartyFX(int type, int soundId) { return ShowFX(type, soundId, world.partyX, world.partyY); }

// Builds the effect in a buffer of its own, draws that over the cell, waits, then draws the cell's
// frame back. A position that MapToScreen cannot place still gets its sound and counts as success;
// 0 means a frame or buffer could not be had, or the last draw failed.
int CGame::ShowCellFX(int style, std::uint16_t soundId, int x, int y, int postMode, int r, int g, int b) {
  CMDisplay* d = displays.displayOn ? ActiveMap() : nullptr;
  int col = 0, row = 0;
  CBArraySet* frames = d ? d->GetFrameSet() : nullptr;
  if (!frames || !d->MapToScreen(&col, &row, x, y)) {
    PlaySound(soundId, kSoundPlayWait);
    return 1;
  }
  int w = 0, h = 0, cellSize = 0;
  frames->GetSize(&w, &h, &cellSize);
  const std::uint8_t* cell = d->GetCellFrame(col, row);
  if (!cell) cell = BlankOf(d);
  CBArray work;
  std::uint8_t* pixels = nullptr;
  // The zero fill also defines what an unknown style shows: with post mode 0 nothing else is
  // written to the buffer.
  if (!cell || !work.Create(w, h, cellSize) || !work.GetDataOut(&pixels) || !work.Fill(0)) return 0;
  const std::size_t bytes = static_cast<std::size_t>(w) * h * cellSize;
  std::uint8_t colour[4];
  MakePixel(colour, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
  switch (style) {
    case kStyleDisc:
      CBAFillRoundMask(&work);
      break;
    case kStyleDiagonals:
      // The marks go on a copy, because the untouched frame is needed again to restore the cell.
      std::copy_n(cell, bytes, pixels);
      MarkFrameDiagonals(work, colour);
      break;
    case kStyleFill:
      work.FillPattern(colour, 4);
      break;
    case kStyleBorder:
      std::copy_n(cell, bytes, pixels);
      MarkFrameBorder(work, colour);
      break;
    default:
      break;
  }
  // For example, style 3 with mode 0 becomes tile over, while style 4 with mode 0 gets no post
  // step.
  switch (postMode != 0 ? postMode : DefaultPost(style)) {
    case kPostTileOver:
      BlendNonBlackOver(pixels, cell, w * h);
      break;
    case kPostShape:
      BlackWhereShape(pixels, cell, w * h);
      break;
    default:
      break;
  }
  // Declared before the first draw and alive until the return, so the hold spans the effect, the
  // wait and the restoring draw.
  CAnimationHold<CMDisplay> still(d);
  d->DrawCellFrame(pixels, col, row);
  WaitForEffect(soundId);
  return d->DrawCellFrame(cell, col, row);
}

// Draws an inverted copy of each cell's frame, waits, then has RedrawAll restore the view. The
// type is ignored.
int CGame::ShowViewFX(int, std::uint16_t soundId) {
  CMDisplay* d = displays.displayOn ? ActiveMap() : nullptr;
  CBArraySet* frames = d ? d->GetFrameSet() : nullptr;
  const std::uint8_t* blank = d ? BlankOf(d) : nullptr;
  if (!frames || !blank) {
    PlaySound(soundId, kSoundPlayWait);
    return 1;
  }
  int w = 0, h = 0, cellSize = 0, viewW = 0, viewH = 0;
  frames->GetSize(&w, &h, &cellSize);
  d->GetViewSize(&viewW, &viewH);
  // A count of pixels, not bytes: a 32 by 32 frame gives 1024, and its copy below takes 4096
  // bytes.
  const int count = w * h;
  {
    CAnimationHold<CMDisplay> still(d);
    // A view shows few distinct frames: each is inverted once.
    std::vector<std::pair<const std::uint8_t*, std::unique_ptr<std::uint8_t[]>>> inverted;
    for (int row = 0; row < viewH; ++row)
      for (int col = 0; col < viewW; ++col) {
        const std::uint8_t* frame = d->GetCellFrame(col, row);
        if (!frame) frame = blank;
        // Frames are matched by address, not content, so cells that share a frame pointer share
        // one inverted copy.
        auto found = std::find_if(inverted.begin(), inverted.end(), [&](const auto& e) { return e.first == frame; });
        if (found == inverted.end()) {
          std::unique_ptr<std::uint8_t[]> copy(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(count) * 4]);
          // Cells drawn before the failure are already inverted, so the view is redrawn before
          // giving up.
          if (!copy) {
            RedrawAll();
            return 0;
          }
          InvertPixels(copy.get(), frame, count);
          inverted.emplace_back(frame, std::move(copy));
          // Adding an entry may move the vector's storage and invalidate found, so it is set
          // afresh.
          found = inverted.end() - 1;
        }
        d->DrawCellFrame(found->second.get(), col, row);
      }
    WaitForEffect(soundId);
    if (!RedrawAll()) return 0;
  }
  return 1;
}

// Without a sound id nothing is shown, not even for the effect delay; the delay serves only when
// the sound is off or fails to play.
int CGame::ShowFPViewFX(int, std::uint16_t soundId) {
  if (!soundId) return 1;
  CVMDisplay* fp = displays.displayOn && displays.displayType == kDisplayFirstPerson ? displays.firstPerson : nullptr;
  CBArray* image = fp ? fp->GetImage() : nullptr;
  std::uint8_t* pixels = nullptr;
  int w = 0, h = 0, cellSize = 0;
  if (!image || !image->GetDataOut(&pixels) || !image->GetSize(&w, &h, &cellSize)) {
    PlaySound(soundId, kSoundPlayWait);
    return 1;
  }
  CAnimationHold<CVMDisplay> still(fp);
  // Source and target are the same buffer, so the display's own image is changed and no copy is
  // kept; the RedrawAll at the end has to bring the picture back.
  InvertPixels(pixels, pixels, w * h);
  fp->Display();
  WaitForEffect(soundId);
  return RedrawAll();
}
