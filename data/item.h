// Item instance: on a map, in an inventory, in a container or a cargo hold.
#pragma once
#include <cstdint>

class CGItemDef;
class CGVehicle;

// Item instance flags.
constexpr std::uint8_t kItemSecCheck = 0x01;
constexpr std::uint8_t kItemUsed = 0x02;
constexpr std::uint8_t kItemLookScript = 0x04;

class CGItem {
 public:
  CGItem() = default;
  // Deletes the contents by the kind they were given as (contentsType): a CONTAINER's
  // treasure table, a VEHICLE's vehicle, an ICONTAINER's contents.
  ~CGItem();
  CGItem(const CGItem&) = delete;
  CGItem& operator=(const CGItem&) = delete;

  int Init(std::uint16_t instanceId, CGItemDef* definition);  // 1, 0 without one
  // Gives the item owned contents of an item type (kItemContainer: a CGTreasureTableEx,
  // kItemVehicle: a CGVehicle, kItemIContainer: a CIContainer); what it held is deleted.
  void SetContents(int type, void* owned);
  // Hands the contents to the caller; the item holds none after.
  void* TakeContents();
  // The vehicle the item carries (contents given as a VEHICLE's); nullptr for none.
  CGVehicle* CarriedVehicle() const;

  std::uint16_t id = 0;
  std::uint8_t state = 0;  // 1 off or gone
  std::int16_t x = -1;
  std::int16_t y = -1;
  std::uint16_t defId = 0;
  CGItemDef* def = nullptr;
  std::int32_t quantity = 0;  // 0 not held (inventories)
  std::int16_t charges = 0;   // 0 takes the definition's
  std::uint8_t itemFlags = 0;
  std::uint8_t defender = 0;
  std::uint8_t refType = 0;  // NONE 0, TRAP 1, KEY 2, SCRIPT 3
  std::uint16_t refId = 0;
  std::uint16_t refId2 = 0;  // trap, key or script ID
  std::uint8_t param = 0;
  // Owned, by item type: CGTreasureTableEx (CONTAINER), CGVehicle (VEHICLE),
  // CIContainer (ICONTAINER).
  void* contents = nullptr;
  // The item type the contents were given as. A map file gives an item its contents before
  // the item has a definition, and may give them to an item of another type: what is freed
  // follows what is held, never the definition.
  std::uint8_t contentsType = 0;
};
