// Clipboard, message box, local time, blocking sleep and the last-error code.
#include "platform/system.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/detail/platform_state.h"

namespace plat {

// Passes each desktop service on to the backend's table of optional functions. The table is looked
// up anew on every call, and both it and the wanted entry may be null. Without them the clipboard
// reads as empty and ignores writes, a message goes to standard error, and time and sleep fall
// back to the system clock and RealSleepMs. The last-error code is a single value in the shared
// platform state, and its text is made without the backend.
int GetClipboardText(std::string* out) {
  const BackendOps* ops = State().ops;
  if (out == nullptr || ops == nullptr || ops->getClipboard == nullptr) return 0;
  std::string text;
  if (!ops->getClipboard(&text) || text.empty()) return 0;
  *out = std::move(text);
  return 1;
}

void SetClipboardText(const std::string& text) {
  const BackendOps* ops = State().ops;
  if (ops != nullptr && ops->setClipboard != nullptr) ops->setClipboard(text);
}

void MessageBox(const char* text, const char* caption) {
  const BackendOps* ops = State().ops;
  if (ops != nullptr && ops->messageBox != nullptr) {
    ops->messageBox(text, caption);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
}

LocalTime GetLocalTime() {
  const BackendOps* ops = State().ops;
  if (ops != nullptr && ops->localTime != nullptr) {
    LocalTime t;
    ops->localTime(&t);
    return t;
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm parts{};
  localtime_r(&now.tv_sec, &parts);
  LocalTime t;
  // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
  t.year = parts.tm_year + 1900;
  t.month = parts.tm_mon + 1;
  t.day = parts.tm_mday;
  t.hour = parts.tm_hour;
  t.minute = parts.tm_min;
  t.second = parts.tm_sec;
  // The division cuts off, so 999999999 ns gives 999 and never 1000.
  t.millisecond = static_cast<int>(now.tv_nsec / 1000000);
  return t;
}

void SleepBlocking(unsigned ms) {
  const BackendOps* ops = State().ops;
  if (ops != nullptr && ops->sleepBlocking != nullptr) {
    ops->sleepBlocking(ms);
  } else {
    RealSleepMs(ms);
  }
}

int GetLastError() { return State().lastError; }

void SetLastError(int code) { State().lastError = code; }

int FormatErrorText(int code, char* buffer, int size) {
  if (code == 0 || buffer == nullptr || size <= 0) return 0;
  // The platform's own codes must be caught before strerror, which knows only errno values. A text
  // too long for the buffer is cut, still terminated, and still returns 1.
  if (code == kErrorNotRegularFile) {
    std::snprintf(buffer, static_cast<std::size_t>(size), "Not a regular file");
    return 1;
  }
  if (code == kErrorNoExchange) {
    std::snprintf(buffer, static_cast<std::size_t>(size), "The file system cannot swap two names in one step");
    return 1;
  }
  std::snprintf(buffer, static_cast<std::size_t>(size), "%s", std::strerror(code));
  return 1;
}

}  // namespace plat
