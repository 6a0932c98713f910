// Reading the terrain groups that movement capabilities of 1000 and above name: a list
// keyed by group ID whose items are CDataBuffers of 16-bit terrain values (count = values).
#pragma once

#include "framework/typed_lists.h"

class CDataBuffer;

using CTerrainGroupList = CVPIListOf<CDataBuffer>;

// Most terrain values one group keeps; further values of its line are dropped.
constexpr int kMaxTerrainGroupValues = 248;

// The new group list, or nullptr.
CTerrainGroupList* LoadTerrainDefs(const char* path);
// "DATA<dataSet>\Terrain.dat".
CTerrainGroupList* LoadTerrainDefsDataSet(int dataSet);
// Deletes every group, then the list; nullptr does nothing.
void FreeTerrainDefs(CTerrainGroupList* list);
