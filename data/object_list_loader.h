// The object sections of a map file: creatures (C), locations (L), vehicles (V) and items
// (I), each "%cLIST:" capacity, records, "END". A record's position in its list is its ID.
#pragma once

class CVPList;

// That kind's section of the file at path into a new list, made as the kind's typed view
// (CVPListOf<CGCreature>, <CGLocation>, <CGVehicle>, <CGItem>), its records not yet bound
// to their definitions. 1/0; on 0 nothing is handed out. *damaged (when given) is 1 when the
// file is there but unreadable, or its section does not load or is cut before its "END" (the
// loader printed which line); a missing file or section leaves it 0.
int LoadObjectList(CVPList** out, char kind, const char* path, int* damaged = nullptr);
// The same on "DATA%d\map%d.dat", "DATA%d\%s.dat", "save\Default%d\map%d.dat" and
// "save\Buffer%d\map%d.dat".
int LoadObjectListDataMap(CVPList** out, char kind, int dataSet, int mapId, int* damaged = nullptr);
int LoadObjectListDataNamed(CVPList** out, char kind, int dataSet, const char* name, int* damaged = nullptr);
int LoadObjectListSaveMap(CVPList** out, char kind, int dataSet, int mapId, int* damaged = nullptr);
int LoadObjectListBufferMap(CVPList** out, char kind, int buffer, int mapId, int* damaged = nullptr);

// A new empty list of that kind, made as its typed view; nullptr out of memory.
CVPList* NewObjectList(char kind, int capacity);
// Frees a list of that kind with its records (nullptr does nothing).
void FreeObjectList(CVPList* list, char kind);
