// The read loop shared by the zoom-map definition files: a "DEFS:" line makes the table,
// "E:" starts an entry, and each other keyword fills the table or the entry read last. A
// keyword that comes before what it fills is reported and its line skipped.
#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"

enum class DefsNeeds { kNothing, kTable, kEntry };

template <typename Reader>
struct DefsRule {
  const char* word;
  DefsNeeds needs;
  // 1 to read on; 0 ends the read (the handler has printed why).
  int (*apply)(Reader& reader, CLineCursor& values);
};

// Reader: `table` (nullptr until "DEFS:"), `entry` (the entry keywords fill; nullptr before
// the first "E:"). routine names the ERROR lines. 1 at the end of the file; 0 when the file is
// missing (a debug line) or a rule ended the read.
template <typename Reader, std::size_t N>
int ReadDefsFile(const char* path, const DefsRule<Reader> (&rules)[N], Reader& reader, const char* routine) {
  CTextReader file;
  if (!path || !file.Open(path)) {
    DebugText("WARNING: Could not open file: %s", path ? path : "");
    return 0;
  }
  while (const char* token = file.NextToken()) {
    const DefsRule<Reader>* rule = FindKeywordRule(token, rules);
    if (!rule) {
      file.SkipLine();
      continue;
    }
    CLineCursor values(file.ReadLine());
    file.SkipLine();
    if (rule->needs == DefsNeeds::kTable && !reader.table) {
      PrintMessage("ERROR (%s): Main object has not been defined", routine);
      continue;
    }
    if (rule->needs == DefsNeeds::kEntry && !reader.entry) {
      PrintMessage("ERROR (%s): Entry object has not been defined", routine);
      continue;
    }
    if (!rule->apply(reader, values)) return 0;
  }
  return 1;
}

// A number into a field of the entry, cut to the field's width; a missing number leaves it.
template <auto Field, typename Reader>
int EntryNumber(Reader& reader, CLineCursor& values) {
  using FieldType = std::remove_reference_t<decltype((*reader.entry).*Field)>;
  FileNumber n;
  if (values.Number(&n)) (*reader.entry).*Field = static_cast<FieldType>(n.bits);
  return 1;
}

// The same into a field of the table.
template <auto Field, typename Reader>
int TableNumber(Reader& reader, CLineCursor& values) {
  using FieldType = std::remove_reference_t<decltype((*reader.table).*Field)>;
  FileNumber n;
  if (values.Number(&n)) (*reader.table).*Field = static_cast<FieldType>(n.bits);
  return 1;
}
