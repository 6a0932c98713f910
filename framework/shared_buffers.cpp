/*
 * Owns the fixed text buffers that the whole process shares, and the single error line. The work
 * buffers are handed out as bare pointers, so their users must respect the sizes and expect any
 * later user to overwrite the contents. The error line is written only through its setter, which
 * formats and cuts it.
 */
#include "framework/shared_buffers.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

char tokenBuffer[kTokenBufferSize];
char scratchBuffer[kScratchBufferSize];
char messageBuffer[kMessageBufferSize];
char lastErrorText[kLastErrorTextSize];

}  // namespace

char* GetTokenBuffer() { return tokenBuffer; }
char* GetScratchBuffer() { return scratchBuffer; }
char* GetMessageBuffer() { return messageBuffer; }

void SetLastErrorText(const char* format, ...) {
  if (!format) {
    // A nullptr format clears the line.
    lastErrorText[0] = '\0';
    return;
  }
  // Through a copy: the values may include the text being replaced.
  char line[kLastErrorTextSize];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 511 characters and still ends in a zero.
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  std::memcpy(lastErrorText, line, sizeof line);
}

const char* GetLastErrorText() { return lastErrorText; }

void ResetSharedBuffers() {
  std::memset(tokenBuffer, 0, sizeof tokenBuffer);
  std::memset(scratchBuffer, 0, sizeof scratchBuffer);
  std::memset(messageBuffer, 0, sizeof messageBuffer);
  std::memset(lastErrorText, 0, sizeof lastErrorText);
}
