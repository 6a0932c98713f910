// Clipboard, message box, error texts, local time and the scaled bitmap blit.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/shared_buffers.h"
#include "framework/shell.h"
#include "framework/shell_state.h"
#include "platform/drawing.h"
#include "platform/system.h"

namespace {
// Characters without the closing zero, for which the allocation adds one.
constexpr int kClipboardMax = 1023;
}  // namespace

// Once text itself is given, *text is nullptr and *length 0 on every failure, so the caller has
// something to free only after a 1.
int AGetClipboardText(char** text, int* length) {
  if (!text) return 0;
  *text = nullptr;
  if (length) *length = 0;
  std::string clip;
  if (!plat::GetClipboardText(&clip) || clip.empty()) return 0;
  int n = static_cast<int>(std::strlen(clip.c_str()));  // stop at an embedded zero
  // The string can be non-empty and still begin with a zero byte; that counts as no text.
  if (n == 0) return 0;
  if (n > kClipboardMax) n = kClipboardMax;
  char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
  if (!copy) return 0;
  std::memcpy(copy, clip.data(), static_cast<size_t>(n));
  copy[n] = '\0';
  *text = copy;
  if (length) *length = n;
  return 1;
}

void AMessageBox(const char* text) { plat::MessageBox(text ? text : "", kMessageBoxCaption); }

void AFormatLastError(char* buffer, int size) {
  if (!buffer || size <= 0) return;
  // The fixed text stands in when the lookup fails, so the caller's buffer gets a message either
  // way.
  if (!plat::FormatErrorText(plat::GetLastError(), buffer, size))
    std::snprintf(buffer, static_cast<size_t>(size), "(Error message lookup failed)");
}

void AFormatTime(char* buffer, int size) {
  if (!buffer || size <= 0) return;
  plat::LocalTime t = plat::GetLocalTime();
  std::snprintf(buffer, static_cast<size_t>(size), "H:%d M:%d S:%d MS:%d", t.hour, t.minute, t.second,
                t.millisecond);
}

int ALocalTimeSeed() {
  plat::LocalTime t = plat::GetLocalTime();
  // At 12 seconds and 500 milliseconds this gives 6000.
  return t.second * t.millisecond;
}

// Draws the whole source image with its corner at x, y; the scales are whole factors per axis, so
// 320 by 200 with scales 2 and 3 covers 640 by 600. Failures leave their reason in the shared
// error line.
int DisplayScaledBitmap(const void* pixels, int width, int height, int x, int y, int scaleX, int scaleY) {
  if (!pixels) return 0;
  plat::WindowHandle main = Shell().mainWindow;
  plat::DcHandle dc = plat::GetDC(main);
  if (!dc) {
    SetLastErrorText("ERROR (DisplayScaledBitmap): Failed to get DC from given Window handle");
    return 0;
  }
  int result = plat::StretchBits(dc, x, y, width * scaleX, height * scaleY, 0, 0, width, height, pixels,
                                 width, height);
  // Released before the result is looked at, so the failure path gives the device context back
  // too.
  plat::ReleaseDC(main, dc);
  if (result == plat::kGdiError) {
    SetLastErrorText("ERROR (DisplayScaledBitmap): Failed to draw bitmap");
    return 0;
  }
  return 1;
}
