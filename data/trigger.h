// The trigger records of a map: CGTrigger (kept in a list keyed by trigger ID) and the
// rectangular zones that name a trigger, with the routines that free whole lists of them.
#pragma once
#include <cstdint>
#include <memory>

#include "data/script_file.h"
#include "framework/typed_lists.h"

// Bits of CGTrigger::flags.
constexpr std::uint8_t kTriggerOnce = 1;
constexpr std::uint8_t kTriggerDone = 2;  // has fired
constexpr std::uint8_t kTriggerRemove = 4;
constexpr std::uint8_t kTriggerNoIncap = 16;
constexpr std::uint8_t kTriggerMoveOnly = 32;
constexpr std::uint8_t kTriggerImmediate = 64;
constexpr std::uint8_t kTriggerRunning = 128;  // its script runs now
// Bits of CGTrigger::flags2.
constexpr std::uint8_t kTriggerNoDark = 1;

class CGTrigger {
 public:
  CGTrigger() = default;
  ~CGTrigger();  // deletes the script
  CGTrigger(const CGTrigger&) = delete;
  CGTrigger& operator=(const CGTrigger&) = delete;

  CScript* script = nullptr;  // owned
  std::uint8_t flags = 0;
  std::uint8_t flags2 = 0;
  std::uint8_t redraw = 1;
  std::uint16_t terrain = 0;     // TCAP: terrain word
  std::uint16_t npcTerrain = 0;  // NPCTERRAIN: terrain word
  std::uint8_t sflag = 0;        // handed to the script
};

// Corners inclusive.
class CGTriggerZone {
 public:
  std::int16_t x1 = 0;
  std::int16_t y1 = 0;
  std::int16_t x2 = 0;
  std::int16_t y2 = 0;
  std::int16_t triggerId = 0;
};

using CGTriggerList = CVPIListOf<CGTrigger>;      // 0-based slots, keyed by trigger ID
using CGTriggerZoneList = CVPListOf<CGTriggerZone>;  // 1-based, in file order

// Every record, then the list; nullptr does nothing.
void FreeTriggerList(CGTriggerList* list);
void FreeTriggerZoneList(CGTriggerZoneList* list);

struct CGTriggerListFree {
  void operator()(CGTriggerList* list) const { FreeTriggerList(list); }
};
struct CGTriggerZoneListFree {
  void operator()(CGTriggerZoneList* list) const { FreeTriggerZoneList(list); }
};
using CGTriggerListOwner = std::unique_ptr<CGTriggerList, CGTriggerListFree>;
using CGTriggerZoneListOwner = std::unique_ptr<CGTriggerZoneList, CGTriggerZoneListFree>;
