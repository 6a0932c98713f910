// The random-encounter tables of enctab%d.dat.
#pragma once

class CGEncTable;

// The table of the file at path into *out (a new table; nullptr on failure). 1; 0 when the
// file is missing (a debug line) or has no valid ENCTABLE: line.
int LoadRandomEncTable(CGEncTable** out, const char* path);
// "DATA%d\enctab%d.dat" of the data set.
int LoadRandomEncTableFile(CGEncTable** out, int dataSet, int number);
