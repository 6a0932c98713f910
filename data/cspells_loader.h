// cspells.dat: the complex spells of a data set.
#pragma once

class CGCSpellList;

// "DATA<dataSet>\cspells.dat"; a bad line is reported and skipped. nullptr for a missing
// file or a list that cannot be made.
CGCSpellList* LoadCSpellList(int dataSet);
