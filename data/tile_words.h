// The view and terrain words of tile lines, also read by the object, trigger, encounter,
// zoom-map, character and script readers. Words match whole and with case; anything else
// gives the number written (0 for a word without one). The direction and condition-default
// words of vector tiles are no codes: another word is refused.
#pragma once
#include <cstdint>

int ParseViewWord(const char* word);     // UNBLOCKED 1, BLOCKED 2, CLEAR 3
int ParseTerrainWord(const char* word);  // BLOCKED 1, UNBLOCKED 2, ALL 3, EMPTY 4, LAND 5, WATER 6

// "N" adds 1 to bits, "E" 2, "S" 4, "W" 8; 1, or 0 (bits unchanged) for another word.
int ParseDirWord(const char* word, std::uint8_t* bits);
// "EMPTY" 0, "POS" 1; 1, or 0 (mode unchanged) for another word.
int ParseCDEFMode(const char* word, std::uint8_t* mode);
