#include "data/def_list_routines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <functional>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/npc_def.h"
#include "data/power.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/vp_list.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes the program holds on the heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Every list is made as the typed view of its records, as the loaders make them.
template <typename T>
CVPListOf<T>* ListOf(int n) {
  auto* list = new CVPListOf<T>;
  list->Init(n + 1);  // the last position stays empty
  for (int pos = 1; pos <= n; ++pos) list->SetAt(pos, new T);
  return list;
}

// The heap the step leaves behind it.
std::ptrdiff_t HeapLeftBy(const std::function<void()>& step) {
  const std::size_t before = HeapInUse();
  step();
  return static_cast<std::ptrdiff_t>(HeapInUse()) - static_cast<std::ptrdiff_t>(before);
}

TEST(DefListRoutinesTest, TheMeasureSeesARecordLeftBehind) {
  void* kept = nullptr;
  EXPECT_GT(HeapLeftBy([&] { kept = std::malloc(64); }), 0);
  std::free(kept);
}

// Each routine leaves nothing of the list: every record with what it owns, then the list.
TEST(DefListRoutinesTest, EachRoutineLeavesNothingOfItsList) {
  const struct {
    const char* name;
    std::function<void()> makeAndFree;
  } cases[] = {
      {"creature definitions",
       [] {
         CCreatureDefList* list = ListOf<CGCreatureDef>(2);
         list->Get(1)->power = new CGPower;
         list->Get(2)->SetName("Rat");
         FreeCreatureDefList(list);
       }},
      {"NPC definitions",
       [] {
         CNPCDefList* list = ListOf<CGNPCDef>(2);
         list->Get(1)->offer = new CGNPCOffer;
         FreeNPCDefList(list);
       }},
      {"location definitions", [] { FreeLocationDefList(ListOf<CGLocationDef>(3)); }},
      {"vehicle definitions", [] { FreeVehicleDefList(ListOf<CGVehicleDef>(1)); }},
      {"item definitions", [] { FreeItemDefList(ListOf<CGItemDef>(2)); }},
      {"creatures", [] { FreeCreatureList(ListOf<CGCreature>(2)); }},
      {"locations", [] { FreeLocationList(ListOf<CGLocation>(2)); }},
      {"vehicles", [] { FreeVehicleList(ListOf<CGVehicle>(2)); }},
      {"items", [] { FreeItemList(ListOf<CGItem>(2)); }},
      {"no list",
       [] {
         FreeCreatureDefList(nullptr);
         FreeItemList(nullptr);
       }},
  };
  for (const auto& c : cases) EXPECT_EQ(HeapLeftBy(c.makeAndFree), 0) << c.name;
}

}  // namespace
