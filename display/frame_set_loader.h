// The frame set of a data set: the frame images listed in <prefix>TILESET.dat, one array file
// <prefix><frame ID>.til each, in a CBArraySet keyed by frame ID.
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "framework/number_reader.h"

class CBArraySet;

// On success *frameSet receives the new set; a failed load hands out nothing. prefix may be
// nullptr ("VM" and "VMA" name the view-map sets). 1/0.
int LoadCreateFS(CBArraySet** frameSet, const char* dir, const char* prefix);
int LoadCreateFSByDataID(CBArraySet** frameSet, int dataSet, const char* prefix);
// Loads <dir>\<prefix><id>.til and appends it to the set under id. A file whose image is
// not of the set's size is refused. 1/0.
int LoadFrameByID(CBArraySet* frameSet, std::uint16_t id, const char* dir, const char* prefix);

// One line of TILESET.dat without its line break; 0 at the end of the file.
int ReadTileSetLine(std::FILE* file, std::string* line);
// The first blank-separated word of a line, and the position behind it.
std::string FirstWord(const std::string& line, std::size_t* after);
// The numbers a TS: or FS: line holds, into each of out in turn; false when one is missing.
bool ReadHeadNumbers(const char* head, std::initializer_list<FileNumber*> out);

// The frame-set part of an open TILESET.dat (the file is rewound after it). A failure prints
// what went wrong; *failedLine (when given) gets the line of the frame that failed, or 0.
int ReadFrameSetPart(std::FILE* file, CBArraySet** frameSet, const char* dir, const char* prefix,
                     int* failedLine = nullptr);
