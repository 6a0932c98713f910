// The game object's pictures: an image of the data set shown over the overhead view in place
// of the map, and the way back to the map.
#include <cstdlib>
#include <string>

#include "display/image_display.h"
#include "display/map_display.h"
#include "framework/file_utils.h"
#include "framework/cell_array.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/paths.h"

int CGame::ShowPicture(const char* file, CBArray* image) {
  if (!displays.image || !image || !file) return 0;
  // The name comes from a script: it must stay inside the data set.
  std::string path;
  if (!plat::JoinContainedPath(DataSetDir(dataSet).c_str(), file, &path) || !image->Load(path.c_str())) return 0;
  int w = 0, h = 0;
  image->GetSize(&w, &h, nullptr);
  int a = 0, b = 0;
  if (CMDisplay* d = displays.overhead) {
    int x = 0, y = 0, cols = 0, rows = 0, fw = 0, fh = 0;
    d->GetScreenPos(&x, &y);
    d->GetViewSize(&cols, &rows);
    if (CBArray* frame = d->GetBlankFrame()) frame->GetSize(&fw, &fh, nullptr);
    const int scale = displays.ohScale > 0 ? displays.ohScale : 1;
    const int dx = (cols * fw - w) / 2, dy = (rows * fh - h) / 2;
    a = x / scale + (dx > 0 ? dx : 0);
    b = y / scale + (dy > 0 ? dy : 0);
    d->Blank();
  }
  displays.image->SetPosScaled(a, b);
  if (!displays.image->SetImage(image) || !displays.image->Draw()) return 0;
  if (displays.control) displays.control->mode = kUIModeImage;
  return 1;
}

namespace {

// The picture's cells came from Load, so the array owns them; it has no public free.
void FreePictureCells(CBArray* image) {
  std::uint8_t* pixels = nullptr;
  image->GetDataOut(&pixels);
  image->Detach();
  std::free(pixels);
}

}  // namespace

int CGame::ClosePicture(CBArray* image) {
  if (image) FreePictureCells(image);
  if (displays.image) displays.image->SetImage(nullptr);
  SetMapUIMode();
  return RedrawAll();
}
