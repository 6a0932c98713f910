// Shared by the vector-frame fuzz targets: the images frame files may name, and every frame
// of a set drawn as the first-person view draws them.
#pragma once
#include <cstdint>
#include <filesystem>

#include "display/vframe.h"
#include "display/vframe_renderer.h"
#include "display/vframe_set.h"
#include "framework/cell_array.h"

// DATA1's images, made once: the seeds' img.til, patch.til and vrat.til (4-byte cells) and
// cells2.til (2-byte cells, refused).
inline void WriteFuzzImages() {
  static const bool written = [] {
    std::error_code error;
    std::filesystem::create_directories("DATA1", error);
    struct Image {
      const char* name;
      int w, h, cellSize;
    };
    for (const Image& i : {Image{"DATA1/img.til", 4, 4, 4}, Image{"DATA1/patch.til", 2, 2, 4},
                           Image{"DATA1/vrat.til", 64, 32, 4}, Image{"DATA1/cells2.til", 2, 2, 2}}) {
      CBArray image;
      if (!image.Create(i.w, i.h, i.cellSize)) return false;
      // Stripes of black (transparent) and colour.
      std::uint8_t* data = nullptr;
      image.GetDataOut(&data);
      for (int at = 0; at < i.w * i.h * i.cellSize; ++at) data[at] = static_cast<std::uint8_t>((at / 8) % 3 * 100);
      if (!image.Save(i.name)) return false;
    }
    return true;
  }();
  if (!written) __builtin_trap();
}

// Every frame of the set at scales 1, 0.5 and 0.25 into a 64 x 32 image, from the origins the
// view's depths 0 to 2 would give it.
inline void DrawEveryFrame(CVFrameSet* set) {
  CBArray image;
  if (!image.Create(64, 32, 4)) __builtin_trap();
  CVFRenderer renderer;
  if (!renderer.SetTarget(&image)) __builtin_trap();
  renderer.SetFrameSet(set);
  const float scales[] = {1.0f, 0.5f, 0.25f};
  const int origins[][2] = {{0, 0}, {16, 8}, {24, 12}};
  for (int slot = 0; slot < set->capacity; ++slot) {
    const VFrame* frame = set->GetAt(slot);
    if (!frame) continue;
    if (frame->EntityCount() > frame->capacity) __builtin_trap();
    for (int i = 0; i < 3; ++i) renderer.DrawFrame(frame, origins[i][0], origins[i][1], scales[i], scales[i], 0);
  }
}
