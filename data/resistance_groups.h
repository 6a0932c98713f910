// resistance.dat: resistance groups, each a CDataBuffer of CGResistEntry kept in a CVPList
// at position = group ID; the look-up and the resistance roll.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CDataBuffer;

// Most entries one group may announce.
constexpr int kMaxResistGroupSize = 1024;

struct CGResistEntry {
  std::uint16_t type = 0;  // 0: an unused entry
  std::uint8_t chance = 0;  // percent
};

using CResistanceList = CVPListOf<CDataBuffer>;  // each buffer holds CGResistEntry records

CResistanceList* LoadResistanceList(const char* path);
// "DATA<dataSet>\resistance.dat".
CResistanceList* LoadResistanceListFile(int dataSet);
// Deletes the groups and the list; nullptr does nothing.
void FreeResistanceList(CResistanceList* list);
// Prints the group's entries as "type: chance", separated by ", ", and ends the line; 0 for
// group 0 or an empty position.
int DisplayResistGroup(const CResistanceList* list, int group);
// nullptr also for group or type 0.
CGResistEntry* FindResistEntry(const CResistanceList* list, int group, int type);
// 1 when the chance is 100, else a percent roll against it; 0 for no entry.
int CheckResist(const CGResistEntry* entry);
