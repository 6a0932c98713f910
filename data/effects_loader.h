// The effects table (effects.dat): a CVPList of CGEffect records, position = effect ID.
#pragma once

#include "framework/typed_lists.h"

class CGEffect;

using CEffectList = CVPListOf<CGEffect>;

// Most IDs a MULTI: line may list.
constexpr int kMaxMultiEffectIds = 256;

// Loads the table from path; dataSet locates the scripts of PSCRIPT: lines. 1 with the new
// list in *list, 0 with none (a missing file, or a fault that ends the load).
int LoadEffectTable(CEffectList** list, const char* path, int dataSet);
// "DATA<dataSet>\effects.dat".
int LoadEffectTableFile(CEffectList** list, int dataSet);
// Deletes the effects and the list; nullptr does nothing.
void FreeEffectList(CEffectList* list);
