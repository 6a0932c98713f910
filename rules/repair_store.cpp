// CGRepairStore: the choice of a vehicle, the cost of its missing hull points and the work
// the PC can pay for.
#include "rules/repair_store.h"

#include <cstdint>
#include <vector>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/data_format.h"
#include "rules/rule_utils.h"
#include "rules/store.h"

namespace {

// The pointer may lead into the string itself, so use it before the string changes or goes away.
const char* TextOr(const std::string& text, const char* builtIn) { return text.empty() ? builtIn : text.c_str(); }

// A cost question: the data's format with the cost, a data text that is no such format as it
// stands, or the built-in question.
void PrintCostPrompt(const std::string& text, int fits, const char* builtIn, int cost) {
  const DataFormatValue values[] = {{cost, nullptr}};
  // The finished text is passed as an argument of "%s", so a percent sign left in it is not read
  // as a second format.
  if (text.empty())
    PrintPrompt("%s", FormatDataText(builtIn, "d", values).c_str());
  else
    PrintPrompt("%s", fits ? FormatDataText(text.c_str(), "d", values).c_str() : text.c_str());
}

int Magnitude(int value) { return value < 0 ? -value : value; }

// The vehicles the store serves, listed and numbered from 1: the map's, then those held as
// items.
std::vector<CGVehicle*> ListCandidates(const CGRepairStore& store, CVPListOf<CGVehicle>* vehicles,
                                       const CGInventory* inventory, int x, int y) {
  std::vector<CGVehicle*> candidates;
  for (int pos = 1; vehicles && pos <= vehicles->capacity; ++pos) {
    CGVehicle* vehicle = vehicles->At(pos);
    // Skipped vehicles take no number, since the number printed is the list size after the push;
    // number n is therefore always candidates[n - 1].
    if (!vehicle || vehicle->state == 1 || !store.Serves(vehicle)) continue;
    candidates.push_back(vehicle);
    // The offsets run from (x, y) to the vehicle: one at (12, 5) seen from (10, 8) shows as 2E 3N.
    // An offset of 0 prints as W or N.
    const int dx = vehicle->x - x;
    const int dy = vehicle->y - y;
    PrintMessage("%d: %s %d/%d (%d%c %d%c)", static_cast<int>(candidates.size()), vehicle->GetName(), vehicle->hp,
                 vehicle->def->hp, Magnitude(dx), dx > 0 ? 'E' : 'W', Magnitude(dy), dy > 0 ? 'S' : 'N');
  }
  for (int pos = 1; inventory && pos <= inventory->items.GetCount(); ++pos) {
    const CGItem* item = inventory->GetItem(pos);
    if (!item || item->quantity <= 0 || !item->def || item->def->kind != kItemVehicle) continue;
    CGVehicle* vehicle = item->CarriedVehicle();
    // Serves turns down a nullptr vehicle and one without a definition, so the lines below can
    // read def freely.
    if (!store.Serves(vehicle)) continue;
    candidates.push_back(vehicle);
    PrintMessage("%d: %s %d/%d (inventory)", static_cast<int>(candidates.size()), vehicle->GetName(), vehicle->hp,
                 vehicle->def->hp);
  }
  return candidates;
}

// The candidate to repair: the only one, or the one the PC names; nullptr after the text of
// none, no answer or a number off the list.
CGVehicle* PickCandidate(const CGRepairStore& store, const std::vector<CGVehicle*>& candidates) {
  if (candidates.empty()) {
    PrintMessage("%s", TextOr(store.noneText, "None"));
    return nullptr;
  }
  if (candidates.size() == 1) return candidates.front();
  PrintPrompt("%s", TextOr(store.promptText, "Which? "));
  std::int32_t n = 0;
  if (!InputInt(&n)) {
    PrintMessage("%s", TextOr(store.noText, "None"));
    return nullptr;
  }
  if (n < 1 || n > static_cast<int>(candidates.size())) {
    PrintMessage("%s", TextOr(store.invalidText, "Invalid selection"));
    return nullptr;
  }
  return candidates[n - 1];
}

}  // namespace

// An amount of 30 with priceMod 1.5 and factor 1.25 gives 56.25, rounded to 56. With usePriceMod
// off the factor is ignored and the price is 45.
int CGRepairStore::GetPrice(std::int64_t amount, float factor) const {
  const float k = usePriceMod ? factor : 1.0f;
  int price = RoundPrice(static_cast<double>(k * (static_cast<float>(amount) * priceMod)));
  if (amount != 0 && price < 1) price = 1;
  return price;
}

// The fit is worked out here once; assigning verifyText directly would leave verifyFits describing
// the old text.
void CGRepairStore::SetVerifyText(const char* text) {
  verifyText = text ? text : "";
  verifyFits = DataFormatFits(verifyText.c_str(), "d") ? 1 : 0;
}

void CGRepairStore::SetPartialText(const char* text) {
  partialText = text ? text : "";
  partialFits = DataFormatFits(partialText.c_str(), "d") ? 1 : 0;
}

int CGRepairStore::Serves(const CGVehicle* vehicle) const {
  // A maximum of 0 means there is no hull to mend, so such a vehicle is never listed.
  if (!vehicle || !vehicle->def || vehicle->def->hp == 0) return 0;
  return !types || types->Contains(vehicle->def->vehicleClass);
}

int CGRepairStore::RepairDialogue(std::int32_t* money, float factor, CVPListOf<CGVehicle>* vehicles,
                                  const CGInventory* inventory, int x, int y) const {
  // Written as a negated comparison so that a NaN factor is refused along with zero and negative
  // ones.
  if (!(factor > 0)) {
    PrintMessage("ERROR (CGRepairStore::RepairDialogue): Price modifer out of range");
    return 0;
  }
  PrintMessage("%s", TextOr(headerText, "Vehicles:"));
  CGVehicle* vehicle = PickCandidate(*this, ListCandidates(*this, vehicles, inventory, x, y));
  if (!vehicle) return 1;
  const std::uint16_t maximum = vehicle->def->hp;
  // With a maximum of 50 and minPercent 25 the limit is 12.5 cut to 12: a hull of 11 is refused,
  // one of 12 accepted. The limit is at least 1, so a hull of 0 is refused whenever minPercent is
  // set.
  if (minPercent && vehicle->hp < ApplyPercentMin1(maximum, minPercent)) {
    PrintMessage("%s", TextOr(noneText, "None"));
    return 1;
  }
  std::int64_t target = maxPercent ? ApplyPercentMin1(maximum, maxPercent) : maximum;
  // The hull is a 16-bit signed field: a repair never wraps it negative.
  if (target > INT16_MAX) target = INT16_MAX;
  std::int64_t missing = target - vehicle->hp;
  if (missing <= 0) {
    PrintMessage("%s", TextOr(noDamageText, maxPercent ? "No more can be done" : "Not damaged"));
    return 1;
  }
  // A pricePerPoint of 0 gives a cost of 0, yet the question is still asked.
  int cost = GetPrice(static_cast<std::int64_t>(pricePerPoint) * missing, factor);
  PrintCostPrompt(verifyText, verifyFits, "Cost: %d, pay? ", cost);
  if (!AskYesNo()) {
    if (!noText.empty()) PrintMessage("%s", noText.c_str());
    return 1;
  }
  if (!money) {
    PrintMessage("You don't have that much! (costs %d, you have no currency)", cost);
    return 1;
  }
  if (*money < cost) {
    PrintMessage("You don't have that much! (costs %d, you have %d)", cost, *money);
    if (*money <= 0) return 1;
    // Scales the work to the money, rounding down. At 3 a point, 10 missing points cost 30; a PC
    // with 20 gets 10 * 20 / 30 = 6 points, priced again at 18. The cost cannot be 0 here, as it
    // exceeds a positive sum of money.
    missing = missing * *money / cost;
    if (missing == 0) return 1;
    cost = GetPrice(static_cast<std::int64_t>(pricePerPoint) * missing, factor);
    // Rounding and the minimum price of 1 can lift the new price above what the PC has; the cap
    // keeps the money from going negative.
    if (cost > *money) cost = *money;
    PrintCostPrompt(partialText, partialFits, "Partial work for %d? ", cost);
    if (!AskYesNo()) {
      PrintMessage("%s", TextOr(noText, "Cancelled"));
      return 1;
    }
  }
  *money -= cost;
  // By now missing is either the whole gap or the part paid for. It never carries the hull past
  // target, which was capped to fit the field.
  vehicle->hp = static_cast<std::int16_t>(vehicle->hp + missing);
  PrintMessage("%s", TextOr(yesText, "Done"));
  return 1;
}
