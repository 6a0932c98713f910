// The enctab%d.dat reader. The file is read twice, line by line: once for its ENCTABLE: line,
// which sizes the table, then from the start for the entries and flags. A line's first word
// decides; the rest of a line no keyword reads is ignored.
#include "rules/enc_table_loader.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "data/keyword_codes.h"
#include "data/tile_words.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "rules/enc_table.h"
#include "rules/word_codes.h"

namespace {

constexpr const char* kLoader = "Random encounter table loader";

struct EncReader {
  CGEncTable* table;
  CGEncEntry* last;  // the entry of the last ENC: line; nullptr when it was not stored
};

int ApplyEnc(EncReader& r, CLineCursor& values) {
  r.last = nullptr;
  FileNumber weight, id;
  std::string kind;
  if (!values.Number(&weight) || (kind = values.Word()).empty() || !values.Number(&id)) {
    PrintMessage("ERROR (%s): Invalid ENC line", kLoader);
    return 1;
  }
  if (!weight.InRange(0, INT32_MAX) || !r.table->WeightFits(weight.S32())) {
    PrintMessage("ERROR (%s): Invalid weight %d (negative, or a total past 32 bits)", kLoader, weight.Clamped());
    return 1;
  }
  CGEncEntry* entry = r.table->AddEntry(weight.S32());
  if (!entry) {
    PrintMessage("ERROR (%s): Could not add entry", kLoader);
    return 1;
  }
  entry->kind = static_cast<std::uint8_t>(CodeWordBits(kind, ParseObjKind));
  entry->id = id.U16();
  r.last = entry;
  return 1;
}

int ApplyTCap(EncReader& r, CLineCursor& values) {
  const std::string word = values.Word();
  if (r.last && !word.empty()) r.last->terrain = static_cast<std::uint16_t>(CodeWordBits(word, ParseTerrainWord));
  return 1;
}

int ApplyTempDef(EncReader& r, CLineCursor&) {
  if (r.last) r.last->flags |= kEncTempDef;
  return 1;
}

int ApplyFill(EncReader& r, CLineCursor&) {
  r.table->fill = 1;
  return 1;
}

int ApplyAgro(EncReader& r, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) r.table->agro = n.U8();
  return 1;
}

constexpr KeywordRule<EncReader> kEncRules[] = {
    {"ENC:", ApplyEnc}, {"TCAP:", ApplyTCap}, {"TEMPDEF", ApplyTempDef}, {"FILL", ApplyFill}, {"AGRO:", ApplyAgro},
};

// The first ENCTABLE: line's four numbers: capacity, period, chance, maximum. false when the
// file has none or that line lacks a number.
bool ReadHeader(std::FILE* file, FileNumber values[4]) {
  std::string line;
  while (ReadTextLine(file, &line)) {
    CLineCursor cursor(line);
    if (cursor.Word() != "ENCTABLE:") continue;
    for (int i = 0; i < 4; ++i)
      if (!cursor.Number(&values[i])) return false;
    return true;
  }
  return false;
}

}  // namespace

int LoadRandomEncTable(CGEncTable** out, const char* path) {
  if (!out) return 0;
  *out = nullptr;
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) {
    DebugText("WARNING: Could not open file: %s", path ? path : "");
    return 0;
  }
  FileNumber header[4];
  if (!ReadHeader(file.get(), header)) {
    PrintMessage("ERROR (%s): No valid ENCTABLE: line in %s", kLoader, ShownPath(path).c_str());
    return 0;
  }
  if (!header[0].InRange(0, kMaxTableEntries)) {
    PrintMessage("ERROR (%s): Invalid table size %d (0-%d)", kLoader, header[0].Clamped(), kMaxTableEntries);
    return 0;
  }
  std::unique_ptr<CGEncTable> table(new (std::nothrow) CGEncTable);
  if (!table || !table->Init(static_cast<int>(header[0].value))) {
    PrintMessage("ERROR (%s): Could not create table", kLoader);
    return 0;
  }
  table->period = header[1].S32();
  table->chance = header[2].S32();
  table->maxActive = header[3].S32();

  std::rewind(file.get());
  EncReader reader{table.get(), nullptr};
  std::string line;
  while (ReadTextLine(file.get(), &line)) {
    CLineCursor values(line);
    const std::string word = values.Word();
    DispatchKeyword(kEncRules, word.c_str(), reader, values);
  }
  *out = table.release();
  return 1;
}

int LoadRandomEncTableFile(CGEncTable** out, int dataSet, int number) {
  const std::string path = DataSetDir(dataSet) + "\\enctab" + std::to_string(number) + ".dat";
  return LoadRandomEncTable(out, path.c_str());
}
