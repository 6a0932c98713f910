// The view and terrain words of tile lines, also read by the object, trigger, encounter,
// zoom-map, character and script readers. Words match whole and with case; anything else
// gives the number written (0 for a word without one).
#pragma once

int ParseViewWord(const char* word);     // UNBLOCKED 1, BLOCKED 2, CLEAR 3
int ParseTerrainWord(const char* word);  // BLOCKED 1, UNBLOCKED 2, ALL 3, EMPTY 4, LAND 5, WATER 6
