// NPC definition, with what the NPC does when offered gold and what it gives when asked.
#pragma once
#include <cstdint>

#include "data/obj_def.h"
#include "data/store_item.h"
#include "framework/typed_lists.h"


// NPC flags.
constexpr std::uint8_t kNPCNoCheckRep = 0x01;
constexpr std::uint8_t kNPCCombatTalk = 0x02;
constexpr std::uint8_t kNPCNoCombat = 0x04;
constexpr std::uint8_t kNPCHideName = 0x08;

class CGNPCOffer {
 public:
  CGNPCOffer() = default;
  ~CGNPCOffer();
  CGNPCOffer(const CGNPCOffer&) = delete;
  CGNPCOffer& operator=(const CGNPCOffer&) = delete;

  std::uint16_t kind = 0;  // ITEM 1, XHP 2, VEHICLE 3, FLAG 4, ATTRIB 5; 0 nothing given
  std::uint16_t id = 0;
  std::int32_t amount = 0;
  std::int32_t minGold = 0;
  std::uint8_t chance = 0;  // percent; 0 always
  std::uint16_t requiredFlag = 0;
  char* acceptMessage = nullptr;  // owned
  char* refuseMessage = nullptr;  // owned
  std::uint16_t onceFlag = 0;     // set after a success; while set the NPC only thanks
};

// A gift: price holds the amount, quantity the required flag, name the text shown with
// the gift and message the refusal.
class CGNPCGive : public CGStoreItem {
 public:
  std::uint16_t doneFlag = 0;
};

class CGNPCDef : public CGObjDef {
 public:
  CGNPCDef() = default;
  ~CGNPCDef();  // frees the conversation, the offer and the gift

  char* conversation = nullptr;  // owned
  std::uint16_t conversationValue = 0;
  std::uint16_t store = 0;
  std::uint8_t aiMode = 0;
  std::uint8_t anchor = 0;  // wander range around home; non-zero also saves home positions
  std::uint8_t npcFlags = 0;
  CGNPCOffer* offer = nullptr;  // owned
  CGNPCGive* gift = nullptr;    // owned
};

// Every value, with new copies of name and look; no conversation, offer or gift (what dst
// owned before is freed). 1/0.
int CopyNPCDef(const CGNPCDef* src, CGNPCDef* dst);
int DeleteNPCDefID(CVPListOf<CGNPCDef>* list, int id);
