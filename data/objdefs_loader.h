// Reading the object definitions file: one kind of definition (C creatures, N NPCs,
// L locations, V vehicles, I items) at a time, into a new list whose positions are the IDs.
#pragma once

#include "data/def_list_routines.h"

// Most ID ranges a POWER-IDRANGES: line may announce.
constexpr int kMaxPowerIdRanges = 256;

// Reads "DATA<dataSet>\objdefs.dat". 1 with the new list in *out; 0 with none (a missing
// file, section or capacity, or a load ended by the file's content or by memory). The list
// is made as the typed view of the kind's records (CCreatureDefList and its twins).
int LoadCreateDefs(CVPList** out, char kind, int dataSet);
// The same for a file named by the caller.
int LoadCreateDefsFile(CVPList** out, char kind, const char* path);
// Frees a list made by LoadCreateDefs for that kind (FreeCreatureDefList and its twins).
void FreeDefList(CVPList* list, char kind);

// The kind letter of each definition record.
template <typename T>
constexpr char kDefKind = 0;
template <>
inline constexpr char kDefKind<CGCreatureDef> = 'C';
template <>
inline constexpr char kDefKind<CGNPCDef> = 'N';
template <>
inline constexpr char kDefKind<CGLocationDef> = 'L';
template <>
inline constexpr char kDefKind<CGVehicleDef> = 'V';
template <>
inline constexpr char kDefKind<CGItemDef> = 'I';

// LoadCreateDefs for the kind of the list's records, handing out the typed list.
template <typename T>
int LoadCreateDefs(CVPListOf<T>** out, int dataSet) {
  static_assert(kDefKind<T> != 0, "not a definition record");
  CVPList* list = nullptr;
  const int loaded = LoadCreateDefs(&list, kDefKind<T>, dataSet);
  // The loader made it as this view.
  *out = static_cast<CVPListOf<T>*>(list);
  return loaded;
}
