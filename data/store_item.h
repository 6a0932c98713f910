// The trade record of stores, offers and rewards: what is handed over, and for how much.
#pragma once
#include <cstdint>

// Kinds of a trade record; 0 hands over nothing.
constexpr std::uint8_t kTradeItem = 1;
constexpr std::uint8_t kTradeXHP = 2;
constexpr std::uint8_t kTradeVehicle = 3;
constexpr std::uint8_t kTradeFlag = 4;
constexpr std::uint8_t kTradeAttrib = 5;

class CGStoreItem {
 public:
  CGStoreItem() = default;
  ~CGStoreItem();
  CGStoreItem(const CGStoreItem&) = delete;
  CGStoreItem& operator=(const CGStoreItem&) = delete;

  std::uint8_t kind = 0;  // ITEM 1, XHP 2, VEHICLE 3, FLAG 4, ATTRIB 5
  std::uint16_t id = 0;   // item or vehicle definition, flag number or attribute index
  std::int32_t price = 0;     // per lot
  std::int32_t quantity = 0;  // per lot; the HP of XHP, the change of ATTRIB
  char* name = nullptr;       // owned
  char* message = nullptr;    // owned
};
