// Resistances: the list a PC gathers from its items and powers, and the resistance record
// of an item definition.
#pragma once
#include <cstdint>

class CPCResNode {
 public:
  std::uint16_t rid = 0;    // resistance ID
  std::uint8_t kind = 0;    // ITEM 1, PDEF 2 point-based, PPOOL 3 point pool
  std::uint8_t chance = 0;  // percent, 100 always
  std::uint16_t itemId = 0;  // a pool's reference count
  std::uint16_t trid = 0;    // TRID, or the replacement item
  std::int16_t points = 0;   // charges or points
  CPCResNode* pool = nullptr;  // PDEF only; a node of the same list
  CPCResNode* next = nullptr;
};

// Singly linked; owns its nodes.
class CPCResList {
 public:
  CPCResList() = default;
  ~CPCResList();
  CPCResList(const CPCResList&) = delete;
  CPCResList& operator=(const CPCResList&) = delete;

  void RemoveAll();

  CPCResNode* head = nullptr;
};

// Item resistance flags.
constexpr std::uint8_t kItemResGroup = 0x01;  // the ID names a resistance group

class CGItemRes {
 public:
  std::uint8_t flags = 0;
  std::uint16_t id = 0;  // resistance or group ID
  std::uint16_t chance = 100;
  std::uint16_t repItem = 0;
  std::uint16_t charges = 0;
};
