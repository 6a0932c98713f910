// The saved state of a map's triggers, "trigsave<t>.dat" in the current save: which triggers
// have fired or are to be removed, and which cells still carry a trigger.
#pragma once
#include <cstdint>
#include <string>

#include "data/trigger.h"

struct CTriggerCells;

// "save\Default<dataSet>\trigsave<t>.dat".
void GetTriggerSavePath(std::string* out, int dataSet, std::uint16_t t);
// Writes the state of triggers and the cells' IDs; the file replaces the old one only once it
// is written whole. t 0 writes nothing and gives 1; no list or no cells give 0. 1/0.
int SaveTriggerList(int dataSet, std::uint16_t t, const CGTriggerList* triggers, const CTriggerCells* cells);
// The same into the file at path.
int SaveTriggerListToFile(const char* path, const CGTriggerList* triggers, const CTriggerCells* cells);
// Applies a saved state over the triggers and cells as the data set made them: every line is
// checked before anything changes, and a refused file changes nothing. t 0 or no saved file
// gives 1. 1/0.
int LoadSavedTriggerList(int dataSet, std::uint16_t t, CGTriggerList* triggers, const CTriggerCells* cells);
