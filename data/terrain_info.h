// TerrainInfo.dat: groups of terrain types with a value per movement capability, and the
// look-up with its wildcards.
#pragma once
#include <cstdint>
#include <memory>

// Most groups, and entries of one group, a file may announce.
constexpr int kMaxTerrainGroups = 4096;
constexpr int kMaxTerrainGroupEntries = 1024;

struct CGTerrainEntry {
  std::uint16_t capability = 0;  // 0 matches any capability
  std::uint8_t value = 255;      // 255 until set
};

struct CGTerrainGroup {
  std::int32_t entryCount = 0;
  std::unique_ptr<CGTerrainEntry[]> entries;
  std::uint16_t groupId = 0;  // 0 matches any group
};

class CGTerrainInfo {
 public:
  // count empty groups; 1/0.
  int Init(int count);
  // 0 for a group ID below 1000 or a capability ID below 100; else the value of the first
  // entry, in the first group that matches, whose capability matches; 0 when none does.
  int GetTerrainGroupValue(int groupId, int capabilityId) const;

  std::int32_t groupCount = 0;
  std::unique_ptr<CGTerrainGroup[]> groups;
};

// "DATA<dataSet>\TerrainInfo.dat"; nullptr for a missing file or a fault in it.
CGTerrainInfo* LoadTerrainGroupInfo(int dataSet);
// The same from a path.
CGTerrainInfo* LoadTerrainGroupInfoFile(const char* path);
