// What the creature AI keeps between look-ups so that no creature's turn walks the whole
// creature list: the members of each group and the defenders, and when the range retreat was
// last decided. Both go stale by the game's census (creatures coming or going, a script
// running) and are rebuilt on the next use.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/typed_lists.h"

class CGCreature;
class CMap;

class CCreatureGroupIndex {
 public:
  // Rebuilds from the list unless it was built from this list at this census.
  void Refresh(const CVPListOf<CGCreature>* list, std::uint32_t census);
  // List positions, in list order. Read them back through the list: a position may have been
  // emptied since (a kill), and a creature may have left its group.
  const std::vector<int>& Members(std::uint8_t group) const { return groups_[group]; }
  const std::vector<int>& Defenders() const { return defenders_; }

 private:
  const CVPListOf<CGCreature>* list_ = nullptr;
  std::uint32_t census_ = 0;
  bool built_ = false;
  std::vector<int> groups_[256];  // group 0 (none) stays empty
  std::vector<int> defenders_;
};

// The state of the world the range retreat was decided in.
struct CRangeRetreatMemo {
  const void* list = nullptr;
  const CMap* map = nullptr;
  std::uint32_t census = 0;
  std::uint32_t pass = 0;
  int partyX = 0;
  int partyY = 0;
  bool valid = false;
};
