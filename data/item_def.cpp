/*
 * Releases the parts a definition owns; one left at nullptr needs no check.
 */
#include "data/item_def.h"

#include "data/pc_resistances.h"

CGItemDef::~CGItemDef() {
  delete[] useMessage;
  delete res;
  delete spell;
}
