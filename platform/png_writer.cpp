// Writes a window's surface, or any pixels laid out as one, as an 8-bit RGB PNG (the caret is
// never part of the surface).
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/detail/platform_state.h"
#include "platform/file_handle.h"
#include "platform/files.h"
#include "platform/window.h"

namespace plat {

namespace {

// Kept apart from SavePixelsPng so nothing with a destructor lives between setjmp and longjmp.
bool WritePng(std::FILE* file, const std::uint32_t* pixels, int width, int height, std::vector<png_byte>& row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* in = pixels + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<png_byte>(in[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(in[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

int SaveSurfacePng(WindowHandle handle, const char* path) {
  Window* window = KnownWindow(handle);
  if (window == nullptr || window->surface.empty()) {
    State().lastError = EINVAL;
    return 0;
  }
  if (!window->destroyed) FlushDeferredPaints(window);
  return SavePixelsPng(window->surface.data(), window->width, window->height, path);
}

int SavePixelsPng(const std::uint32_t* pixels, int width, int height, const char* path) {
  PlatformState& s = State();
  if (pixels == nullptr || width <= 0 || height <= 0 || path == nullptr || *path == '\0') {
    s.lastError = EINVAL;
    return 0;
  }
  // Never a fifo or device: a shot must not wait for a reader or write into one.
  FileHandle file(OpenRegularFile(path, "wb"));
  if (file == nullptr) return 0;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  errno = 0;
  bool ok = WritePng(file.get(), pixels, width, height, row);
  if (!CloseWrittenFile(file)) ok = false;
  if (!ok) {
    const int error = errno != 0 ? errno : EIO;
    DeleteFile(path);
    s.lastError = error;
    return 0;
  }
  return 1;
}

}  // namespace plat
