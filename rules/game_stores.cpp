// The game object's side of a store: the PC's price factor, the run of a store with the
// PC's money, and a sale out of the inventory.
#include <cstdint>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/store_item.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "framework/vpt_list.h"
#include "game/game.h"
#include "rules/repair_store.h"
#include "rules/store.h"
#include "rules/stores_loader.h"

namespace {

constexpr int kAttribINT = 3;
constexpr int kAttribCHA = 5;

CGItem* CurrencyItem(const CGPC* pc) { return pc && pc->inventory ? pc->inventory->FindByType(kItemCurrency) : nullptr; }

}  // namespace

float CGame::GetPriceFactor(int percentage) {
  const CGPC* pc = turn.currentPC;
  if (!pc) return 1.0f;
  const float x = static_cast<float>(pc->attributes[kAttribCHA] + pc->attributes[kAttribINT]) * 0.5f +
                  static_cast<float>(settings.pcAttribMod);
  const float share = percentage ? PercentOfFloat(x, static_cast<float>(percentage)) : x;
  return 1.0f - share * 0.005f;
}

int CGame::DoStore(std::uint16_t id, CGCreature* merchant, int mode) {
  const CStoreList* list = scenario.stores.get();
  if (!list) {
    PrintMessage("ERROR (DoStore): Missing store definitions");
    return 0;
  }
  CGStore* store = GetBuySellStore(list, id);
  CGRepairStore* repair = store ? nullptr : GetRepairStore(list, id);
  if (!store && !repair) {
    PrintMessage("ERROR (DoStore): Store %d undefined", id);
    return 0;
  }
  CGPC* pc = turn.currentPC;
  if (!pc) {
    PrintMessage("ERROR (DoStore): No character");
    return 0;
  }
  CGItem* currency = CurrencyItem(pc);
  const std::int32_t start = currency ? currency->quantity : 0;
  std::int32_t money = start;
  const float factor = GetPriceFactor(0);
  if (store) {
    if (!store->CheckAccess(pc->classId, pc->raceId)) return 1;
    if (mode == 2 || (mode == 0 && store->sellPercent && store->AskBuyOrSell() == 2)) return Sell(store, factor);
    const decltype(CGCreature::credit) credit = merchant ? merchant->credit : 0;
    CGStoreItem result;
    // Only goods that come into the inventory have to fit there. An item with no definition is
    // bad data, not a full pack: its purchase fails where the goods are given.
    const StoreRoomCheck room = [this, pc](const CGStoreItem& entry) {
      CStoreRoom fits;
      if (entry.kind == kTradeItem && pc->inventory && pc->inventory->GetCreateItem(entry.id))
        fits.units = InvItemRoom(entry.id, &fits.reason);
      return fits;
    };
    if (store->Buy(&result, &money, factor, merchant, room) && !GiveResult(&result)) {
      // Nothing changes hands: the money stays, and so does what the merchant was owed.
      if (merchant) merchant->credit = credit;
      PrintMessage("ERROR (DoStore): Could not give result");
      return 0;
    }
  } else if (!repair->RepairDialogue(currency ? &money : nullptr, factor, world.vehicles.get(), pc->inventory,
                                     world.partyX, world.partyY)) {
    PrintMessage("ERROR (DoStore)");
    return 0;
  }
  if (currency && money < start) {
    RemoveInvItemQty(currency, start - money);
    UpdateStatusForItem(currency);
  }
  return 1;
}

int CGame::Sell(const CGStore* store, float factor) {
  CGPC* pc = turn.currentPC;
  if (!store) {
    PrintMessage("ERROR (Sell): Failed");
    return 0;
  }
  CGStoreItem result;
  std::int32_t paid = 0;
  const int sold = store->Sell(&result, &paid, factor, pc);
  if (sold != 1) return sold ? 1 : 0;
  CGItem* item = pc->inventory->GetItem(result.id);
  CGItem* currency = CurrencyItem(pc);
  // Checked before anything moves, so that a sale that cannot be paid loses nothing.
  if (!item || item->quantity < result.quantity || !currency ||
      static_cast<std::int64_t>(currency->quantity) + paid > INT32_MAX) {
    PrintMessage("ERROR (Sell): Failed");
    return 0;
  }
  if (!RemoveInvItemQty(item, result.quantity)) {
    PrintMessage("ERROR (Sell): Failed");
    return 0;
  }
  if (!GiveItemByGID(kItemCurrency, paid)) {
    ApplyIncInvItem(item, result.quantity, 0, nullptr);  // the goods come back
    return 0;
  }
  return UpdateStatusForItem(item);
}
