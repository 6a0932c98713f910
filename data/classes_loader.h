// classes.dat: the classes, and after their labels the "RACES" and "GENDER" sections, each a
// CVPIList of CGClassDef records keyed by ID.
#pragma once

#include "data/class_def.h"

// Most values an ITEMTYPES: line, and a SPELLS: or STSPELLS: line, may list, plus one.
constexpr int kMaxClassItemTypes = 256;
constexpr int kMaxClassSpells = 4096;

// The section under tag (nullptr: the classes at the top of the file); nullptr when the
// file cannot be opened or a fault ends the load.
CClassList* LoadCreateClassList(const char* path, const char* tag);
// The section of "DATA<dataSet>\classes.dat".
CClassList* LoadClassListFile(int dataSet, const char* tag);
