// Reading the object definitions file: one kind of definition (C creatures, N NPCs,
// L locations, V vehicles, I items) at a time, into a new list whose positions are the IDs.
#pragma once

class CVPList;

// Most ID ranges a POWER-IDRANGES: line may announce.
constexpr int kMaxPowerIdRanges = 256;

// Reads "DATA<dataSet>\objdefs.dat". 1 with the new list in *out; 0 with none (a missing
// file, section or capacity, or a load ended by the file's content or by memory).
int LoadCreateDefs(CVPList** out, char kind, int dataSet);
// The same for a file named by the caller.
int LoadCreateDefsFile(CVPList** out, char kind, const char* path);
// Frees a list made by LoadCreateDefs for that kind (FreeCreatureDefList and its twins).
void FreeDefList(CVPList* list, char kind);
