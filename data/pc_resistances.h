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

  // The first entry with the resistance ID; nullptr when none.
  CPCResNode* Find(std::uint16_t rid) const;
  // Deletes the node and every entry that draws on it (a pool is never freed under an entry
  // that points to it, whatever its reference count says). 1, 0 when it is not in the list.
  int Remove(CPCResNode* node);
  // Every ITEM entry of the item. The number removed.
  int RemoveItem(std::uint16_t itemId);
  // New entries at the head; nullptr out of memory.
  CPCResNode* AddItemEntry(std::uint16_t rid, std::uint8_t chance, std::uint16_t itemId, std::int16_t charges,
                           std::uint16_t repItem);
  CPCResNode* AddPointPool(std::int16_t points);
  // A point-based entry; with a pool, points are what one use costs and the pool pays. An
  // existing entry of the ID with a higher chance wins: nullptr, nothing added.
  CPCResNode* AddPointDef(std::uint16_t rid, std::uint8_t chance, std::int16_t points, std::uint16_t trid,
                          CPCResNode* pool);
  // Removes a point-based entry; its pool loses a reference and goes (with every entry on
  // it) at 0 references. 1/0.
  int RemoveDecRefUsage(CPCResNode* node);
  // The pool and every entry on it. 1/0.
  int RemovePPoolAndRefs(CPCResNode* pool);
  // As RemovePPoolAndRefs when the pool's points are 0 or below: 1 removed, 2 kept, 0 error.
  int RemoveEmptyPool(CPCResNode* pool);
  // 5 x the points of the pools and of the point-based entries that pay for themselves,
  // leaving out those of a non-zero trid.
  int GetPoolPoints(std::uint16_t trid) const;
  int SetTRID(CPCResNode* node, std::uint16_t trid);
  // The TRID of the entry held for the resistance ID; 0 when none.
  std::uint16_t GetTRID(std::uint16_t rid) const;
  // Every point-based entry and every pool: 1 some removed, 2 none.
  int RemovePoints();

  CPCResNode* head = nullptr;

 private:
  // Unlinks and deletes the node alone; 1, 0 when it is not in the list.
  int Delete(CPCResNode* node);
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
