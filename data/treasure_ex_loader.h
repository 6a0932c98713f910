// The text form of one treasure (Ex) table: a line "label: size [type]", its entry lines
// ("E:" chance item count sides base, "S:" chance table count sides base, "A:" item base)
// and "END". A CONTAINER item of a map's object list carries its table in this form.
#pragma once
#include <cstdio>

#include "framework/typed_lists.h"

class CGTreasureTableEx;
class CLineCursor;
class CTextReader;

// The one parser of both forms, from the reader's next line up to "END" (or the end of the
// file): entry lines go into table, the last table started. With list, "TABLE:" ID size
// [type] starts a table stored at position ID (the list grows to hold it, IDs 1 .. 65535);
// without, "TABLE:" is refused. 1, or 0 with the reason printed (tables already stored stay
// in the list: the caller frees them).
int ParseTreasureEx(CTextReader* reader, CVPListOf<CGTreasureTableEx>* list, CGTreasureTableEx* table);

// The table whose label line has just been read (header holds the rest of that line: the
// size, then the type word); the entry lines follow in reader up to "END". nullptr with the
// reason printed.
CGTreasureTableEx* LoadTreasureExTable(CTextReader* reader, CLineCursor& header);
// label nullptr writes "TABLE". 1/0.
int SaveTreasureExTable(std::FILE* file, const CGTreasureTableEx* table, const char* label);
