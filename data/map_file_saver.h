// A whole map file of the current save or of a group buffer: the header and the creature,
// vehicle and item sections, written beside the old file and renamed over it once every
// section is written, so a failed write leaves the file saved before.
#pragma once

class CGMapData;
class CVPList;

// data: the game-data header; nullptr writes the header line alone (a group buffer's file).
// Each writer prints its own ERROR line; 1/0.
int SaveMapFile(const char* path, const CGMapData* data, const CVPList* creatures, const CVPList* vehicles,
                const CVPList* items);
int SaveMapFileSaveMap(int dataSet, int mapId, const CGMapData* data, const CVPList* creatures,
                       const CVPList* vehicles, const CVPList* items);
int SaveMapFileBufferMap(int buffer, int mapId, const CVPList* creatures, const CVPList* vehicles,
                         const CVPList* items);
