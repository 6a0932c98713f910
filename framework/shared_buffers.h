// The program's shared work buffers. A text handed out from one is valid until its next use.
#pragma once
#include <cstddef>

constexpr int kTokenBufferSize = 512;
constexpr int kScratchBufferSize = 4096;
constexpr int kMessageBufferSize = 516;
constexpr int kLastErrorTextSize = 512;
constexpr int kInputBufferSize = 512;

char* GetTokenBuffer();    // the keyword of the text reader
char* GetScratchBuffer();  // line and word reads, path building, compares, block copies
char* GetMessageBuffer();  // formatted console and debug output

// The one line the lowest-level routines leave for their caller to print (they print
// nothing themselves). Replaces what was there; cut to the buffer.
void SetLastErrorText(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* GetLastErrorText();

// Empties every shared buffer (tests).
void ResetSharedBuffers();
