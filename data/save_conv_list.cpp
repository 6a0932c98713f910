/*
 * Picks out of a conversion file the one block of commands written for a given save version. A
 * DEF: line whose from-version matches opens the list, and the known command lines after it are
 * appended in order. The next DEF: line ends the search, so a second block for the same version is
 * not reached.
 */
#include "data/save_conv_list.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"

namespace {

struct CommandWord {
  const char* word;
  std::uint8_t code;
};
constexpr CommandWord kCommandWords[] = {
    {"TYPE", kSaveConvType},
    {"VERLSIZE", kSaveConvVerLSize},
    {"INSERT", kSaveConvInsert},
};

std::uint8_t CommandCode(const char* word) {
  for (const CommandWord& command : kCommandWords)
    if (std::strcmp(command.word, word) == 0) return command.code;
  return 0;
}

CSaveConvList* Failed() {
  PrintMessage("ERROR (LoadSaveConvList): Failed");
  return nullptr;
}

}  // namespace

CSaveConvList* LoadSaveConvList(const char* saveVersion, int dataSet) {
  const std::string path = DataSetDir(dataSet) + "\\saveconv.dat";
  return LoadSaveConvListFile(path.c_str(), saveVersion);
}

CSaveConvList* LoadSaveConvListFile(const char* path, const char* saveVersion) {
  CTextReader reader;
  if (!path || !saveVersion || !reader.Open(path)) return nullptr;
  CSaveConvListPtr list;
  while (const char* token = reader.NextToken()) {
    const std::string keyword = token;
    const char* rest = reader.ReadLine();
    CLineCursor values(rest ? rest : "");
    reader.SkipLine();
    if (keyword == "DEF:") {
      // The block that matched ends here.
      if (list) break;
      FileNumber count;
      std::string from, to;
      // Checked before the versions are compared, so a malformed DEF: line fails the load even
      // when it belongs to another version.
      if (!values.Number(&count) || (from = values.Word()).empty() || (to = values.Word()).empty()) return Failed();
      if (from != saveVersion) continue;
      if (count.U16() == 0) return nullptr;  // nothing to convert
      list.reset(new (std::nothrow) CSaveConvList);
      if (!list) return Failed();
      list->capacity = count.U16();
      list->fromVersion = from;
      list->toVersion = to;
      continue;
    }
    const std::uint8_t code = CommandCode(keyword.c_str());
    // Commands of a block for another version land here with no list yet and are passed over, as
    // are unknown words.
    if (!list || code == 0) continue;
    // The DEF: count is an upper limit: with a count of 2 a third command fails the load, while a
    // single one is accepted.
    if (list->commands.size() >= list->capacity) return Failed();
    CSaveConvCommand command;
    command.code = code;
    command.text = values.Rest();
    list->commands.push_back(std::move(command));
  }
  return list.release();
}

void FreeSaveConvList(CSaveConvList* list) { delete list; }
