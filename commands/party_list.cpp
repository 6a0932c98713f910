// The routines over a party list: freeing, listing, deaths, the turn order's look-ups, the
// members out of play and the game-flag exchange.
#include "commands/party_list.h"

#include <utility>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"

namespace {

// State 1 is out of play, listed as OFFMAP; an empty slot or a member without a creature is not in
// play either.
bool InPlay(const CGPC* member) { return member && member->creature && member->creature->state != 1; }

// Looks at hit points alone, so a living member may still be out of play; callers that need both
// test both.
bool Alive(const CGPC* member) { return member && member->creature && member->creature->hp > 0; }

const char* NameOf(const CGPC* member) {
  const char* name = member->creature ? member->creature->GetName() : nullptr;
  return name ? name : "";
}

// The member must have a creature, which ListPartyMembers checks before calling.
void ListDetailed(int slot, const CGPC* member) {
  const CGCreature* self = member->creature;
  PrintPrompt("%d: %s  HP %d/%d", slot, NameOf(member), self->hp, self->def ? self->def->hp : 0);
  if (member->maxSp != 0) PrintPrompt("  SP %d/%d", member->sp, member->maxSp);
  PrintNewLine();
  const struct {
    bool on;
    const char* word;
  } conditions[] = {
      {self->state == 1, "OFFMAP"},          {self->delay != 0, "DELAYED"},
      {self->armsParalyzed != 0, "CAN'T ATTACK"}, {self->legsParalyzed != 0, "CAN'T MOVE"},
      {self->sleepEffect != 0, "ASLEEP"},    {self->poisonEffect != 0, "POISONED"},
  };
  for (const auto& c : conditions)
    if (c.on) PrintMessage("%s", c.word);
}

}  // namespace

void DeletePartyList(CPartyList* list) {
  if (!list) return;
  // Slots count from 1, and the members go first because they are reached through the list.
  // Deleting an empty slot's null does nothing.
  for (int slot = 1; slot <= list->GetCount(); ++slot) delete list->At(slot);
  delete list;
}

int ListPartyMembers(const CPartyList* list, int detailed) {
  for (int slot = 1; list && slot <= list->GetCount(); ++slot) {
    const CGPC* member = list->At(slot);
    if (!member) continue;
    if (!member->creature) {
      PrintMessage("%d: UNDEFINED", slot);
    } else if (detailed) {
      ListDetailed(slot, member);
    } else {
      PrintMessage("%d: %s", slot, NameOf(member));
    }
  }
  return 1;
}

// Gives 1 when nobody is alive, 2 when the living are all out of play, and 0 when a living member
// is in play. With one member at 0 hp and another at 12 hp but off the map, alive is 1 and
// aliveInPlay is 0, so the result is 2. A null or empty list gives 1.
int CheckPartyDeaths(CPartyList* list) {
  int alive = 0, aliveInPlay = 0;
  for (int slot = 1; list && slot <= list->GetCount(); ++slot) {
    CGPC* member = list->At(slot);
    if (!member || !member->creature) continue;
    CGCreature* self = member->creature;
    // Setting the state to 1 takes the dead out of play, so a later call does not announce the
    // same death again.
    if (InPlay(member) && self->hp <= 0) {
      self->hp = 0;
      self->state = 1;
      PrintMessage("%s is dead!", NameOf(member));
    }
    if (self->hp > 0) {
      ++alive;
      if (InPlay(member)) ++aliveInPlay;
    }
  }
  if (alive == 0) return 1;
  return aliveInPlay == 0 ? 2 : 0;
}

// The search includes position itself, so a caller wanting the following member passes the slot
// after the current one. It returns 1 even when nobody is alive, with *member left null, so the
// pointer must be checked too. Members out of play are found as well, since only hit points count.
int GetNextPartyMember(CPartyList* list, int position, CGPC** member, int* slot, int* wrapped) {
  if (member) *member = nullptr;
  if (slot) *slot = 0;
  if (wrapped) *wrapped = 0;
  if (!list || !member) {
    PrintMessage("ERROR (GetNextPartyMember): Missing param(s)");
    return 0;
  }
  if (position == 0) {
    PrintMessage("ERROR (GetNextPartyMember): Invalid party position %d", position);
    return 0;
  }
  const int count = list->GetCount();
  if (count <= 0) {
    PrintMessage("ERROR (GetNextPartyMember): Invalid party size %d", count);
    return 0;
  }
  int pos = position;
  // Tries each slot at most once. In a party of 4 with slots 3 and 4 dead, a start at 3 tries 3
  // and 4, then 5 turns into 1 and sets wrapped.
  for (int tries = 0; tries < count; ++tries, ++pos) {
    if (pos > count || pos < 1) {
      pos = 1;
      if (wrapped) *wrapped = 1;
    }
    CGPC* candidate = list->At(pos);
    if (!Alive(candidate)) continue;
    *member = candidate;
    if (slot) *slot = pos;
    return 1;
  }
  return 1;
}

// Gives 2 when a living member in play in an earlier slot stands on the same square, 1 when none
// does, and 0 on an error. If slots 1 and 3 share a square, slot 3 gets 2 but slot 1 gets 1, as
// only earlier slots are compared.
int CheckStackedPM(CPartyList* list, int slot) {
  if (!list) {
    PrintMessage("ERROR (CheckStackedPM): Missing param(s)");
    return 0;
  }
  const int count = list->GetCount();
  if (count <= 0) {
    PrintMessage("ERROR (CheckStackedPM): Invalid party size %d", count);
    return 0;
  }
  if (slot > count) {
    PrintMessage("ERROR (CheckStackedPM): Invalid pos %d greater than list size %d", slot, count);
    return 0;
  }
  if (slot < 2) return 1;
  const CGPC* member = list->At(slot);
  if (!member || !member->creature) {
    PrintMessage("ERROR (CheckStackedPM): Could not get char %d", slot);
    return 0;
  }
  for (int earlier = 1; earlier < slot; ++earlier) {
    const CGPC* other = list->At(earlier);
    if (!InPlay(other) || !Alive(other)) continue;
    if (other->creature->x == member->creature->x && other->creature->y == member->creature->y) return 2;
  }
  return 1;
}

// 0 can mean "not found" because slots start at 1.
int GetPartyPos(const CPartyList* list, const CGPC* member) {
  if (!list || !member) return 0;
  for (int slot = 1; slot <= list->GetCount(); ++slot)
    if (list->At(slot) == member) return slot;
  return 0;
}

int CountActivePM(const CPartyList* list) {
  int count = 0;
  for (int slot = 1; list && slot <= list->GetCount(); ++slot)
    if (InPlay(list->At(slot))) ++count;
  return count;
}

int RestoreOffmapPM(CPartyList* list) {
  for (int slot = 1; list && slot <= list->GetCount(); ++slot) {
    CGPC* member = list->At(slot);
    // The dead stay out of play: CheckPartyDeaths gave them the same state 1, and only hit points
    // tell them from living members who are off the map.
    if (Alive(member) && !InPlay(member)) member->creature->state = 0;
  }
  return 1;
}

int ClearPMDelayed(CPartyList* list) {
  for (int slot = 1; list && slot <= list->GetCount(); ++slot) {
    CGPC* member = list->At(slot);
    if (member && member->creature) member->creature->delay = 0;
  }
  return 1;
}

int SwapPCFlags(CGPC* a, CGPC* b) {
  if (!a || !b) return 0;
  std::swap(a->flags, b->flags);
  return 1;
}

// A member with pcId 0 beats any other whatever the level; between equals in that, the higher
// level wins. With pcId and level 5/9, 0/2 and 0/4 in slots 1 to 3, the choice moves from slot 1
// to 2 to 3. Hit points are not looked at, so a dead member can be chosen.
CGPC* GetPrimaryPM(const CPartyList* list) {
  CGPC* best = nullptr;
  for (int slot = 1; list && slot <= list->GetCount(); ++slot) {
    CGPC* member = list->At(slot);
    if (!member) continue;
    if (!best) {
      best = member;
      continue;
    }
    const bool main = member->pcId == 0, bestMain = best->pcId == 0;
    // Strictly better only: on a tie the earlier slot stays.
    if ((main && !bestMain) || (main == bestMain && member->level > best->level)) best = member;
  }
  return best;
}

CGPC* FindPMByID(const CPartyList* list, std::uint16_t pcId) {
  for (int slot = 1; list && slot <= list->GetCount(); ++slot) {
    CGPC* member = list->At(slot);
    if (member && member->pcId == pcId) return member;
  }
  return nullptr;
}

CGPC* FindPMByStatus(const CPartyList* list, int outOfPlay) {
  for (int slot = 1; list && slot <= list->GetCount(); ++slot) {
    CGPC* member = list->At(slot);
    if (!member || !member->creature) continue;
    // The conditional binds loosest: an outOfPlay of 1 matches the first member out of play, dead
    // or living, and any other value the first who is both in play and alive.
    if (outOfPlay == 1 ? !InPlay(member) : InPlay(member) && Alive(member)) return member;
  }
  return nullptr;
}

CGPC* GetPartyMember(const CPartyList* list, int slot) { return list ? list->At(slot) : nullptr; }
