#include "data/pc.h"

#include <gtest/gtest.h>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/pc_resistances.h"
#include "data/point_counter_mods.h"
#include "data/vehicle.h"
#include "data/word_list.h"
#include "framework/data_buffer.h"

namespace {

// A PC with everything it can own, carried by a map creature's definition: deleting the
// definition frees all of it (the sanitizers check).
TEST(PCTest, APCOwnsItsCreatureDefinitionAndPossessions) {
  auto* pc = new CGPC;
  EXPECT_EQ(pc->vehicleAc, -1);
  ASSERT_EQ(pc->Init(), 1);
  ASSERT_NE(pc->creature, nullptr);
  ASSERT_NE(pc->creature->def, nullptr);
  EXPECT_EQ(pc->creature->def->aiMode, kAIModePC);
  EXPECT_EQ(pc->creature->id, 0);
  EXPECT_TRUE(pc->creature->stateFlags & kCreatureOwnsDef);
  ASSERT_NE(pc->inventory, nullptr);
  ASSERT_EQ(pc->Init(), 1);  // a second Init replaces what the first made

  ASSERT_EQ(pc->inventory->items.Init(3), 1);
  pc->inventory->items.SetAt(2, new CGItem);
  pc->spells = new CWArray;
  pc->moraleCategories = new CDataBuffer;
  pc->moraleCategories->Init(2, 2);
  pc->pointMods = new CPointCounterModList;
  pc->pointMods->head = new CPointCounterMod;
  pc->pointMods->head->next = new CPointCounterMod;
  pc->resistances = new CPCResList;
  pc->resistances->head = new CPCResNode;
  pc->vehicle = new CGVehicle;
  pc->flags = new CBList;
  pc->flags->Init(8);

  CGCreatureDef waiting;
  waiting.pc = pc;
  waiting.defFlags = kDefCarriesPC;
}

}  // namespace
