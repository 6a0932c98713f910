// The save prompts: a save's name asked for and checked, and the save chosen for loading
// (a named save directory, or a combined save file unpacked into the current save).
#pragma once
#include <string>

// Room for "save\" and a save name with ".cf" and a suffix of the save code.
inline constexpr int kSavePathSize = 128;

// "Please enter save name: " with the line editor preset to *name; a plain name entered
// replaces it. A plain save name gives outPath "save\<name>" and 1 (with mustExist, only when that
// save exists: else "Invalid save, cancelled"); an empty line ("Cancelled") or a refused name
// gives 0. outPath holds outSize bytes.
int PromptSaveName(char* outPath, int outSize, int mustExist, std::string* name);
// 0 cancelled or failed, 1 a save directory in outPath, 2 unpacked into the current save
// (whose path goes to outPath), where it waits for a load to take it up (data/save_swap.h).
// *name is offered and takes the plain name entered.
int PromptSetupLoad(char* outPath, int outSize, std::string* name, int dataSet);
