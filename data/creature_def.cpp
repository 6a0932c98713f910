/*
 * Copies and deletes creature definitions, with the care their owned parts need. A definition owns
 * its power outright, but its PC only while kDefCarriesPC is set, so the destructor and the copy
 * both ask that flag before deleting pc. A copy therefore starts without either object.
 */
#include "data/creature_def.h"

#include "data/pc.h"
#include "data/power.h"
#include "framework/vp_list.h"

CGCreatureDef::~CGCreatureDef() {
  delete power;
  if (defFlags & kDefCarriesPC) delete pc;
}

int CopyCreatureDef(const CGCreatureDef* src, CGCreatureDef* dst) {
  if (!src || !dst || src == dst) return 0;
  // The steps that can fail come first: on a return of 0 the power, the PC and the numbers of dst
  // are still its own.
  if (!ReplaceOwnedText(&dst->name, src->name) || !ReplaceOwnedText(&dst->look, src->look))
    return 0;
  delete dst->power;
  // The flag of dst has to be read before defFlags is overwritten below.
  if (dst->defFlags & kDefCarriesPC) delete dst->pc;
  dst->id = src->id;
  dst->kind = src->kind;
  dst->tile = src->tile;
  dst->vtile = src->vtile;
  dst->terrain = src->terrain;
  dst->aiMode = src->aiMode;
  dst->moveFlags = src->moveFlags;
  dst->hp = src->hp;
  dst->ac = src->ac;
  dst->ab = src->ab;
  for (int i = 0; i < 3; ++i) dst->dice[i] = src->dice[i];
  dst->range = src->range;
  dst->rangeColor = src->rangeColor;
  dst->attackDelay = src->attackDelay;
  for (int i = 0; i < 3; ++i) dst->saves[i] = src->saves[i];
  dst->combatFlags = src->combatFlags;
  dst->xp = src->xp;
  dst->treasure = src->treasure;
  dst->boardFlags = src->boardFlags;
  dst->board[0] = src->board[0];
  dst->board[1] = src->board[1];
  dst->wind = src->wind;
  dst->egroup = src->egroup;
  dst->egTreasure = src->egTreasure;
  dst->arEffect = src->arEffect;
  dst->powerEffect = src->powerEffect;
  // Sharing the pointer would make both destructors delete the same power.
  dst->power = nullptr;
  dst->resistance = src->resistance;
  dst->killScript = src->killScript;
  dst->refId = src->refId;
  dst->type[0] = src->type[0];
  dst->type[1] = src->type[1];
  dst->powerLevel = src->powerLevel;
  // The flag stays off so that deleting the copy never reaches the source's PC.
  dst->defFlags = static_cast<std::uint8_t>(src->defFlags & ~kDefCarriesPC);
  dst->pc = nullptr;
  return 1;
}

int DeleteCreatureDefID(CVPListOf<CGCreatureDef>* list, int id) {
  CGCreatureDef* def = list ? list->At(id) : nullptr;
  if (!def) return 0;
  // The position is emptied first so that the list holds no pointer to a deleted record. Creatures
  // whose def points to it are not updated.
  list->SetAt(id, nullptr);
  delete def;
  return 1;
}
