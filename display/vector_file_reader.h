// The read loop of the first-person view's data files (vector frames, vector tiles): one table
// of keyword rules, each keyword's values from the rest of its own line (or, for a rule that
// asks, from the file itself), and a fault ends the read with the file's two lines.
#pragma once
#include <cstddef>
#include <string>

#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "platform/paths.h"

template <typename State>
struct VectorFileRule {
  const char* word;
  // 1 to read on; 0 fails the read (the handler has printed anything more to say).
  int (*apply)(State& state, CLineCursor& values);
  bool rawValues = false;  // the values are read from state.file, over as many lines as they take
};

// Reads "dir\fileName" into state (state.file is the reader while it runs). 1 at the end of
// the file; 0 for a missing file (silently), a refused name, a file that cannot be read, or a
// rule that failed: then "ERROR (routine): Failed" and the file and line are printed.
template <typename State, std::size_t N>
int ReadVectorFile(const char* routine, const char* dir, const char* fileName, const VectorFileRule<State> (&rules)[N],
                   State& state) {
  std::string path;
  if (!dir || !fileName) return 0;
  if (!plat::JoinContainedPath(dir, fileName, &path)) {
    PrintMessage("ERROR (%s): Invalid file name: %s", routine, fileName);
    return 0;
  }
  CTextReader file;
  if (!file.Open(path.c_str())) {
    ReportUnreadableFile(routine, path.c_str());
    return 0;
  }
  state.file = &file;
  while (const char* token = file.NextToken()) {
    const VectorFileRule<State>* rule = FindKeywordRule(token, rules);
    if (!rule) {
      file.SkipLine();
      continue;
    }
    CLineCursor values(rule->rawValues ? nullptr : file.ReadLine());
    const int ok = rule->apply(state, values);
    file.SkipLine();
    if (!ok) {
      PrintMessage("ERROR (%s): Failed", routine);
      ReportFileNotLoaded(routine, file.GetPath(), file.GetLine());
      state.file = nullptr;
      return 0;
    }
  }
  state.file = nullptr;
  return 1;
}
