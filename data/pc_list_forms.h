// The list lines of the character files: morale ("MORALE:" total, count and the categories),
// point-counter modifiers ("POINTCM:" entries of MT, GR, PTS and UM pairs) and resistances
// ("RESIST:" entries of a kind word and pairs, "REF" linking an entry to a pool). Readers
// start behind the keyword; writers write the whole line.
#pragma once
#include <cstdio>

#include "framework/file_errors.h"

class CGPC;
class CPCResList;
class CPointCounterModList;

// Largest morale category count a file may give (16-bit, like every count of these files).
constexpr int kMaxMoraleCategories = 65535;

// The PC's total and categories (the categories replaced). 1/0. A number that does not fit its
// field is refused with the line of at, and the field keeps its value.
int LoadPCMoraleOpenFile(std::FILE* file, CGPC* pc, const FileSpot& at = {});
int SavePCMoraleOpenFile(std::FILE* file, const CGPC* pc, const char* tag);
// A new list in *list (what it held is deleted), or 0 with the reason printed.
int LoadPCMListOpenFile(std::FILE* file, CPointCounterModList** list, const FileSpot& at = {});
int SavePCMListOpenFile(std::FILE* file, const CPointCounterModList* list, const char* tag);
int LoadPCResListOpenFile(std::FILE* file, CPCResList** list, const FileSpot& at = {});
int SavePCResListOpenFile(std::FILE* file, const CPCResList* list, const char* tag);
