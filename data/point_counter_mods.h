// Point-counter modifiers of a PC: small signed counters bound to a roll target and a group,
// spent up to their use maximum per roll until they reach 0; penalties are negative ones.
#pragma once
#include <cstdint>

// Roll targets (modifier types).
constexpr std::uint8_t kModNone = 0;
constexpr std::uint8_t kModAll = 1;  // every target except AC
constexpr std::uint8_t kModAC = 2;
constexpr std::uint8_t kModAB = 3;
constexpr std::uint8_t kModFort = 4;
constexpr std::uint8_t kModRef = 5;
constexpr std::uint8_t kModWill = 6;

class CPointCounterMod {
 public:
  std::uint8_t type = 0;  // a roll target above
  std::uint16_t group = 0;
  std::int16_t points = 0;  // positive a bonus, negative a penalty
  std::uint8_t useMax = 0;  // per roll
  CPointCounterMod* next = nullptr;
};

// Singly linked; owns its nodes.
class CPointCounterModList {
 public:
  CPointCounterModList() = default;
  ~CPointCounterModList();
  CPointCounterModList(const CPointCounterModList&) = delete;
  CPointCounterModList& operator=(const CPointCounterModList&) = delete;

  // A new zeroed node after node (at the head for nullptr); nullptr out of memory.
  CPointCounterMod* AddAfter(CPointCounterMod* node);
  // Deletes the node after node (the head for nullptr); 0 when there is none.
  int RemoveAfter(CPointCounterMod* node);
  void RemoveAll();
  // The modifier of a group: 1 appended, 2 the group's node replaced, 3 a stronger node of
  // the group kept, 0 out of memory.
  int SetGroup(std::uint8_t type, std::uint16_t group, std::int16_t points, std::uint8_t useMax);
  // What the nodes serving target give to one roll; they are used up by as much, and every
  // node at 0 afterwards is removed.
  int Consume(std::uint8_t target);
  // The first node with points between limit and 0 (its sign): 1 removed, 2 none.
  int RemoveOne(int limit);
  // Every node whose points have the sign of sign: 1 some removed, 2 none.
  int RemoveSign(int sign);
  // How much of amount fits under cap beside the points already held (group excluded when
  // it is not 0).
  int GetRoom(int amount, int cap, std::uint16_t excludedGroup) const;
  int Count() const;

  CPointCounterMod* head = nullptr;

 private:
  // Deletes the node *link points to; *link then holds its successor.
  void Unlink(CPointCounterMod** link);
};

// Makes the list a holder points to when it has none. 1 when it exists or was made.
int CheckCreatePointCMList(CPointCounterModList** holder);
// One line per node: index, type, group, points, use maximum.
void DebugPointCounterMods(const CPointCounterModList* list);
// "Point modifiers:" and a line per node, when there are nodes.
void DisplayPointCounterMods(const CPointCounterModList* list);
// The type's word, or "UNDEF".
const char* GetModTypeName(int type);
