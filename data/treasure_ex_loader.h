// The text form of one treasure (Ex) table: a line "label: size [type]", its entry lines
// ("E:" chance item count sides base, "S:" chance table count sides base, "A:" item base)
// and "END". A CONTAINER item of a map's object list carries its table in this form.
#pragma once
#include <cstdio>

class CGTreasureTableEx;
class CLineCursor;
class CTextReader;

// The table whose label line has just been read (header holds the rest of that line: the
// size, then the type word); the entry lines follow in reader up to "END". nullptr with the
// reason printed.
CGTreasureTableEx* LoadTreasureExTable(CTextReader* reader, CLineCursor& header);
// label nullptr writes "TABLE". 1/0.
int SaveTreasureExTable(std::FILE* file, const CGTreasureTableEx* table, const char* label);
