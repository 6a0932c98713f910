// space.dat: the bodies of the space-travel map, in a CVPList in file order.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

// Kinds.
constexpr std::uint16_t kSpaceOrbit = 1;    // a body to orbit
constexpr std::uint16_t kSpaceDestroy = 2;  // destroys a craft that warps onto it

class CGSpaceObject {
 public:
  CGSpaceObject() = default;
  ~CGSpaceObject();
  CGSpaceObject(const CGSpaceObject&) = delete;
  CGSpaceObject& operator=(const CGSpaceObject&) = delete;

  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  char* name = nullptr;  // owned
  std::uint16_t kind = 0;
  std::uint16_t mapId = 0;  // the body's map, also the one landed on; 0 no landing
};

using CSpaceObjectList = CVPListOf<CGSpaceObject>;

CSpaceObjectList* LoadSpaceData(const char* path);
// "DATA<dataSet>\space.dat".
CSpaceObjectList* LoadSpaceDataFile(int dataSet);
// Deletes the objects and the list; nullptr does nothing.
void FreeSpaceData(CSpaceObjectList* list);
// The first object in list order with that map ID, or at those coordinates; nullptr if none.
CGSpaceObject* FindSpaceObjectByID(const CSpaceObjectList* list, int mapId);
CGSpaceObject* FindSpaceObjectAt(const CSpaceObjectList* list, std::int32_t x, std::int32_t y, std::int32_t z);
