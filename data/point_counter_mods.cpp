// CPointCounterModList: adding by group, spending per roll, removing and showing modifiers.
#include "data/point_counter_mods.h"

#include <cstdlib>
#include <new>

#include "data/keyword_codes.h"
#include "framework/console.h"

CPointCounterModList::~CPointCounterModList() { RemoveAll(); }

CPointCounterMod* CPointCounterModList::AddAfter(CPointCounterMod* node) {
  auto* added = new (std::nothrow) CPointCounterMod;
  if (!added) {
    PrintMessage("ERROR (CPointCounterModList::AddAfter): Could not allocate new element");
    return nullptr;
  }
  // The link to be changed is either the head or a node's next, so both cases share the code
  // below.
  CPointCounterMod** link = node ? &node->next : &head;
  added->next = *link;
  *link = added;
  return added;
}

int CPointCounterModList::RemoveAfter(CPointCounterMod* node) {
  CPointCounterMod** link = node ? &node->next : &head;
  if (!*link) return 0;
  Unlink(link);
  return 1;
}

void CPointCounterModList::Unlink(CPointCounterMod** link) {
  // The successor is stored in *link before the delete, so a caller can go on from the same link
  // without moving it.
  CPointCounterMod* gone = *link;
  *link = gone->next;
  delete gone;
}

void CPointCounterModList::RemoveAll() {
  while (head) RemoveAfter(nullptr);
}

// Keeps one node per group as long as groups are set through here. The use maximum decides first,
// then the size of the points without their sign: held 5 points with maximum 2 gives way to 1
// point with maximum 3, but stays against -5 with maximum 2.
int CPointCounterModList::SetGroup(std::uint8_t type, std::uint16_t group, std::int16_t points,
                                   std::uint8_t useMax) {
  CPointCounterMod* last = nullptr;
  for (CPointCounterMod* node = head; node; node = node->next) {
    last = node;
    if (node->group != group) continue;
    if (node->useMax > useMax || (node->useMax == useMax && std::abs(node->points) >= std::abs(points))) return 3;
    node->type = type;
    node->points = points;
    node->useMax = useMax;
    return 2;
  }
  // The loop has left last at the tail, or null for an empty list, so the node is appended.
  CPointCounterMod* added = AddAfter(last);
  if (!added) return 0;
  added->type = type;
  added->group = group;
  added->points = points;
  added->useMax = useMax;
  return 1;
}

// Takes at most useMax from each serving node and moves its points towards 0. With -5 points and
// maximum 2, successive rolls get -2, -2 and -1, and then the node is gone. A maximum of 0 gives
// nothing and uses nothing up.
int CPointCounterModList::Consume(std::uint8_t target) {
  int bonus = 0;
  CPointCounterMod** link = &head;
  while (*link) {
    CPointCounterMod* node = *link;
    if (node->type == target || (node->type == kModAll && target != kModAC)) {
      const int p = node->points;
      const int magnitude = p < 0 ? -p : p;
      const int use = magnitude < node->useMax ? magnitude : node->useMax;
      const int given = p < 0 ? -use : use;
      bonus += given;
      node->points = static_cast<std::int16_t>(p - given);
    }
    // Checked for nodes of other targets too. After Unlink, link already holds the successor, so
    // stepping on would skip a node.
    if (node->points == 0)
      Unlink(link);
    else
      link = &node->next;
  }
  return bonus;
}

int CPointCounterModList::RemoveOne(int limit) {
  if (limit == 0) return 2;
  for (CPointCounterMod** link = &head; *link; link = &(*link)->next) {
    const int p = (*link)->points;
    // The sign of limit picks the side: -3 matches points from -3 to -1, and 3 matches 1 to 3.
    // Nodes at 0 match neither.
    if (limit < 0 ? (p >= limit && p < 0) : (p > 0 && p <= limit)) {
      Unlink(link);
      return 1;
    }
  }
  return 2;
}

int CPointCounterModList::RemoveSign(int sign) {
  if (sign == 0) return 2;
  int removed = 0;
  CPointCounterMod** link = &head;
  while (*link) {
    const int p = (*link)->points;
    if (sign < 0 ? p < 0 : p > 0) {
      Unlink(link);
      removed = 1;
    } else {
      // Moves on only when nothing was unlinked, so neighbouring matches are both removed.
      link = &(*link)->next;
    }
  }
  return removed ? 1 : 2;
}

// Penalties count by their size, like bonuses. With 7 held and cap 10, an amount of 2 fits whole,
// 5 is cut to 3, and at 10 held nothing is left.
int CPointCounterModList::GetRoom(int amount, int cap, std::uint16_t excludedGroup) const {
  long held = 0;
  for (const CPointCounterMod* node = head; node; node = node->next) {
    if (excludedGroup != 0 && node->group == excludedGroup) continue;
    held += std::abs(node->points);
  }
  if (held + amount <= cap) return amount;
  if (held < cap) return static_cast<int>(cap - held);
  return 0;
}

int CPointCounterModList::Count() const {
  int n = 0;
  for (const CPointCounterMod* node = head; node; node = node->next) ++n;
  return n;
}

int CheckCreatePointCMList(CPointCounterModList** holder) {
  if (!holder) {
    PrintMessage("ERROR (CheckCreatePointCMList): Missing param(s)");
    return 0;
  }
  // An existing list is kept with its nodes.
  if (*holder) return 1;
  *holder = new (std::nothrow) CPointCounterModList;
  if (!*holder) {
    PrintMessage("ERROR (CheckCreatePointCMList): Could not create list");
    return 0;
  }
  return 1;
}

void DebugPointCounterMods(const CPointCounterModList* list) {
  int index = 0;
  // A null list prints nothing.
  for (const CPointCounterMod* node = list ? list->head : nullptr; node; node = node->next, ++index)
    PrintMessage("%d: MT: %s  GR: %d  PTS: %d  UM: %d", index, GetModTypeName(node->type), node->group,
                 node->points, node->useMax);
}

void DisplayPointCounterMods(const CPointCounterModList* list) {
  if (!list || !list->head) return;
  PrintMessage("Point modifiers:");
  for (const CPointCounterMod* node = list->head; node; node = node->next)
    PrintMessage(" Type: %s  Points: %d  Use Max: %d", GetModTypeName(node->type), node->points, node->useMax);
}

// Never null, so the result can go straight to a %s.
const char* GetModTypeName(int type) {
  const char* word = ModTargetName(type);
  return word ? word : "UNDEF";
}
