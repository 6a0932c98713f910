// CGStore: choosing a lot, its price for a PC, paying with money and a merchant's credit,
// and buying back what a PC holds.
#include "rules/store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <new>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/data_format.h"
#include "framework/text_utils.h"
#include "rules/item_rules.h"

namespace {

constexpr std::int64_t kMax32 = INT32_MAX;

void PrintIfSet(const std::string& text) {
  if (!text.empty()) PrintMessage("%s", text.c_str());
}

// Limits a 64-bit sum to what "%d" can print.
int Clamp32(std::int64_t value) {
  if (value > kMax32) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

// Pays price out of *money and the creditor's credit, the credit first: false, with the
// money offered for the credit, when both together fall short.
bool PayFor(std::int64_t price, std::int32_t* money, CGCreature* creditor, std::int64_t credit) {
  if (credit > 0) PrintMessage("You have already paid %d of %d", static_cast<int>(credit), static_cast<int>(price));
  const std::int64_t have = *money + credit;
  // Credit and money count together. With price 100, credit 30 and money 50 the PC has 80 and is
  // refused, but may leave the 50 as credit, so that 20 more is enough next time. The result is
  // still false, because no goods change hands.
  if (have < price) {
    PrintMessage("You don't have that much! (costs %d, you have %d)", static_cast<int>(price), Clamp32(have));
    if (creditor && *money > 0) {
      PrintPrompt("Would you like to pay for some of that now? ");
      if (AskYesNo()) {
        // The credit holds less than money can: what does not fit stays with the PC.
        const std::int64_t room = std::numeric_limits<decltype(creditor->credit)>::max() - credit;
        const std::int64_t moved = *money < room ? *money : room;
        creditor->credit = static_cast<decltype(creditor->credit)>(credit + moved);
        *money -= static_cast<std::int32_t>(moved);
      }
    }
    return false;
  }
  // Credit above a positive price implies a creditor, as Buy passes a credit of 0 without one.
  // Otherwise the credit is used up and money covers the rest: price 100 with credit 30 takes 70.
  if (credit > price) {
    creditor->credit = static_cast<decltype(creditor->credit)>(credit - price);
  } else {
    *money -= static_cast<std::int32_t>(price - credit);
    if (creditor) creditor->credit = 0;
  }
  return true;
}

}  // namespace

// Adds a half and cuts toward zero, so 2.5 becomes 3 and 2.4 becomes 2. NaN and values outside 32
// bits are dealt with first, because converting them to int is undefined.
int RoundPrice(double value) {
  value += 0.5;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int>(value);
}

int CGStore::Init(int n) {
  if (n < 1 || n > INT16_MAX) return 0;
  // The new array is made before the old one is replaced, so a failed allocation leaves the store
  // as it was.
  std::unique_ptr<CGStoreItem[]> fresh(new (std::nothrow) CGStoreItem[n]);
  if (!fresh) return 0;
  items = std::move(fresh);
  capacity = static_cast<std::int16_t>(n);
  count = 0;
  return 1;
}

int CGStore::AddItem(std::uint8_t kind, std::uint16_t id, std::int32_t price, std::int32_t quantity, const char* name,
                     const char* message) {
  if (!items || count >= capacity) return 0;
  CGStoreItem& entry = items[count];
  entry.name = name ? AllocString(name) : nullptr;
  entry.message = message ? AllocString(message) : nullptr;
  // The count is raised only once both copies exist, so a failed add never shows a half-filled
  // lot. The pointers are cleared to keep the slot from holding freed text.
  if ((name && !entry.name) || (message && !entry.message)) {
    delete[] entry.name;
    delete[] entry.message;
    entry.name = entry.message = nullptr;
    return 0;
  }
  entry.kind = kind;
  entry.id = id;
  entry.price = price;
  entry.quantity = quantity;
  ++count;
  return 1;
}

const CGStoreItem* CGStore::GetItem(int n) const { return n >= 1 && n <= count ? &items[n - 1] : nullptr; }

void CGStore::SetVerifyPrompt(const char* text) {
  verifyPrompt = text ? text : "";
  // The prompt counts as a format only if it takes name, price and quantity in this order, the
  // order in which Buy supplies them.
  verifyPromptFits = DataFormatFits(verifyPrompt.c_str(), "sdd") ? 1 : 0;
}

int CGStore::CheckAccess(std::uint16_t classId, std::uint16_t raceId) const {
  // A required class or race of 0 admits anyone. Class is tested first, so a PC failing both sees
  // only the class refusal.
  if (requiredClass && requiredClass != classId) {
    PrintMessage("%s", classRefusal.c_str());
    return 0;
  }
  if (requiredRace && requiredRace != raceId) {
    PrintMessage("%s", raceRefusal.c_str());
    return 0;
  }
  return 1;
}

int CGStore::AskBuyOrSell() const {
  PrintPrompt("Buy or sell? ");
  // Any key other than 'S' means buying.
  if (InputKey() == 'S') {
    PrintMessage("SELL");
    return 2;
  }
  PrintMessage("BUY");
  return 1;
}

int CGStore::ListItems(float factor, int sellList) const {
  int listed = 0;
  for (int i = 0; i < count; ++i) {
    const CGStoreItem& entry = items[i];
    if (sellList && entry.kind != kTradeItem) continue;
    // The number shown is the lot's own position, so a sell list may have gaps, such as 1 and 3.
    // ChooseLot expects these same numbers.
    PrintMessage("%d: %d %s for %d", i + 1, entry.quantity, entry.name ? entry.name : "",
                 GetPrice(entry.price, factor, sellList));
    ++listed;
  }
  return listed;
}

// The factor works in opposite directions. With base 100, factor 1.25, priceMod 1 and sellPercent
// 50, buying costs 125, while selling divides by (100 / 50) * 1.25 = 2.5 and pays 40.
int CGStore::GetPrice(std::int32_t base, float factor, int sell) const {
  const float k = usePriceMod ? factor : 1.0f;
  double price = 0;
  if (!sell) {
    price = static_cast<double>(k * (static_cast<float>(base) * priceMod));
  } else {
    if (!sellPercent) return 0;
    // In floating point: 100 / 30 is 3.33, not 3.
    const float divisor = (100.0f / static_cast<float>(sellPercent)) * (k * priceMod);
    if (divisor > 0) price = static_cast<double>(static_cast<float>(base) / divisor);
  }
  int result = RoundPrice(price);
  // A non-zero base never comes out free, even where the divisor was not positive and price stayed
  // 0. A sellPercent of 0 has already returned and is not raised to 1.
  if (base != 0 && result <= 0) result = 1;
  return result;
}

void CGStore::PrintExitMessage() const { PrintIfSet(exitMessage); }

// Returns a lot number counted from 1, or 0 after the exit message. When selling, only item lots
// are usable.
int CGStore::ChooseLot(float factor, int sellList, std::int64_t credit) const {
  auto usable = [&](std::int32_t n) {
    return n >= 1 && n <= count && (!sellList || items[n - 1].kind == kTradeItem);
  };
  // Without selection the store offers its first lot alone and asks nothing.
  if (!select) {
    if (usable(1)) return 1;
    PrintExitMessage();
    return 0;
  }
  // A menu prompt of the store's own replaces the header, the list and the credit line.
  if (!menuPrompt.empty()) {
    PrintLines(menuPrompt.c_str());
  } else {
    PrintIfSet(sellList ? sellHeader : listHeader);
    if (!ListItems(factor, sellList) && sellList) {
      PrintExitMessage();
      return 0;
    }
    if (credit > 0) PrintMessage("Credit: %d", Clamp32(credit));
  }
  PrintPrompt("? ");
  std::int32_t n = 0;
  if (InputInt(&n) && usable(n)) return n;
  PrintExitMessage();
  return 0;
}

// Room is checked before the question, and the question comes before payment, so a refusal at
// either point costs nothing. The result is written only on success, but a false return may still
// have moved money into credit through PayFor.
bool CGStore::Buy(CGStoreItem* result, std::int32_t* money, float factor, CGCreature* merchant,
                  const StoreRoomCheck& room) const {
  if (!result || !money) {
    PrintMessage("ERROR (CGStore::Buy): Missing parameter");
    return false;
  }
  if (!(factor > 0)) {
    PrintMessage("ERROR (CGStore::Buy): Price modifer out of range");
    return false;
  }
  CGCreature* creditor = useCredit ? merchant : nullptr;
  const std::int64_t credit = creditor ? creditor->credit : 0;
  const int lot = ChooseLot(factor, 0, credit);
  if (!lot) return false;
  const CGStoreItem& entry = items[lot - 1];
  const std::int64_t lotPrice = GetPrice(entry.price, factor, 0);
  std::int64_t n = 1;
  if (!CountLots(entry, lotPrice, room, &n)) return false;
  std::int64_t price = lotPrice * n;
  if (verify && !verifyPrompt.empty()) {
    const DataFormatValue values[] = {{0, entry.name}, {price, nullptr}, {entry.quantity, nullptr}};
    const std::string prompt = verifyPromptFits ? FormatDataText(verifyPrompt.c_str(), "sdd", values) : verifyPrompt;
    PrintPrompt("%s", prompt.c_str());
    if (!AskYesNo()) {
      PrintIfSet(noMessage);
      return false;
    }
  }
  // A free lot skips payment, leaving any credit untouched.
  if (price > 0 && !PayFor(price, money, creditor, credit)) return false;
  if (entry.message) PrintMessage("%s", entry.message);
  PrintIfSet(yesMessage);
  result->kind = entry.kind;
  result->id = entry.id;
  result->quantity = static_cast<std::int32_t>(entry.quantity * n);
  return true;
}

bool CGStore::CountLots(const CGStoreItem& entry, std::int64_t lotPrice, const StoreRoomCheck& room,
                        std::int64_t* n) const {
  if (askQuantity) {
    PrintPrompt("How many? ");
    std::int32_t asked = 0;
    // The count starts at 0, so input that stores no number is refused by the test below.
    InputInt(&asked);
    *n = asked;
    // A count below 1 would make the goods free; one past 32 bits would wrap the price.
    if (*n < 1 || lotPrice * *n > kMax32 || std::abs(static_cast<std::int64_t>(entry.quantity) * *n) > kMax32) {
      PrintExitMessage();
      return false;
    }
  }
  // The quantity test also guards the division below; lots with no positive quantity skip the room
  // check.
  if (room && entry.quantity > 0) {
    // Checked before the price is asked or taken: goods that would not arrive are not sold.
    const CStoreRoom fits = room(entry);
    // Only whole lots are sold. With 20 units a lot, three lots asked and room for 50 units, 50 /
    // 20 allows two lots, and the PC is told 40.
    const std::int64_t lots = std::min<std::int64_t>(*n, fits.units / entry.quantity);
    const char* name = entry.name ? entry.name : "";
    const char* why = fits.reason.empty() ? "no room" : fits.reason.c_str();
    if (lots < 1) {
      PrintMessage("You cannot carry %d %s (%s)", static_cast<int>(entry.quantity * *n), name, why);
      return false;
    }
    if (lots < *n) {
      PrintMessage("You can carry only %d %s (%s)", static_cast<int>(entry.quantity * lots), name, why);
      *n = lots;
    }
  }
  return true;
}

// Works out the sale without carrying it out: the PC is const, so the caller has to take the units
// in result from the inventory and hand over *paid. Returns 1 for a sale, 2 when nothing is sold
// and 0 for an error, with both outputs written only on 1.
int CGStore::Sell(CGStoreItem* result, std::int32_t* paid, float factor, const CGPC* pc) const {
  if (!result || !paid || !pc) {
    PrintMessage("ERROR (CGStore::Sell): Missing parameter");
    return 0;
  }
  if (!(factor > 0)) {
    PrintMessage("ERROR (CGStore::Sell): Price modifer out of range");
    return 0;
  }
  if (!pc->inventory) {
    PrintMessage("ERROR (CGStore::Sell): Missing inventory");
    return 0;
  }
  // A store that does not buy (a script may still ask it to) offers nothing.
  if (!sellPercent) {
    PrintExitMessage();
    return 2;
  }
  const int lot = ChooseLot(factor, 1, 0);
  if (!lot) return 2;
  const CGStoreItem& entry = items[lot - 1];
  const CGItem* item = pc->inventory->GetItem(entry.id);
  if (!item || item->quantity <= 0) {
    PrintMessage("You don't have any!");
    return 2;
  }
  // Refusing a lot quantity below 1 also keeps the next division from dividing by zero.
  if (entry.quantity < 1 || item->quantity < entry.quantity) {
    PrintMessage("You don't have enough!");
    return 2;
  }
  // Whole lots held: 25 units in lots of 10 make 2, so at most 20 units can go. With a single lot
  // no question is asked.
  const std::int32_t held = item->quantity / entry.quantity;
  std::int32_t lots = 1;
  if (held >= 2) {
    PrintPrompt("How many (you have %d)? ", held);
    lots = 0;
    InputInt(&lots);
    if (lots <= 0) {
      PrintExitMessage();
      return 2;
    }
    if (lots > held) {
      PrintMessage("You don't have that many!");
      return 2;
    }
  }
  const std::int32_t units = lots * entry.quantity;  // at most the quantity held
  // An equipped item blocks the sale only when its last unit would go; selling part of the stock
  // is allowed.
  if (units == item->quantity && IsItemEquipped(item, pc)) {
    PrintMessage("In use!  You may not sell this item.");
    return 2;
  }
  // Multiplied in 64 bits so that a total too large for *paid is noticed and refused instead of
  // wrapping.
  const std::int64_t total = static_cast<std::int64_t>(GetPrice(entry.price, factor, 1)) * lots;
  if (total > kMax32) {
    PrintExitMessage();
    return 2;
  }
  PrintMessage("You sell %d %s for %d", units, item->def && item->def->name ? item->def->name : "",
               static_cast<int>(total));
  result->kind = kTradeItem;
  result->id = entry.id;
  result->quantity = units;
  *paid = static_cast<std::int32_t>(total);
  return 1;
}
