// VFrame: appending, freeing, deep copies, colour replacement and image look-up.
#include "display/vframe.h"

#include "framework/cell_array.h"
#include "framework/console.h"

// Keeps a frame's entities as a gapless run from position 1, which the copy, recolour and image
// routines walk up to EntityCount. A record is always handled together with its entity type, since
// the type alone tells how to free or copy it.
int VFrame::AddEntity(std::int16_t type, void* record) {
  if (!record) return 0;
  return Add(nullptr, record, type);
}

// Scans for the first empty item. Items count from 0 and positions from 1, so with items 0 and 1
// filled the result 2 is also the last used position.
int VFrame::EntityCount() const {
  int n = 0;
  while (n < capacity && items[n]) ++n;
  return n;
}

void FreeVFrame(VFrame* frame) {
  if (!frame) return;
  // Records go before the list, while their types can still be read.
  for (int pos = 1; pos <= frame->capacity; ++pos) FreeVFRecord(frame->GetType(pos), frame->GetItem(pos));
  delete frame;
}

int InitByCopyVFrame(const VFrame* source, VFrame* target) {
  if (!source || !target) return 0;
  if (target->EntityCount() > 0) {
    PrintMessage("ERROR (InitByCopyVFrame): Frame already initialized");
    return 0;
  }
  if (source->capacity <= 0) return 1;
  if (!target->Init(source->capacity)) {
    PrintMessage("ERROR (InitByCopyVFrame): Base initialize for frame failed");
    return 0;
  }
  const int count = source->EntityCount();
  for (int pos = 1; pos <= count; ++pos) {
    const std::int16_t type = source->GetType(pos);
    void* copy = CopyVFRecord(type, source->GetItem(pos));
    if (!copy || !target->SetAt(pos, copy, type)) {
      // A copy that SetAt refused belongs to nobody yet, so it is freed here; a null copy is
      // ignored.
      FreeVFRecord(type, copy);
      PrintMessage("ERROR (InitByCopyVFrame): Copy failed for entity %d", pos);
      return 0;
    }
  }
  return 1;
}

int ReplaceVFColor(VFrame* frame, const CVFColor* oldColor, const CVFColor* newColor) {
  if (!frame || !oldColor || !newColor) {
    PrintMessage("ERROR (ReplaceVFColor): Missing param(s)");
    return 0;
  }
  const int count = frame->EntityCount();
  for (int pos = 1; pos <= count; ++pos) {
    if (frame->GetType(pos) != kVFColor) continue;
    CVFColor* colour = frame->Record<CVFColor>(pos);
    if (!colour) {
      PrintMessage("ERROR (ReplaceVFColor): Missing frame %d", pos);
      return 0;
    }
    if (colour->r == oldColor->r && colour->g == oldColor->g && colour->b == oldColor->b) *colour = *newColor;
  }
  return 1;
}

CBArray* GetFrameImage(const VFrame* frame, int n) {
  if (!frame || n < 1) return nullptr;
  const int count = frame->EntityCount();
  for (int pos = 1; pos <= count; ++pos) {
    // n drops only on images: for image, line, image and n = 2, position 3 is returned.
    if (frame->GetType(pos) == kVFImage && --n == 0) return frame->Record<CBArray>(pos);
  }
  return nullptr;
}
