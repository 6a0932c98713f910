/*
 * Formats each line once into the shared message buffer, then sends it to whichever of the display
 * and the file is set.
 */
#include "framework/dual_output.h"

#include <cstdarg>

#include "framework/file_utils.h"
#include "framework/shared_buffers.h"
#include "framework/text_display.h"

int CDualOutput::OpenFile(const char* path) {
  file.reset(OpenFileChecked(path, "wb"));
  return file ? 1 : 0;
}

int CDualOutput::CloseFile() { return CloseWrittenFile(file) ? 1 : 0; }

int CDualOutput::Print(const char* format, ...) {
  if (!format) return 0;
  // The text is cut to the message buffer, and an argument must not point into that buffer, as it
  // is overwritten while being read.
  char* text = GetMessageBuffer();
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, kMessageBufferSize, format, args);
  va_end(args);
  int result = 1;
  if (display) result = display->Print(text, 1, 0);
  if (file) {
    std::fputs(text, file.get());
    std::fputc('\n', file.get());
  }
  return result;
}

void CDualOutput::NewLine() {
  DisplayNewLine();
  FileNewLine();
}

void CDualOutput::DisplayNewLine() {
  if (display) display->NewLine();
}

void CDualOutput::FileNewLine() {
  if (file) std::fputc('\n', file.get());
}
