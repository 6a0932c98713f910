#include "support/golden_image.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "framework/cell_array.h"
#include "platform/window.h"

namespace {

// Writes top-down 0x00RRGGBB pixels as a PNG through a window of their size.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int w, int h) {
  if (!plat::ClassExists("KelvoGoldenWindow")) plat::RegisterWindowClass("KelvoGoldenWindow", plat::DefWindowProc, 0);
  plat::WindowHandle window = plat::CreateWindow("KelvoGoldenWindow", "golden", 0, w, h);
  if (!window) return false;
  int sw = 0, sh = 0;
  std::uint32_t* surface = plat::GetSurface(window, &sw, &sh);
  const bool fits = surface && sw >= w && sh >= h;
  for (int y = 0; fits && y < h; ++y) std::memcpy(surface + y * sw, &pixels[y * w], sizeof(std::uint32_t) * w);
  const bool saved = fits && plat::SaveSurfacePng(window, path.c_str());
  plat::DestroyWindow(window);
  return saved;
}

std::vector<std::uint32_t> TopDown(const std::uint8_t* bytes, int w, int h) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) std::memcpy(&pixels[y * w], bytes + static_cast<std::size_t>(h - 1 - y) * w * 4, w * 4);
  return pixels;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const CBArray& shown, const std::string& goldenPath, const std::string& name,
                                         const std::function<bool(int, int)>& skip) {
  int w = 0, h = 0, cell = 0;
  std::uint8_t* actual = nullptr;
  if (!shown.GetSize(&w, &h, &cell) || cell != 4 || !shown.GetDataOut(&actual))
    return ::testing::AssertionFailure() << "the shown image is no 4-byte image";
  if (const char* update = std::getenv("KELVO_UPDATE_GOLDEN"); update && *update == '1' && !shown.Save(goldenPath.c_str()))
    return ::testing::AssertionFailure() << "could not write " << goldenPath;
  CBArray golden;
  int gw = 0, gh = 0, gc = 0;
  std::uint8_t* expected = nullptr;
  if (!golden.Load(goldenPath.c_str()) || !golden.GetSize(&gw, &gh, &gc) || !golden.GetDataOut(&expected))
    return ::testing::AssertionFailure() << "could not read " << goldenPath;
  if (gw != w || gh != h || gc != 4)
    return ::testing::AssertionFailure() << goldenPath << " is " << gw << "x" << gh << ", the image " << w << "x" << h;
  std::vector<std::uint32_t> want = TopDown(expected, w, h), got = TopDown(actual, w, h), diff(want.size());
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * w + x;
      const bool counts = !skip || !skip(x, y);
      const bool differs = counts && want[at] != got[at];
      differing += differs ? 1 : 0;
      diff[at] = differs ? 0x00ff0000u : (got[at] >> 2) & 0x003f3f3fu;
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  const char* out = std::getenv("KELVO_GOLDEN_OUT");
  const std::filesystem::path dir = out && *out ? out : "/tmp/kelvo-golden";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string base = (dir / name).string();
  const bool written = WritePng(base + "-expected.png", want, w, h) && WritePng(base + "-actual.png", got, w, h) &&
                       WritePng(base + "-diff.png", diff, w, h);
  auto failure = ::testing::AssertionFailure() << differing << " pixels differ from " << goldenPath;
  if (written) failure << "; see " << base << "-expected.png, -actual.png and -diff.png";
  return failure;
}
