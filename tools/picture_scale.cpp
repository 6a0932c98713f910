// PictureScale: the picture tools draw at the window's top left, above the console.
#include "tools/picture_scale.h"

#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"

namespace {

constexpr int kMostScale = 4;

}  // namespace

int PictureScale(const CBArray& image) {
  int w = 0, h = 0, cell = 0, windowW = 0, windowH = 0;
  image.GetSize(&w, &h, &cell);
  if (w <= 0 || h <= 0 || !AGetClientSize(&windowW, &windowH)) return kMostScale;
  // The console's rows cover what lies below their top; one at the top covers it all anyway.
  const CTextDisplay* console = GetTextDisplay();
  const int room = console && console->GetOriginY() > 0 ? console->GetOriginY() : windowH;
  int scale = kMostScale;
  while (scale > 1 && (static_cast<long long>(w) * scale > windowW || static_cast<long long>(h) * scale > room))
    --scale;
  return scale;
}
