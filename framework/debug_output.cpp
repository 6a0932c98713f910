#include "framework/debug_output.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "framework/console.h"
#include "framework/shared_buffers.h"
#include "framework/text_display.h"

namespace {

constexpr char kDebugPrefix[] = "DBG: ";
bool debugOn = false;

// The current display's Print of text; 1 also without a display, as debug output is optional.
int PrintOnDisplay(const char* text, int newline) {
  CTextDisplay* display = GetTextDisplay();
  if (!display) return 1;
  display->Print(text, newline, 0);
  return 1;
}

int FormatIntoMessageBuffer(const char* format, va_list args, int newline) {
  if (!format) return 1;
  char* buffer = GetMessageBuffer();
  std::vsnprintf(buffer, kMessageBufferSize, format, args);
  return PrintOnDisplay(buffer, newline);
}

}  // namespace

int ToggleDebugOutput() {
  debugOn = !debugOn;
  return debugOn ? 1 : 0;
}

int IsDebugOutputOn() { return debugOn ? 1 : 0; }

void ResetDebugOutput() { debugOn = false; }

int DebugMessage(const char* format, ...) {
  if (!debugOn || !format) return 1;
  // Formatted apart first: the values may point into the message buffer.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // "DBG: " and 511 characters are one more than the message buffer holds; the last is cut.
  char* buffer = GetMessageBuffer();
  const std::size_t prefix = sizeof kDebugPrefix - 1;
  std::memcpy(buffer, kDebugPrefix, prefix);
  const std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(kMessageBufferSize) - prefix - 1);
  std::memcpy(buffer + prefix, text, length);
  buffer[prefix + length] = '\0';
  return PrintOnDisplay(buffer, 1);
}

int DebugText(const char* format, ...) {
  if (!debugOn) return 1;
  va_list args;
  va_start(args, format);
  const int result = FormatIntoMessageBuffer(format, args, 1);
  va_end(args);
  return result;
}

int DebugTextNoLF(const char* format, ...) {
  if (!debugOn) return 1;
  va_list args;
  va_start(args, format);
  const int result = FormatIntoMessageBuffer(format, args, 0);
  va_end(args);
  return result;
}

int DebugNewLine() {
  if (!debugOn) return 1;
  if (CTextDisplay* display = GetTextDisplay()) display->NewLine();
  return 1;
}
