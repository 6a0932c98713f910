// Error lines for files that are there but cannot be read or do not load. Each names the file
// as a player would type it on this system.
#pragma once
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "framework/number_reader.h"

// The path with "/" separators and each name as found on disk.
std::string ShownPath(const char* path);

// After a failed OpenFileChecked: 1 when nothing is at the path (a file that is simply missing).
int OpenFailedAsMissing();

// After a failed OpenFileChecked: why, as a short text ("Not a regular file", "Larger than
// 64 MB", the system's text).
std::string OpenFailureReason();

// After a failed OpenFileChecked of path: prints "ERROR (routine): Could not read <path>: <why>"
// unless the file is simply missing, which each caller handles in its own words. 1 when it
// printed.
int ReportUnreadableFile(const char* routine, const char* path);

// The same for a file that may be missing: a missing one gets only the debug line
// "WARNING (routine): Could not open file: <path>".
void ReportUnopenedFile(const char* routine, const char* path);

// "ERROR (routine): <path>, line <n>: <what>": a bad line that the loader skips or cuts.
void ReportBadLine(const char* routine, const char* path, int line, const char* what);

// "ERROR (routine): Could not load <path>, line <n>" (without the line part for line 0): the
// one line a loader that gives up on a file prints after what went wrong.
void ReportFileNotLoaded(const char* routine, const char* path, int line);

// "WARNING (routine): <path>, line <n>: Unknown keyword <word>": a line a loader skips.
void ReportUnknownKeyword(const char* routine, const char* path, int line, const char* keyword);

// 1 when the open file holds nothing but blanks and line breaks; its position is kept.
int IsBlankFile(std::FILE* file);

// "ERROR (routine): <path>, line <n>: <keyword> <number> refused: outside <lo> to <hi>": a
// number too large for its field, which keeps the value it had. Without a path only the
// routine and the keyword are named.
void ReportNumberOutside(const char* routine, const char* path, int line, const char* keyword, const FileNumber& n,
                         std::int64_t lo, std::int64_t hi);

// Where a loader reads: what the line of a number it refuses names.
struct FileSpot {
  const char* routine = "";
  const char* path = nullptr;
  int line = 0;
  const char* keyword = nullptr;
};

// The number into *field when it fits the field's type; else the refusal line and false, and
// the field keeps its value.
template <typename T>
bool TakeFileNumber(const FileSpot& at, const FileNumber& n, T* field) {
  if (FitsField<T>(n)) {
    *field = static_cast<T>(n.bits);
    return true;
  }
  ReportNumberOutside(at.routine, at.path, at.line, at.keyword, n, std::numeric_limits<T>::min(),
                      std::numeric_limits<T>::max());
  return false;
}
