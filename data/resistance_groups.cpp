/*
 * Reads resistance groups from a text file and answers look-ups and rolls against them. Loading
 * goes token by token: a group line makes a buffer and makes it current, and the entry lines after
 * it fill its free records through one shared load state, so a group line has to come before its
 * entries. The first bad line fails the whole load, and everything read so far is released.
 * Afterwards a caller finds an entry by group and type and hands it to the roll, which takes a
 * missing entry as no resistance.
 */
#include "data/resistance_groups.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "framework/console.h"
#include "framework/data_buffer.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/percent_check.h"
#include "framework/text_reader.h"
#include "framework/vp_list.h"

namespace {

CDataBuffer* GroupAt(const CResistanceList* list, int group) { return list ? list->At(group) : nullptr; }

// State the line readers share. group is only borrowed from list, which owns it, and stays null
// until the first RG: line has succeeded.
struct ResistLoad {
  CTextReader reader;
  CResistanceList* list = nullptr;
  CDataBuffer* group = nullptr;
  int groupId = 0;
};

// Takes the first record whose type is 0, so entries keep the file's order. A type that became 0
// in the 16-bit cast would leave its record looking free, which is why both callers test the cast
// value first.
int AddEntry(ResistLoad& load, long type, long chance) {
  auto* entries = static_cast<CGResistEntry*>(load.group->data);
  for (int i = 0; i < load.group->count; ++i) {
    if (entries[i].type != 0) continue;
    entries[i].type = static_cast<std::uint16_t>(type);
    entries[i].chance = static_cast<std::uint8_t>(chance);
    return 1;
  }
  PrintMessage("ERROR (LoadResistanceList): Size %d exceeded for group %d", load.group->count, load.groupId);
  return 0;
}

int ReadGroupLine(ResistLoad& load) {
  const char* line = load.reader.ReadLine();
  if (!line) return 0;
  CLineCursor values(line);
  FileNumber idRead, sizeRead;
  if (!values.Number(&idRead) || !values.Number(&sizeRead)) return 0;
  const long id = idRead.Saturated();
  const long size = sizeRead.Saturated();
  if (id == 0 || size < 1) return 0;
  if (size > kMaxResistGroupSize) {
    PrintMessage("ERROR (LoadResistanceList): Invalid size %ld for group %ld", size, id);
    return 0;
  }
  // A position already taken cannot be given to a second group.
  if (id < 1 || id > load.list->GetCount() || GroupAt(load.list, static_cast<int>(id))) {
    PrintMessage("ERROR (LoadResistanceList): Could not add group %ld to list", id);
    return 0;
  }
  auto* group = new (std::nothrow) CDataBuffer;
  if (!group || !group->Init(static_cast<int>(size), sizeof(CGResistEntry))) {
    delete group;
    return 0;
  }
  // The list holds the buffer from here on, so a later failure frees it through
  // FreeResistanceList.
  load.list->SetAt(static_cast<int>(id), group);
  load.group = group;
  load.groupId = static_cast<int>(id);
  return 1;
}

int ReadEntryLine(ResistLoad& load) {
  const char* line = load.reader.ReadLine();
  if (!load.group || !line) return 0;
  CLineCursor values(line);
  FileNumber type, chance;
  if (!values.Number(&type) || !values.Number(&chance)) return 0;
  // 65536 cast to 16 bits is 0, so it is refused just as a plain 0 is.
  if (static_cast<std::uint16_t>(type.Saturated()) == 0 || !chance.InRange(0, 100)) return 0;
  return AddEntry(load, type.Saturated(), chance.Saturated());
}

// Gives each listed type a chance of 100, which CheckResist passes without a roll: "IMMUNE: 3 5"
// adds 3 and 5, both at 100. A line with no words adds nothing and succeeds.
int ReadImmuneLine(ResistLoad& load) {
  if (!load.group) return 0;
  const char* line = load.reader.ReadLine();
  CLineCursor words(line ? line : "");  // its own copy: the scratch buffer is not kept
  // Every word a whole number of a type other than 0.
  for (std::string word = words.Word(); !word.empty(); word = words.Word()) {
    FileNumber type;
    if (!ParseWholeNumber(word.c_str(), &type) || static_cast<std::uint16_t>(type.Saturated()) == 0) return 0;
    if (!AddEntry(load, type.Saturated(), 100)) return 0;
  }
  return 1;
}

// An unknown keyword is no error: its line is skipped like one already handled.
int ReadGroups(ResistLoad& load) {
  while (const char* token = load.reader.NextToken()) {
    int ok = 1;
    if (std::strcmp(token, "RG:") == 0)
      ok = ReadGroupLine(load);
    else if (std::strcmp(token, "E:") == 0)
      ok = ReadEntryLine(load);
    else if (std::strcmp(token, "IMMUNE:") == 0)
      ok = ReadImmuneLine(load);
    if (!ok) return 0;
    load.reader.SkipLine();
  }
  return 1;
}

}  // namespace

CResistanceList* LoadResistanceList(const char* path) {
  DebugMessage("Loading resistances list");
  ResistLoad load;
  if (!load.reader.Open(path)) {
    ReportUnreadableFile("LoadResistanceList", path);
    return nullptr;
  }
  load.list = load.reader.ReadVPListOf<CDataBuffer>(0);
  if (!load.list) {
    PrintMessage("ERROR (LoadResistanceList): Could not get list");
    ReportFileNotLoaded("LoadResistanceList", path, 0);
    return nullptr;
  }
  if (!ReadGroups(load)) {
    PrintMessage("ERROR (LoadResistanceList): Failed");
    ReportFileNotLoaded("LoadResistanceList", load.reader.GetPath(), load.reader.GetLine());
    FreeResistanceList(load.list);
    return nullptr;
  }
  return load.list;
}

CResistanceList* LoadResistanceListFile(int dataSet) {
  return LoadResistanceList(DataSetFile(dataSet, "resistance.dat").c_str());
}

void FreeResistanceList(CResistanceList* list) {
  if (!list) return;
  // Positions count from 1, and deleting a null one does nothing, so gaps in the IDs need no test.
  for (int pos = 1; pos <= list->GetCount(); ++pos) delete GroupAt(list, pos);
  delete list;
}

int DisplayResistGroup(const CResistanceList* list, int group) {
  const CDataBuffer* buffer = group == 0 ? nullptr : GroupAt(list, group);
  if (!buffer) return 0;
  const auto* entries = static_cast<const CGResistEntry*>(buffer->data);
  std::string text;
  for (int i = 0; i < buffer->count; ++i) {
    if (entries[i].type == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(entries[i].type) + ": " + std::to_string(entries[i].chance);
  }
  PrintMessage("%s", text.c_str());
  return 1;
}

// The first match wins, so a type listed twice in a group answers with its earlier chance.
CGResistEntry* FindResistEntry(const CResistanceList* list, int group, int type) {
  if (group == 0 || type == 0) return nullptr;
  CDataBuffer* buffer = GroupAt(list, group);
  if (!buffer) return nullptr;
  auto* entries = static_cast<CGResistEntry*>(buffer->data);
  for (int i = 0; i < buffer->count; ++i)
    if (entries[i].type == type) return &entries[i];
  return nullptr;
}

int CheckResist(const CGResistEntry* entry) {
  if (!entry) return 0;
  if (entry->chance == 100) return 1;
  return PercentCheck(entry->chance);
}
