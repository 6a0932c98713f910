/*
 * Loads a table of terrain groups, each with its own capability entries, and looks up the value
 * for a group and capability pair. LoadTerrainGroupInfoFile reads the group count and sizes the
 * table with Init before ReadGroups fills it, in file order. A "T:" line opens a group and the
 * "E:" lines after it belong to that group, so their order matters. A fault deletes the partly
 * filled table.
 */
#include "data/terrain_info.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "data/line_values.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/text_reader.h"

int CGTerrainInfo::Init(int count) {
  if (count < 0) return 0;
  std::unique_ptr<CGTerrainGroup[]> fresh(new (std::nothrow) CGTerrainGroup[count]);
  // A failed allocation returns before the members change, so the earlier table stays intact.
  if (!fresh && count > 0) return 0;
  groups = std::move(fresh);
  groupCount = count;
  return 1;
}

int CGTerrainInfo::GetTerrainGroupValue(int groupId, int capabilityId) const {
  if (groupId < 1000 || capabilityId < 100) return 0;
  for (int g = 0; g < groupCount; ++g) {
    const CGTerrainGroup& group = groups[g];
    // Group ID 0 and capability 0 match everything, and the first match in file order wins. With
    // group 1000 holding 100 -> 5, then group 0 holding 0 -> 9, the pair 1000/100 gives 5, but
    // 1000/101 finds no entry in the first group, goes on and gives 9. A group 0 placed first
    // would hide the later one.
    if (group.groupId != groupId && group.groupId != 0) continue;
    for (int e = 0; e < group.entryCount; ++e) {
      const CGTerrainEntry& entry = group.entries[e];
      if (entry.capability == capabilityId || entry.capability == 0) return entry.value;
    }
  }
  return 0;
}

namespace {

// 1 at the end of the file, 0 for a fault (after its message, if it has one).
int ReadGroups(CTextReader& reader, CGTerrainInfo* info) {
  int groupsMade = 0;
  CGTerrainGroup* group = nullptr;
  int entriesMade = 0;
  while (const char* token = reader.NextToken()) {
    const bool isGroup = std::strcmp(token, "T:") == 0;
    if (!isGroup && std::strcmp(token, "E:") != 0) {
      reader.SkipLine();
      continue;
    }
    long values[2] = {0, 0};
    const char* line = reader.ReadLine();
    const int n = line ? ScanLineValues(line, values, 2) : 0;
    // Both line kinds need at least one number; without it the load ends with no message of its
    // own here.
    if (n < 1) return 0;
    if (isGroup) {
      if (groupsMade >= info->groupCount) {
        PrintMessage("ERROR (LoadTerrainGroupInfo): Could not add terrain group capability (array overrun)");
        return 0;
      }
      // "T: 1000" without a count makes a group of no entries, so an "E:" line right after it is
      // refused as an overrun.
      const long count = n > 1 ? values[1] : 0;
      if (count < 0 || count > kMaxTerrainGroupEntries) {
        PrintMessage("ERROR (LoadTerrainGroupInfo): Invalid entry count %ld", count);
        return 0;
      }
      group = &info->groups[groupsMade++];
      group->groupId = static_cast<std::uint16_t>(values[0]);
      group->entries.reset(new (std::nothrow) CGTerrainEntry[count]);
      if (!group->entries && count > 0) return 0;
      group->entryCount = static_cast<std::int32_t>(count);
      // Entries are counted per group, so each "T:" line starts again at slot 0.
      entriesMade = 0;
    } else {
      if (!group) {
        PrintMessage("ERROR (LoadTerrainGroupInfo): Capability object has not been defined");
        return 0;
      }
      if (entriesMade >= group->entryCount) {
        PrintMessage("ERROR (LoadTerrainGroupInfo): Could not add terrain group entry (array overrun)");
        return 0;
      }
      CGTerrainEntry& entry = group->entries[entriesMade++];
      entry.capability = static_cast<std::uint16_t>(values[0]);
      // "E: 100 40" stores 40, while "E: 100" without a value stores 255.
      entry.value = n > 1 ? static_cast<std::uint8_t>(values[1]) : 255;
    }
    reader.SkipLine();
  }
  return 1;
}

}  // namespace

CGTerrainInfo* LoadTerrainGroupInfoFile(const char* path) {
  CTextReader reader;
  if (!reader.Open(path)) {
    ReportUnopenedFile("LoadTerrainGroupInfo", path);
    return nullptr;
  }
  long count = 0;
  const char* line = reader.SeekList() ? reader.ReadLine() : nullptr;
  if (!line || ScanLineValues(line, &count, 1) < 1) {
    PrintMessage("ERROR (LoadTerrainGroupInfo): No LIST: group count");
    ReportFileNotLoaded("LoadTerrainGroupInfo", path, 0);
    return nullptr;
  }
  // Checked while still a long, before the cast to int and the allocation that depend on it.
  if (count < 0 || count > kMaxTerrainGroups) {
    PrintMessage("ERROR (LoadTerrainGroupInfo): Invalid group count %ld", count);
    ReportFileNotLoaded("LoadTerrainGroupInfo", path, 0);
    return nullptr;
  }
  auto* info = new (std::nothrow) CGTerrainInfo;
  if (!info || !info->Init(static_cast<int>(count))) {
    delete info;
    return nullptr;
  }
  reader.SkipLine();
  if (!ReadGroups(reader, info)) {
    ReportFileNotLoaded("LoadTerrainGroupInfo", reader.GetPath(), reader.GetLine());
    delete info;
    return nullptr;
  }
  return info;
}

CGTerrainInfo* LoadTerrainGroupInfo(int dataSet) {
  return LoadTerrainGroupInfoFile(DataSetFile(dataSet, "TerrainInfo.dat").c_str());
}
