// The error lines of files that are there but do not read or load.
#include "framework/file_errors.h"

#include <cerrno>
#include <cstdio>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/number_reader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"

std::string ShownPath(const char* path) { return plat::ResolvePath(path ? path : ""); }

// Reads the platform's last error, so it must be asked right after the failed open, before another
// call can replace the code.
int OpenFailedAsMissing() {
  const int code = plat::GetLastError();
  // ENOTDIR counts as missing because a part of the path is not a directory, so no file can be
  // there.
  return code == ENOENT || code == ENOTDIR;
}

std::string OpenFailureReason() {
  const int code = plat::GetLastError();
  char why[128];
  if (code == EFBIG) {
    // The shift by 20 turns bytes into whole megabytes.
    std::snprintf(why, sizeof why, "Larger than %d MB", static_cast<int>(plat::kMaxReadFileSize >> 20));
  } else if (!plat::FormatErrorText(code, why, sizeof why)) {
    std::snprintf(why, sizeof why, "Unknown error");
  }
  return why;
}

// Gives 1 when an error was printed and 0, silently, when the file is simply missing, so the
// caller can treat absence as normal.
int ReportUnreadableFile(const char* routine, const char* path) {
  if (OpenFailedAsMissing()) return 0;
  PrintMessage("ERROR (%s): Could not read %s: %s", routine, ShownPath(path).c_str(), OpenFailureReason().c_str());
  return 1;
}

void ReportUnopenedFile(const char* routine, const char* path) {
  // A missing file gets only the debug line, which shows when debug output is on.
  if (!ReportUnreadableFile(routine, path))
    DebugMessage("WARNING (%s): Could not open file: %s", routine, ShownPath(path).c_str());
}

void ReportFileNotLoaded(const char* routine, const char* path, int line) {
  // A line of 0 or less means that no line is known, and the message leaves it out.
  if (line > 0)
    PrintMessage("ERROR (%s): Could not load %s, line %d", routine, ShownPath(path).c_str(), line);
  else
    PrintMessage("ERROR (%s): Could not load %s", routine, ShownPath(path).c_str());
}

void ReportBadLine(const char* routine, const char* path, int line, const char* what) {
  PrintMessage("ERROR (%s): %s, line %d: %s", routine, ShownPath(path).c_str(), line, what ? what : "");
}

void ReportUnknownKeyword(const char* routine, const char* path, int line, const char* keyword) {
  PrintMessage("WARNING (%s): %s, line %d: Unknown keyword %s", routine, ShownPath(path).c_str(), line,
               keyword ? keyword : "");
}

// An empty file counts as blank, and so does one holding only spaces, tabs and line ends. The scan
// starts at the beginning wherever the caller stood.
int IsBlankFile(std::FILE* file) {
  if (!file) return 0;
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_SET) != 0) return 0;
  // An int, so that EOF stays distinct from a byte of 255.
  int c;
  while ((c = std::getc(file)) != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
  }
  // Puts the caller's position back and clears the end-of-file mark, so reading can go on as
  // before.
  std::fseek(file, here, SEEK_SET);
  return c == EOF;
}

void ReportNumberOutside(const char* routine, const char* path, int line, const char* keyword, const FileNumber& n,
                         std::int64_t lo, std::int64_t hi) {
  char number[32];
  FormatFileNumber(n, number, sizeof number);
  // Without a path the number has no file or line to name, so only the keyword, the number and its
  // range are printed.
  if (!path) {
    PrintMessage("ERROR (%s): %s %s refused: outside %lld to %lld", routine, keyword ? keyword : "", number,
                 static_cast<long long>(lo), static_cast<long long>(hi));
    return;
  }
  PrintMessage("ERROR (%s): %s, line %d: %s %s refused: outside %lld to %lld", routine, ShownPath(path).c_str(), line,
               keyword ? keyword : "", number, static_cast<long long>(lo), static_cast<long long>(hi));
}
