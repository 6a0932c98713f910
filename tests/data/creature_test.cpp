/*
 * Exercises creatures, creature definitions and NPC definitions in memory, with no file or display
 * involved. A definition is filled by hand, Init hands its values to a creature, and the name,
 * copy and delete routines then run on the results. Much of it turns on ownership: which object
 * frees a name, a power or a private definition, and which one merely points at it.
 */
#include "data/creature.h"

#include <gtest/gtest.h>

#include "data/creature_def.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/vp_list.h"

namespace {

TEST(CreatureTest, InitTakesTheDefinitionsValuesOnlyWhereUnset) {
  CGCreatureDef def;
  def.id = 7;
  def.hp = 30;
  def.aiMode = 3;
  def.combatFlags = kCombatDefender;
  // Init turns definition flags into creature flags: the combat flag arrives in creatureFlags and
  // these two arrive in stateFlags. The checks below compare for equality, so a stray extra bit
  // fails too.
  def.defFlags = kDefTempReplacement | kDefTemporary;

  CGCreature fresh;
  // The home place is unset here, so Init takes it from the current place: 4, 9 gives home 4, 9.
  fresh.x = 4;
  fresh.y = 9;
  ASSERT_EQ(fresh.Init(12, &def), 1);
  EXPECT_EQ(fresh.id, 12);
  EXPECT_EQ(fresh.defId, 7);
  EXPECT_EQ(fresh.hp, 30);
  EXPECT_EQ(fresh.aiMode, 3);
  EXPECT_EQ(fresh.homeX, 4);
  EXPECT_EQ(fresh.homeY, 9);
  EXPECT_EQ(fresh.creatureFlags, kCreatureDefender);
  EXPECT_EQ(fresh.stateFlags, kCreatureTempDef | kCreatureTempRepDef);

  CGCreature set;
  // Fields set before Init win over the definition: 5 hit points stay 5 although the definition
  // has 30.
  set.hp = 5;
  set.aiMode = 5;
  set.homeX = 1;
  set.homeY = 2;
  ASSERT_EQ(set.Init(1, &def), 1);
  EXPECT_EQ(set.hp, 5);
  EXPECT_EQ(set.aiMode, 5);
  EXPECT_EQ(set.homeX, 1);
  EXPECT_EQ(set.homeY, 2);

  EXPECT_EQ(set.Init(1, nullptr), 0);
}

TEST(CreatureTest, HiddenNPCNameShowsOnceMet) {
  CGCreatureDef def;
  def.SetName("Old Woman");
  CGNPCDef npc;
  npc.SetName("Maren");
  npc.npcFlags = kNPCHideName;
  CGCreature c;
  c.Init(1, &def);
  EXPECT_STREQ(c.GetName(), "Old Woman");
  // With kNPCHideName set, GetName keeps giving the definition's name until kCreatureMet is set,
  // while GetTrueName ignores both flags.
  c.npcDef = &npc;
  EXPECT_STREQ(c.GetName(), "Old Woman");
  EXPECT_STREQ(c.GetTrueName(), "Maren");
  c.stateFlags |= kCreatureMet;
  EXPECT_STREQ(c.GetName(), "Maren");
  npc.npcFlags = 0;
  c.stateFlags = 0;
  EXPECT_STREQ(c.GetName(), "Maren");
  // An NPC without a name falls back to the definition's name, even when nothing is hidden.
  npc.SetName(nullptr);
  EXPECT_STREQ(c.GetName(), "Old Woman");
}

TEST(CreatureTest, CopiesOwnTheirTextsButNoPowerOrPC) {
  auto* src = new CGCreatureDef;
  src->SetName("Party Member");
  src->look = new char[4]{'o', 'l', 'd', 0};
  src->hp = 12;
  src->saves[2] = -3;
  src->power = new CGPower;
  src->pc = new CGPC;
  // The copy loses kDefCarriesPC because it gets no PC, while kDefTemporary is carried over.
  src->defFlags = kDefCarriesPC | kDefTemporary;

  auto* copy = new CGCreatureDef;
  copy->power = new CGPower;  // freed by the copy
  ASSERT_EQ(CopyCreatureDef(src, copy), 1);
  EXPECT_NE(copy->name, src->name);
  EXPECT_STREQ(copy->name, "Party Member");
  EXPECT_STREQ(copy->look, "old");
  EXPECT_EQ(copy->hp, 12);
  EXPECT_EQ(copy->saves[2], -3);
  EXPECT_EQ(copy->power, nullptr);
  EXPECT_EQ(copy->pc, nullptr);
  EXPECT_EQ(copy->defFlags, kDefTemporary);
  delete copy;  // frees neither the source's power nor its PC
  EXPECT_NE(src->power, nullptr);
  delete src;

  CGNPCDef npc;
  npc.SetName("Tobin");
  npc.store = 3;
  npc.conversation = new char[2]{'x', 0};
  npc.offer = new CGNPCOffer;
  npc.gift = new CGNPCGive;
  CGNPCDef npcCopy;
  ASSERT_EQ(CopyNPCDef(&npc, &npcCopy), 1);
  EXPECT_STREQ(npcCopy.name, "Tobin");
  EXPECT_EQ(npcCopy.store, 3);
  EXPECT_EQ(npcCopy.conversation, nullptr);
  EXPECT_EQ(npcCopy.offer, nullptr);
  EXPECT_EQ(npcCopy.gift, nullptr);
}

TEST(CreatureTest, CopyOfACreatureBorrowsItsPrivateDefinition) {
  CGCreature owner;
  owner.stateFlags = kCreatureOwnsDef | kCreatureMet;
  // Init keeps the kCreatureOwnsDef set beforehand. The copy shares the pointer but drops that
  // flag, so only the owner frees the definition.
  owner.Init(3, new CGCreatureDef);
  owner.hp = 8;
  CGCreature copy;
  ASSERT_EQ(CopyCreature(&owner, &copy), 1);
  EXPECT_EQ(copy.def, owner.def);
  EXPECT_EQ(copy.hp, 8);
  EXPECT_EQ(copy.stateFlags, kCreatureMet);
}

TEST(CreatureTest, DeleteDefinitionByID) {
  CVPListOf<CGCreatureDef> list;
  ASSERT_EQ(list.Init(2), 1);
  list.SetAt(2, new CGCreatureDef);
  // IDs are list positions counted from 1. Position 1 exists but is empty and 3 lies past the end
  // of a list of 2; both give 0.
  EXPECT_EQ(DeleteCreatureDefID(&list, 1), 0);
  EXPECT_EQ(DeleteCreatureDefID(&list, 3), 0);
  EXPECT_EQ(DeleteCreatureDefID(&list, 2), 1);
  EXPECT_EQ(list.CountUsed(), 0);
  CVPListOf<CGNPCDef> npcs;
  ASSERT_EQ(npcs.Init(1), 1);
  npcs.SetAt(1, new CGNPCDef);
  EXPECT_EQ(DeleteNPCDefID(&npcs, 0), 0);
  EXPECT_EQ(DeleteNPCDefID(&npcs, 1), 1);
  EXPECT_EQ(DeleteNPCDefID(nullptr, 1), 0);
}

}  // namespace
