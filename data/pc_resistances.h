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

// Resistance node kinds.
constexpr std::uint8_t kResItem = 1;
constexpr std::uint8_t kResPointDef = 2;
constexpr std::uint8_t kResPointPool = 3;

// Singly linked; owns its nodes.
class CPCResList {
 public:
  CPCResList() = default;
  ~CPCResList();
  CPCResList(const CPCResList&) = delete;
  CPCResList& operator=(const CPCResList&) = delete;

  void RemoveAll();
  // A new zeroed node at the head, or after node (at the head for nullptr); nullptr out of
  // memory.
  CPCResNode* AddFirst();
  CPCResNode* AddAfter(CPCResNode* node);
  // Node n, counted from 1; nullptr past the end.
  CPCResNode* GetNth(int n) const;
  // The 1-based position of node; 0 when it is not in the list.
  int IndexOf(const CPCResNode* node) const;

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
