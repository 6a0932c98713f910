/*
 * Sets up and frees what the player character owns. Init builds a creature, its definition and an
 * inventory before replacing the earlier ones; the destructor frees them with the other owned
 * parts.
 */
#include "data/pc.h"

#include <new>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/keyword_codes.h"
#include "data/pc_resistances.h"
#include "data/point_counter_mods.h"
#include "data/vehicle.h"
#include "data/word_list.h"
#include "framework/data_buffer.h"

CGPC::~CGPC() {
  delete spells;
  delete inventory;
  delete moraleCategories;
  delete pointMods;
  delete resistances;
  delete creature;
  delete vehicle;
  delete flags;
}

int CGPC::Init() {
  auto* def = new (std::nothrow) CGCreatureDef;
  auto* own = new (std::nothrow) CGCreature;
  auto* inv = new (std::nothrow) CGInventory;
  // The PC is still unchanged here, so a failed allocation keeps its earlier creature and
  // inventory.
  if (!def || !own || !inv) {
    delete def;
    delete own;
    delete inv;
    return 0;
  }
  def->aiMode = kAIModePC;
  own->stateFlags |= kCreatureOwnsDef;
  own->Init(0, def);
  delete creature;
  creature = own;
  delete inventory;
  inventory = inv;
  return 1;
}
