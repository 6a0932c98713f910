// Loads the input as stores.dat of data set 1, then lists and prices every store at a few
// factors and checks what the list holds.
#include <cstdint>

#include "data/store_item.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/data_format.h"
#include "framework/vpt_list.h"
#include "fuzz/fuzz_console.h"
#include "rules/repair_store.h"
#include "rules/store.h"
#include "rules/stores_loader.h"

// Each check that fails traps, which the fuzzer reports as a crash, while input that cannot be
// written or loaded ends the run with 0. IDs run from 1 to the list's count, and each is tried
// first as a buy/sell store, then as a repair store. The list is freed last, after the final use
// of the stores looked up in it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/stores.dat", data, size)) return 0;
  CStoreList* list = nullptr;
  const int loaded = LoadStoreListFile(&list, 1);
  // The bool compares as 0 or 1, so a list must come with exactly 1 and no list with 0.
  if (loaded != (list != nullptr)) __builtin_trap();
  if (!list) return 0;
  const float factors[] = {0.5f, 1.0f, 1.05f, 3.0f};
  CGVehicleDef def;
  def.hp = 20;
  CGVehicle vehicle;
  vehicle.Init(1, &def);
  for (int id = 1; id <= list->GetCount(); ++id) {
    if (const CGStore* store = GetBuySellStore(list, id)) {
      if (store->count < 0 || store->count > store->capacity || !store->items) __builtin_trap();
      for (float factor : factors) {
        store->ListItems(factor, 0);
        store->ListItems(factor, 1);
        for (int n = 1; n <= store->GetCount(); ++n) {
          const CGStoreItem* entry = store->GetItem(n);
          if (store->GetPrice(entry->price, factor, 0) < 0 || store->GetPrice(entry->price, factor, 1) < 0)
            __builtin_trap();
        }
      }
      // In the order of "sdd": one text, then the numbers 7 and 1.
      const DataFormatValue values[] = {{0, "lot"}, {7, nullptr}, {1, nullptr}};
      FormatDataText(store->verifyPrompt.c_str(), "sdd", values);
    } else if (const CGRepairStore* repair = GetRepairStore(list, id)) {
      // Widened before the multiplication: 200,000,000 a point times 20 is 4,000,000,000, too much
      // for a 32-bit int.
      for (float factor : factors)
        if (repair->GetPrice(static_cast<std::int64_t>(repair->pricePerPoint) * 20, factor) < 0) __builtin_trap();
      for (int vehicleClass = 0; vehicleClass < 4; ++vehicleClass) {
        def.vehicleClass = static_cast<std::uint8_t>(vehicleClass);
        repair->Serves(&vehicle);
      }
    } else if (list->GetItem(id)) {
      __builtin_trap();  // a store of neither kind
    }
  }
  FreeStoreList(list);
  return 0;
}
