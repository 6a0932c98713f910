// A buy/sell store of stores.dat: its lots, how it asks and what it says, who may trade in
// it, and whether and at what share of the price it buys.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/store_item.h"

class CGCreature;
class CGPC;

// A price in floating point rounded as the stores round it (the value plus one half,
// truncated), kept inside the int range; NaN gives 0.
int RoundPrice(double value);

// What a buyer can take of a lot's goods: the units that still fit (INT32_MAX without a
// limit) and, when that is a limit, why ("too heavy").
struct CStoreRoom {
  std::int32_t units = INT32_MAX;
  std::string reason;
};
using StoreRoomCheck = std::function<CStoreRoom(const CGStoreItem& entry)>;

class CGStore {
 public:
  // Room for capacity entries (1 .. 32767); entries of an earlier Init are freed. 1/0.
  int Init(int capacity);
  // A lot with copies of its texts; 0 when the store is full or out of memory.
  int AddItem(std::uint8_t kind, std::uint16_t id, std::int32_t price, std::int32_t quantity, const char* name,
              const char* message);
  const CGStoreItem* GetItem(int n) const;  // 1-based; nullptr outside
  int GetCount() const { return count; }
  // A VPROMPT: text; it is a format only when it takes the name, price and lot in that order.
  void SetVerifyPrompt(const char* text);

  // 1 when a PC of the class and race may trade here; otherwise the refusal is printed, 0.
  int CheckAccess(std::uint16_t classId, std::uint16_t raceId) const;
  // "Buy or sell? ", one key: 2 for S ("SELL"), 1 for any other ("BUY").
  int AskBuyOrSell() const;
  // "n: quantity name for price" per lot, numbered by position: every lot at its buying
  // price, or (sellList) the item lots at their selling prices. The number listed.
  int ListItems(float factor, int sellList) const;
  // The price of base for a PC of factor; sell: what the store pays (0 when it does not buy).
  int GetPrice(std::int32_t base, float factor, int sell) const;
  // A lot chosen, priced and paid for out of *money (and the merchant's credit): true with
  // the goods in result. The merchant's credit may change also when nothing is bought. With
  // a room check, only the lots that fit are sold, and none is when not one fits: the buyer
  // is told before anything is asked or paid.
  bool Buy(CGStoreItem* result, std::int32_t* money, float factor, CGCreature* merchant,
           const StoreRoomCheck& room = nullptr) const;
  // An item lot the PC sells: 1 with the units in result and the amount in *paid, 2 when
  // nothing is sold, 0 on a missing parameter. The inventory is not changed here.
  int Sell(CGStoreItem* result, std::int32_t* paid, float factor, const CGPC* pc) const;

  std::unique_ptr<CGStoreItem[]> items;
  std::int16_t capacity = 0;
  std::int16_t count = 0;
  std::uint8_t usePriceMod = 1;  // prices follow the PC's factor
  float priceMod = 1.0f;
  std::uint8_t select = 1;  // 0: the first lot, without a list
  std::string menuPrompt;   // replaces the list when set
  std::uint8_t verify = 1;
  std::string verifyPrompt;
  std::uint8_t verifyPromptFits = 0;  // used as a format (else printed as it stands)
  std::uint8_t askQuantity = 0;
  std::string exitMessage;  // empty: not set
  std::string yesMessage;
  std::string noMessage;
  std::string listHeader;
  std::uint8_t useCredit = 0;
  std::uint16_t requiredClass = 0;  // 0 none
  std::string classRefusal;
  std::uint16_t requiredRace = 0;
  std::string raceRefusal;
  std::uint8_t sellPercent = 0;  // 0: the store does not buy
  std::string sellHeader;

 private:
  // The lot to trade, 1-based (the list, or the first lot without selection); 0 when
  // cancelled, after the exit message.
  int ChooseLot(float factor, int sellList, std::int64_t credit) const;
  // The lots bought in *n (1 unless the store asks): the count asked for, cut to what the
  // room check lets the buyer carry. false when nothing is bought, after saying why.
  bool CountLots(const CGStoreItem& entry, std::int64_t lotPrice, const StoreRoomCheck& room, std::int64_t* n) const;
  void PrintExitMessage() const;
};
