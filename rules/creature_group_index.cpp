// CCreatureGroupIndex: the groups and defenders of a creature list.
#include "rules/creature_group_index.h"

#include "data/creature.h"

// Rebuilds both position lists only when the list pointer or the census differs from the last
// build. The vectors are emptied but keep their memory, and a null list leaves them empty yet
// still counts as built.
void CCreatureGroupIndex::Refresh(const CVPListOf<CGCreature>* list, std::uint32_t census) {
  if (built_ && list == list_ && census == census_) return;
  for (std::vector<int>& members : groups_) members.clear();
  defenders_.clear();
  list_ = list;
  census_ = census;
  built_ = true;
  if (!list) return;
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    const CGCreature* creature = list->At(pos);
    if (!creature || !creature->def) continue;
    if (creature->groupId) groups_[creature->groupId].push_back(pos);
    if (creature->creatureFlags & kCreatureDefender) defenders_.push_back(pos);
  }
}
