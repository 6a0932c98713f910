// Writing the object sections of a map file: a file holding only the header line, then one
// section per kind appended after the game-data header.
#pragma once

class CVPList;

// Creates or truncates the file with the line "BRAXOLINDE1997 DATA V1". 1/0.
int CreateOLSaveFile(const char* path);
int CreateOLSaveFileBuffer(int buffer, int mapId);  // "save\Buffer%d\map%d.dat"
// Appends "%cLIST: size", the records at positions 1 .. size and "END". A null list writes
// nothing; locations are never saved (their section stays empty). 1/0.
int SaveObjectList(const char* path, const CVPList* list, char kind);
int SaveObjectListSaveMap(int dataSet, int mapId, const CVPList* list, char kind);
int SaveObjectListBufferMap(int buffer, int mapId, const CVPList* list, char kind);
