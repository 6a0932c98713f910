#include "platform/bitmap_file.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstdio>
#include <memory>

#include "platform/file_handle.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace plat {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::uint32_t Little(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool ReadWholeFile(const char* path, std::vector<std::uint8_t>* bytes) {
  FileHandle file(OpenRegularFile(ResolvePath(path).c_str(), "rb"));
  if (!file) return false;
  std::uint8_t block[65536];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
    bytes->insert(bytes->end(), block, block + got);
    // A file that grew past the limit after it was opened is refused all the same.
    if (static_cast<std::int64_t>(bytes->size()) > kMaxReadFileSize) {
      SetLastError(EFBIG);
      return false;
    }
  }
  if (std::ferror(file.get())) {
    SetLastError(EIO);
    return false;
  }
  return true;
}

// The width and height the header gives (core headers carry 16-bit sizes, later ones 32-bit
// sizes with a negative height for a top-down picture), within the loader's bounds, in a form
// the decoder reads; and for rows stored as they are, a file long enough to hold them (a cut
// file would fail to decode anyway, after the decoder made the whole picture).
BitmapRefusal CheckHeader(const std::vector<std::uint8_t>& b) {
  if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return BitmapRefusal::kNotBitmap;
  if (b.size() < 26) return BitmapRefusal::kCut;
  const std::uint32_t headerSize = Little(&b[14], 4);
  std::int64_t w = 0, h = 0, bits = 0, compression = 0;
  if (headerSize == 12) {
    w = Little(&b[18], 2);
    h = Little(&b[20], 2);
    bits = Little(&b[24], 2);
  } else {
    if (b.size() < 34) return BitmapRefusal::kCut;
    w = static_cast<std::int32_t>(Little(&b[18], 4));
    h = static_cast<std::int32_t>(Little(&b[22], 4));
    if (h < 0) h = -h;
    bits = Little(&b[28], 2);
    compression = Little(&b[30], 4);
  }
  if (w < 1 || h < 1) return BitmapRefusal::kNoPixels;
  if (w > kMaxBitmapSide || h > kMaxBitmapSide) return BitmapRefusal::kTooWide;
  if (w * h * 4 > kMaxBitmapBytes) return BitmapRefusal::kTooLarge;
  // Plain, run-length (8 and 4 bits), bit fields, bit fields with alpha: what the decoder reads.
  constexpr std::int64_t kDecoded[] = {0, 1, 2, 3, 6};
  if (std::find(std::begin(kDecoded), std::end(kDecoded), compression) == std::end(kDecoded))
    return BitmapRefusal::kCompressed;
  constexpr std::int64_t kDepths[] = {1, 2, 4, 8, 16, 24, 32};
  if (std::find(std::begin(kDepths), std::end(kDepths), bits) == std::end(kDepths)) return BitmapRefusal::kDepth;
  if (compression == 1 || compression == 2) return BitmapRefusal::kNone;  // the decoder judges the runs
  // At least every row before the last and the last one's pixels: the decoder needs as much.
  const std::int64_t stride = (w * bits + 31) / 32 * 4;
  const std::int64_t need = std::int64_t{Little(&b[10], 4)} + stride * (h - 1) + (w * bits + 7) / 8;
  return need <= static_cast<std::int64_t>(b.size()) ? BitmapRefusal::kNone : BitmapRefusal::kCut;
}

void CopyRowWithoutAlpha(const std::uint8_t* src, std::uint8_t* dst, int w) {
  for (int x = 0; x < w; ++x) {
    dst[4 * x] = src[4 * x];
    dst[4 * x + 1] = src[4 * x + 1];
    dst[4 * x + 2] = src[4 * x + 2];
    dst[4 * x + 3] = 0;
  }
}

}  // namespace

int LoadBitmapFile(const char* path, BitmapPixels* out, BitmapRefusal* why) {
  BitmapRefusal unused = BitmapRefusal::kNone;
  if (!why) why = &unused;
  *why = BitmapRefusal::kUnreadable;
  if (!out) return 0;
  *out = BitmapPixels();
  std::vector<std::uint8_t> bytes;
  if (!path || !ReadWholeFile(path, &bytes)) {
    if (GetLastError() == EFBIG) *why = BitmapRefusal::kTooLarge;
    return 0;
  }
  *why = CheckHeader(bytes);
  if (*why != BitmapRefusal::kNone) {
    SetLastError(EINVAL);
    return 0;
  }
  *why = BitmapRefusal::kUndecoded;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfaceHandle loaded(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr);
  if (!loaded) {
    SetLastError(EINVAL);
    return 0;
  }
  SurfaceHandle converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
  loaded.reset();
  if (!converted || converted->w < 1 || converted->h < 1 || SDL_LockSurface(converted.get()) != 0) {
    SetLastError(EINVAL);
    return 0;
  }
  const int w = converted->w, h = converted->h;
  out->pixels.resize(static_cast<std::size_t>(w) * h * 4);
  // BGRA32 lies in memory as blue, green, red, alpha on every machine; the alpha byte becomes
  // 0, and the surface's top row goes last.
  const auto* rows = static_cast<const std::uint8_t*>(converted->pixels);
  for (int y = 0; y < h; ++y)
    CopyRowWithoutAlpha(rows + static_cast<std::size_t>(h - 1 - y) * converted->pitch,
                        out->pixels.data() + static_cast<std::size_t>(y) * w * 4, w);
  SDL_UnlockSurface(converted.get());
  out->width = w;
  out->height = h;
  *why = BitmapRefusal::kNone;
  return 1;
}

}  // namespace plat
