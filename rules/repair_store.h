// A repair store of stores.dat: mends the hull of vehicles on the map or carried as items,
// for money, by the hull point.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/byte_list.h"
#include "framework/typed_lists.h"

class CGInventory;
class CGVehicle;

class CGRepairStore {
 public:
  // What amount costs a PC of factor: at least 1 for a non-zero amount.
  int GetPrice(std::int64_t amount, float factor) const;
  // Lists the vehicles it serves (the map's, then those held as items), lets the PC pick one
  // and pay out of *money (nullptr: the PC has no currency). 1, also after a refusal; 0 on
  // a bad factor.
  int RepairDialogue(std::int32_t* money, float factor, CVPListOf<CGVehicle>* vehicles, const CGInventory* inventory,
                     int x, int y) const;
  // The VERIFYM: and PARTIALM: texts; each is a format only when it takes the cost alone.
  void SetVerifyText(const char* text);
  void SetPartialText(const char* text);
  int Serves(const CGVehicle* vehicle) const;  // 1 for a vehicle with a hull of a class it serves

  std::uint8_t usePriceMod = 1;
  float priceMod = 1.0f;
  std::uint16_t pricePerPoint = 0;
  std::uint8_t minPercent = 0;  // a hull below this share of the maximum is refused; 0 none
  std::int16_t maxPercent = 0;  // repairs stop at this share of the maximum; 0 the maximum
  std::unique_ptr<CBListEx> types;  // vehicle classes served; none: all
  std::string headerText;  // empty: not set, the built-in text is used
  std::string promptText;
  std::string verifyText;
  std::uint8_t verifyFits = 0;
  std::string yesText;
  std::string noText;
  std::string noneText;
  std::string invalidText;
  std::string noDamageText;
  std::string partialText;
  std::uint8_t partialFits = 0;
};
