/*
 * Frees what NPC records own, and copies a record's plain values and texts while leaving its
 * conversation, offer and gift behind.
 */
#include "data/npc_def.h"

#include "framework/vp_list.h"

CGNPCOffer::~CGNPCOffer() {
  delete[] acceptMessage;
  delete[] refuseMessage;
}

CGNPCDef::~CGNPCDef() {
  delete[] conversation;
  delete offer;
  delete gift;
}

int CopyNPCDef(const CGNPCDef* src, CGNPCDef* dst) {
  if (!src || !dst || src == dst) return 0;
  // These two can run out of memory, so they come first: a 0 here leaves dst's other values
  // untouched, though its name may already be replaced.
  if (!ReplaceOwnedText(&dst->name, src->name) || !ReplaceOwnedText(&dst->look, src->look))
    return 0;
  delete[] dst->conversation;
  dst->conversation = nullptr;
  delete dst->offer;
  dst->offer = nullptr;
  delete dst->gift;
  dst->gift = nullptr;
  dst->id = src->id;
  dst->kind = src->kind;
  dst->tile = src->tile;
  dst->vtile = src->vtile;
  dst->conversationValue = src->conversationValue;
  dst->store = src->store;
  dst->aiMode = src->aiMode;
  dst->anchor = src->anchor;
  dst->npcFlags = src->npcFlags;
  return 1;
}

int DeleteNPCDefID(CVPListOf<CGNPCDef>* list, int id) {
  CGNPCDef* def = list ? list->At(id) : nullptr;
  if (!def) return 0;
  // The slot is cleared before the delete, so the list keeps no pointer to a freed record.
  list->SetAt(id, nullptr);
  delete def;
  return 1;
}
