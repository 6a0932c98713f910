// Services beside windows: clipboard, message box, local time, blocking sleep, error texts.
#pragma once
#include <string>

namespace plat {

// 1 with the clipboard's text; 0 when it holds none.
int GetClipboardText(std::string* out);
void SetClipboardText(const std::string& text);

// Blocks until dismissed on a real display; without one (headless, or no display at all)
// the text goes to standard error and the call returns at once.
void MessageBox(const char* text, const char* caption);

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};
// The real clock; in the headless backend a fixed moment (see headless.h) that moves with the
// virtual clock, so a scripted run sees the same times every time.
LocalTime GetLocalTime();

// Sleeps without serving messages (on the virtual clock in headless: no real time passes).
void SleepBlocking(unsigned ms);

// Our own last-error code beside the errno values: a path names something other than a
// regular file where a file was to be opened.
constexpr int kErrorNotRegularFile = 0x10001;
// The file system cannot swap two entries in one step.
constexpr int kErrorNoExchange = 0x10002;

// The code of the last failed platform call (an errno value, 0 for none), and its text.
int GetLastError();
void SetLastError(int code);
// The system's text for a code into buffer; 0 when there is none.
int FormatErrorText(int code, char* buffer, int size);

}  // namespace plat
