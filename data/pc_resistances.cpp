/*
 * Keeps a list of resistance entries in which one node may point to another, its pool, and draw on
 * that pool's points. Removing a single entry goes through Remove, which takes along the entries
 * pointing to it, so that no pool pointer outlives its node. A pool's itemId counts its users:
 * AddPointDef raises it and RemoveDecRefUsage lowers it. As one removal can delete several nodes,
 * the loops that remove start again from the head each time.
 */
#include "data/pc_resistances.h"

#include <cstdint>
#include <new>

#include "framework/console.h"

CPCResList::~CPCResList() { RemoveAll(); }

void CPCResList::RemoveAll() {
  while (head) {
    CPCResNode* next = head->next;
    delete head;
    head = next;
  }
}

CPCResNode* CPCResList::AddFirst() { return AddAfter(nullptr); }

CPCResNode* CPCResList::AddAfter(CPCResNode* node) {
  auto* added = new (std::nothrow) CPCResNode;
  if (!added) return nullptr;
  // Points to the link to be changed, so the head needs no case of its own.
  CPCResNode** link = node ? &node->next : &head;
  added->next = *link;
  *link = added;
  return added;
}

CPCResNode* CPCResList::GetNth(int n) const {
  if (n < 1) return nullptr;
  CPCResNode* node = head;
  for (int i = 1; node && i < n; ++i) node = node->next;
  return node;
}

int CPCResList::IndexOf(const CPCResNode* node) const {
  int index = 1;
  // Compares addresses and never reads node, so AddPointDef can ask about a pool that may already
  // be deleted.
  for (const CPCResNode* at = head; at; at = at->next, ++index)
    if (at == node) return index;
  return 0;
}

CPCResNode* CPCResList::Find(std::uint16_t rid) const {
  for (CPCResNode* at = head; at; at = at->next)
    if (at->rid == rid) return at;
  return nullptr;
}

int CPCResList::Delete(CPCResNode* node) {
  for (CPCResNode** link = &head; *link; link = &(*link)->next) {
    if (*link != node) continue;
    *link = node->next;
    delete node;
    return 1;
  }
  return 0;
}

int CPCResList::Remove(CPCResNode* node) {
  // Finding the node in the list comes first, since the next step writes to it.
  if (!node || !IndexOf(node)) return 0;
  // A character file may link entries in a ring; it is cut here.
  node->pool = nullptr;
  for (;;) {
    // Searched anew from the head after each removal, because the recursive call may have deleted
    // further nodes.
    CPCResNode* user = nullptr;
    for (CPCResNode* at = head; at && !user; at = at->next)
      if (at->pool == node) user = at;
    if (!user) break;
    Remove(user);
  }
  return Delete(node);
}

int CPCResList::RemoveItem(std::uint16_t itemId) {
  int removed = 0;
  for (;;) {
    CPCResNode* entry = head;
    while (entry && !(entry->kind == kResItem && entry->itemId == itemId)) entry = entry->next;
    if (!entry || !Remove(entry)) return removed;
    ++removed;
  }
}

CPCResNode* CPCResList::AddItemEntry(std::uint16_t rid, std::uint8_t chance, std::uint16_t itemId,
                                     std::int16_t charges, std::uint16_t repItem) {
  CPCResNode* node = AddFirst();
  if (!node) return nullptr;
  node->kind = kResItem;
  node->rid = rid;
  node->chance = chance;
  node->itemId = itemId;
  node->points = charges;
  node->trid = repItem;
  return node;
}

CPCResNode* CPCResList::AddPointPool(std::int16_t points) {
  CPCResNode* node = AddFirst();
  if (!node) return nullptr;
  // itemId stays 0: the pool has no users until AddPointDef links one.
  node->kind = kResPointPool;
  node->points = points;
  return node;
}

// Replaces the entry held for the same ID, then adds the new one. An old chance of 50 beats a new
// 25, while equal chances let the new entry in.
CPCResNode* CPCResList::AddPointDef(std::uint16_t rid, std::uint8_t chance, std::int16_t points, std::uint16_t trid,
                                    CPCResNode* pool) {
  CPCResNode* old = head;
  while (old && !(old->kind == kResPointDef && old->rid == rid)) old = old->next;
  if (old) {
    if (old->chance > chance) return nullptr;
    if (old->pool && old->pool == pool) {
      // The new entry takes over the old one's reference: the pool must stay.
      if (pool->itemId > 0) --pool->itemId;
      Remove(old);
    } else if (old->pool && trid != 0 && trid == old->trid) {
      // With the same non-zero trid, the old pool goes with all its entries, the old one included.
      RemovePPoolAndRefs(old->pool);
    } else {
      // Otherwise the old entry gives up one reference, and its pool stays while others use it.
      RemoveDecRefUsage(old);
    }
  }
  // A pool linked into the removed one by a character file went with it.
  if (pool && !IndexOf(pool)) return nullptr;
  CPCResNode* node = AddFirst();
  if (!node) return nullptr;
  node->kind = kResPointDef;
  node->rid = rid;
  node->chance = chance;
  node->points = points;
  node->trid = trid;
  node->pool = pool;
  // Stops at the largest 16-bit value instead of wrapping to 0.
  if (pool && pool->itemId < UINT16_MAX) ++pool->itemId;
  return node;
}

int CPCResList::RemoveDecRefUsage(CPCResNode* node) {
  if (!node) return 0;
  CPCResNode* pool = node->pool;
  if (pool) {
    // With 2 references the pool drops to 1 and only the entry goes; with 1 it drops to 0 and
    // takes the entry along.
    if (pool->itemId > 0) --pool->itemId;
    if (pool->itemId == 0) {
      // The entry goes with its pool.
      if (RemovePPoolAndRefs(pool)) return 1;
      PrintMessage("ERROR (RemoveDecRefUsage): Remove of referenced pool failed");
      return 0;
    }
  }
  if (Remove(node)) return 1;
  PrintMessage("ERROR (RemoveDecRefUsage): Remove failed");
  return 0;
}

int CPCResList::RemovePPoolAndRefs(CPCResNode* pool) {
  if (Remove(pool)) return 1;
  PrintMessage("ERROR (RemovePPoolAndRefs): Remove failed");
  return 0;
}

int CPCResList::RemoveEmptyPool(CPCResNode* pool) {
  if (!pool) return 0;
  if (pool->points > 0) return 2;
  return RemovePPoolAndRefs(pool);
}

int CPCResList::GetPoolPoints(std::uint16_t trid) const {
  int sum = 0;
  for (const CPCResNode* at = head; at; at = at->next) {
    // An entry with a pool is left out, as its points are a cost per use. A pool of 4 and a lone
    // entry of 3 give 5 * 7 = 35.
    const bool paysItself = (at->kind == kResPointDef && !at->pool) || at->kind == kResPointPool;
    if (paysItself && !(trid != 0 && at->trid == trid)) sum += at->points;
  }
  return 5 * sum;
}

int CPCResList::SetTRID(CPCResNode* node, std::uint16_t trid) {
  if (!node) return 0;
  node->trid = trid;
  return 1;
}

std::uint16_t CPCResList::GetTRID(std::uint16_t rid) const {
  for (const CPCResNode* at = head; at; at = at->next)
    if (at->kind == kResPointDef && at->rid == rid) return at->trid;
  return 0;
}

int CPCResList::RemovePoints() {
  int removed = 0;
  for (;;) {
    // Searches from the head again, as removing a pool may have deleted any of the following
    // nodes.
    CPCResNode* entry = head;
    while (entry && entry->kind != kResPointDef && entry->kind != kResPointPool) entry = entry->next;
    if (!entry || !Remove(entry)) return removed ? 1 : 2;
    ++removed;
  }
}
