/*
 * Builds the terrain group list: each "TG:" line gives a group ID and a buffer of its non-zero
 * values, and other lines are skipped. LoadTerrainDefs makes the list first, then lets
 * ReadGroupValues build each buffer and hands it to the list. A "TG:" line that yields no group
 * ends the whole load, and the groups read so far are freed.
 */
#include "data/terrain_defs_loader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "framework/console.h"
#include "framework/data_buffer.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "framework/vpi_list.h"

namespace {

// The list reader refuses a "LIST:" size out of range silently: say why here.
void ReportListSize(std::FILE* file) {
  long long size = 0;
  // The failed list read has moved the file position, so the label is searched again from the top.
  std::rewind(file);
  if (FindLabel(file, "LIST:") && std::fscanf(file, "%lld", &size) == 1 &&
      (size < 0 || size > kMaxFileListSize))
    PrintMessage("ERROR (LoadTerrainDefs): LIST size out of range (0-%d)", kMaxFileListSize);
}

// The values after the group ID, to the line end; the non-zero ones are kept.
CDataBuffer* ReadGroupValues(CTextReader& reader) {
  std::uint16_t values[kMaxTerrainGroupValues];
  int count = 0;
  while (const char* word = reader.ReadWord()) {
    const std::uint16_t value = LeadingNumber(word).U16();
    // The values "0 5 0 7" are stored as 5, 7 with a count of 2. Once the array is full the loop
    // still reads to the line end, storing nothing more.
    if (value != 0 && count < kMaxTerrainGroupValues) values[count++] = value;
  }
  // No group is made without a non-zero value, and the caller treats that as a fault: "TG: 1000 0"
  // ends the load.
  if (count == 0) return nullptr;
  auto* group = new (std::nothrow) CDataBuffer;
  if (!group) return nullptr;
  void* data = group->Init(count, sizeof(std::uint16_t));
  if (!data) {
    delete group;
    return nullptr;
  }
  std::memcpy(data, values, sizeof(std::uint16_t) * count);
  return group;
}

}  // namespace

CTerrainGroupList* LoadTerrainDefs(const char* path) {
  DebugMessage("Loading terrain definitions");
  CTextReader reader;
  if (!reader.Open(path)) {
    ReportUnopenedFile("LoadTerrainDefs", path);
    return nullptr;
  }
  CTerrainGroupList* list = reader.ReadVPIListOf<CDataBuffer>();
  if (!list) {
    ReportListSize(reader.GetFile());
    ReportFileNotLoaded("LoadTerrainDefs", path, 0);
    return nullptr;
  }
  while (const char* token = reader.NextToken()) {
    if (std::strcmp(token, "TG:") != 0) {
      reader.SkipLine();
      continue;
    }
    std::uint16_t id = 0;
    CDataBuffer* group = reader.ReadUShort(&id) ? ReadGroupValues(reader) : nullptr;
    if (group) {
      // The ring overwrites its oldest slot once the list is full: free what was there.
      int slot = list->next;
      // Fetched before Add, which replaces the pointer, and deleted only after Add succeeds, so
      // the list never keeps a freed group.
      CDataBuffer* old = list->GetAt(slot);
      if (list->Add(static_cast<std::int16_t>(id), group)) {
        delete old;
        continue;
      }
      delete group;
    }
    ReportFileNotLoaded("LoadTerrainDefs", reader.GetPath(), reader.GetLine());
    FreeTerrainDefs(list);
    return nullptr;
  }
  return list;
}

CTerrainGroupList* LoadTerrainDefsDataSet(int dataSet) {
  return LoadTerrainDefs(DataSetFile(dataSet, "Terrain.dat").c_str());
}

void FreeTerrainDefs(CTerrainGroupList* list) {
  if (!list) return;
  // Goes by slot and not by ID, so groups sharing an ID are all freed.
  for (int slot = 0; slot < list->GetCount(); ++slot) delete list->GetAt(slot);
  delete list;
}
