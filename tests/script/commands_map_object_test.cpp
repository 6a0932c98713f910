// The map-object commands on the harness map with a stacked cell: a Cellar Spider over two
// items at (3, 3), a hidden Grey Wolf, a scroll whose get script deletes it and a strongbox.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/location.h"
#include "data/pc.h"
#include "data/treasure_ex.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/script_command_fixture.h"

namespace {

// Builds the whole expected output of a failing command: its own error text, then the two lines
// the run adds. The pieces join as adjacent literals, so `line` has to be a string literal.
// `position` counts script lines from 0 and is not the number written in the script: in
// RemoveMapObjAtThePartysCell the line tagged 20 fails and is reported as 1.
#define FAILED_AT(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define FAILED(line) FAILED_AT(line, 0)
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

// Item IDs and creature IDs of the set-up, in the order it makes them.
constexpr int kRations = 1, kArrows = 2, kScroll = 3;
// These are positions in the creature list, not definition numbers: the spider is made from
// definition 2 and the wolf from definition 6. Position 1 stays with the rat, so the first two
// creatures made after Clean get 2 and 3.
constexpr int kSpider = 2, kWolf = 3;

// A later call replaces the lines of an earlier one. Objects writes a script that deletes the
// scroll, so a case that needs other lines has to call this after Objects.
void WriteScript91(const std::string& lines) {
  WriteTextFile("DATA1/script91.dat", "SCRIPT: 9\n" + lines);
}

// Only the Giant Rat stays of the creatures the map starts with (its encounter table fills it).
void Clean(ScriptCommandTest& t) {
  // List positions count from 1 and `capacity` is itself a valid one, hence the inclusive bound.
  // Starting at 2 spares the rat and frees the positions that kSpider and kWolf rely on.
  CCreatureList* list = t.Game().world.creatures.get();
  for (int pos = 2; pos <= list->capacity; ++pos)
    if (list->At(pos)) {
      // A failed ASSERT returns from this function alone. The caller carries on with its own
      // set-up, although the test is already marked as failed.
      ASSERT_EQ(t.Game().RemoveCreature(list->At(pos)), 1);
    }
}

// The order of creation matters twice here. It hands out the IDs that the constants above name,
// and it builds the pile at (3, 3), where a later object lies on top of an earlier one. Adding or
// moving a creation shifts both, and with them the IDs written into the scripts of the cases.
void Objects(ScriptCommandTest& t) {
  Clean(t);
  CGame& g = t.Game();
  // The first argument is the definition, the other two the cell. This item of definition 2
  // becomes item 1, so scripts that name the rations use 1.
  CGItem* rations = g.CreateApplyItem(2, 3, 3);
  ASSERT_NE(rations, nullptr);
  rations->quantity = 5;
  ASSERT_NE(g.CreateApplyItem(12, 3, 3), nullptr);
  ASSERT_NE(g.CreateApplyCreature(2, 3, 3, 0), nullptr);
  ASSERT_NE(g.CreateApplyCreature(6, 12, 12, 0), nullptr);
  // Takes the wolf off the map but leaves it in the creature list, so that PlaceMapObj can still
  // find it as creature 3 and put it back.
  ASSERT_EQ(g.RemoveMapObject(kQMapCreature, kWolf, 0), 1);
  CGItem* scroll = g.CreateApplyItem(10, 4, 4);
  ASSERT_NE(scroll, nullptr);
  // Ties the scroll to script91.dat, the file that PosItem -GSCRIPT runs for it.
  scroll->refId = 91;
  scroll->quantity = 1;
  // The 3 in this text is kScroll written out by hand. If the order of items above changes, the
  // script would delete another item and the cases about a vanishing scroll would no longer test
  // that.
  WriteScript91("10 RemoveMapObj Item 3 -DELETE\n");
}

// The stack of a cell from the top: (kind, index) pairs.
std::vector<std::pair<int, int>> Stack(ScriptCommandTest& t, int x, int y) {
  std::vector<std::pair<int, int>> stack;
  CQMap* qmap = t.Game().world.qmap.get();
  // `next` is the index of the entry below, and 0 ends the pile. The test for 0 has to come before
  // GetEntry, so that the end of the chain is not looked up as an entry.
  for (CQMapEntry* e = qmap->GetHead(x, y, 0); e; e = e->next ? qmap->GetEntry(e->next, 0, 0) : nullptr)
    stack.emplace_back(e->kind, e->index);
  return stack;
}

using Cells = std::vector<std::pair<int, int>>;
// The pile Objects leaves at (3, 3), the reverse of its creation order. Cases compare against it
// to show that a refused move left both the entries and their order as they were.
const Cells kStacked = {{kQMapCreature, kSpider}, {kQMapItem, kArrows}, {kQMapItem, kRations}};

// Gives null once the creature is deleted, whereas one merely taken off the map is still found
// here with state 1. The checks use that difference to tell removal from deletion.
CGCreature* CreatureAt(ScriptCommandTest& t, int id) { return t.Game().world.creatures->At(id); }
CGItem* ItemAt(ScriptCommandTest& t, int id) { return t.Game().world.items->At(id); }

// Two kinds of failure are kept apart in these rows. An error ends the run, with `.ran = 0` and
// its report in `.printed`. A command that merely could not be completed lets the run go on and
// shows as `.state = 3`, which a script can test with CheckState INC.
const ScriptCase kCases[] = {
    // Ranges: a backwards one is its first ID alone; a failing ID stops the range.
    {.name = "PlaceMapObjBackwardsRangeIsItsFirst", .script = "10 RemoveMapObj Creature 1\n20 PlaceMapObj Creature 3-1\n",
     .in = {.setUp = Objects},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(CreatureAt(t, 1)->state, 1);
               EXPECT_EQ(CreatureAt(t, kWolf)->state, 0);
               // The script names no cell, so the wolf comes back to the one it was taken from.
               EXPECT_EQ(Stack(t, 12, 12), (Cells{{kQMapCreature, kWolf}}));
             }}},
    {.name = "PlaceMapObjOfNoObject", .script = "10 PlaceMapObj Vehicle 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PlaceMapObj): Placement failed"), .ran = 0}},
    {.name = "PlaceMapObjInvalidType", .script = "10 PlaceMapObj Cow 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PlaceMapObj): Invalid type \"Cow\""), .ran = 0}},
    {.name = "PlaceMapItemMovesItsOwnEntry", .script = "10 PlaceMapItem 1 -POS 8 -1\n", .in = {.setUp = Objects},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // The rations lay at the bottom of the pile. Taking the top entry instead would
               // have moved the spider.
               EXPECT_EQ(Stack(t, 3, 3), (Cells{{kQMapCreature, kSpider}, {kQMapItem, kArrows}}));
               // A -1 in -POS keeps that coordinate: from (3, 3), the pair 8 -1 leads to (8, 3).
               EXPECT_EQ(Stack(t, 8, 3), (Cells{{kQMapItem, kRations}}));
             }}},
    {.name = "PlaceMapItemOffTheMapMovesNothing", .script = "10 PlaceMapItem 1 -POS 25 3\n", .in = {.setUp = Objects},
     .out = {.printed = FAILED("SCRIPT ERROR (PlaceMapItem): Could not push item 1 to map"), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Stack(t, 3, 3), kStacked); }}},
    // RemoveMapObj: -FAILOK skips a missing ID; without it the first stops the range.
    {.name = "RemoveMapObjFailOkSkipsTheMissing",
     .script = "10 MakeMapObj C 6 14 14 -ID 6\n20 MakeMapObj C 6 15 15 -ID 8\n30 RemoveMapObj Creature 6-8 -FAILOK\n"
               "40 RemoveMapObj Creature 9-65535 -FAILOK\n",
     .in = {.setUp = Clean},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // Creature 7 does not exist, so reaching 8 shows that the range went on past the
               // gap. Without -DELETE both wolves stay in the list with state 1. The second range
               // holds no creature at all and ends at the largest 16-bit number, which a 16-bit
               // loop counter could not step past.
               EXPECT_EQ(CreatureAt(t, 6)->state, 1);
               EXPECT_EQ(CreatureAt(t, 8)->state, 1);
               EXPECT_TRUE(Stack(t, 14, 14).empty());
             }}},
    {.name = "RemoveMapObjMissing", .script = "10 RemoveMapObj Creature 1-8\n", .in = {.setUp = Clean},
     .out = {.printed = FAILED("SCRIPT ERROR (RemoveMapObj): Could not remove object 2"), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(CreatureAt(t, 1)->state, 1); }}},
    {.name = "RemoveMapObjCurrentVehicle", .script = "10 RemoveMapObj Vehicle 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (RemoveMapObj): Removal of current object unsupported for type Vehicle"),
             .ran = 0}},
    {.name = "RemoveMapObjCurrentItemDeleted", .script = "10 RemoveMapObj Item 0 -DELETE\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              Objects(t);
              // ID 0 stands for the script object, so the slot has to hold the item before the
              // script runs. After the deletion the slot must be empty, or it would point at an
              // item that is gone.
              t.Game().context.object.Set(ItemAt(t, kArrows));
            }},
     .out = {.printed = "", .slot = ScriptObjectKind::kNone, .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(ItemAt(t, kArrows), nullptr);
               // The arrows lay between the other two, so the spider's entry has to be linked on
               // to the rations.
               EXPECT_EQ(Stack(t, 3, 3), (Cells{{kQMapCreature, kSpider}, {kQMapItem, kRations}}));
             }}},
    {.name = "RemoveMapObjItemZeroTakesOnlyAnItem", .script = "10 RemoveMapObj Item 0\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().context.object.Set(CreatureAt(t, 1)); }},
     .out = {.printed = FAILED("SCRIPT ERROR (RemoveMapObj): Could not get item 0"), .ran = 0,
             .slot = ScriptObjectKind::kCreature}},
    {.name = "RemoveMapObjCurrentCreatureLeavesNoHold", .script = "10 RemoveMapObj Creature 0 -DELETE\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              Objects(t);
              // The spider is held in two places, the context's creature and the object slot.
              // Deleting it must let go of the pointer here as well, or later commands would use a
              // creature that no longer exists.
              t.Game().context.creature = CreatureAt(t, kSpider);
              t.Game().context.object.Set(CreatureAt(t, kSpider));
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(CreatureAt(t, kSpider), nullptr);
               EXPECT_EQ(t.Game().context.creature, nullptr);
               EXPECT_EQ(Stack(t, 3, 3), (Cells{{kQMapItem, kArrows}, {kQMapItem, kRations}}));
             }}},
    {.name = "RemoveMapObjAtThePartysCell", .script = "10 RemoveMapObj Item CPOS -DELETE\n20 RemoveMapObj Item CPOS\n",
     .in = {.party = std::make_pair(4, 4), .setUp = Objects},
     .out = {.printed = FAILED_AT("SCRIPT ERROR (RemoveMapObj): Could not remove current pos object for type Item", 1),
             .ran = 0, .check = [](ScriptCommandTest& t) { EXPECT_EQ(ItemAt(t, kScroll), nullptr); }}},

    // MakeMapObj.
    {.name = "MakeMapObjEnemyAtTheTarget", .script = "10 MakeMapObj C 6 T T -ENEMY -D -D\n",
     .in = {.targetX = 6, .targetY = 7, .setUp = Clean},
     .out = {.printed = "", .state = 0, .check = [](ScriptCommandTest& t) {
               const CGCreature* wolf = t.Game().GetCreatureAt(6, 7, 0);
               ASSERT_NE(wolf, nullptr);
               EXPECT_EQ(wolf->aiMode, 8);
               EXPECT_EQ(wolf->attackTargets & 0x02, 0x02);
               // Repeated -D options add up, so two of them give a delay of 2.
               EXPECT_EQ(wolf->delay, 2);
               // The new creature's home is the cell it was made on, here the target that T T
               // stands for. The int{} makes both sides a pair of ints, so that they can be
               // compared.
               EXPECT_EQ(std::make_pair(int{wolf->homeX}, int{wolf->homeY}), std::make_pair(6, 7));
             }}},
    {.name = "MakeMapObjOnACreatureIsIncomplete", .script = "10 MakeMapObj C 6 8 5\n20 CheckState INC 40\n30 BREAK\n40 Message inc\n",
     .out = {.printed = "inc", .check = [](ScriptCommandTest& t) { EXPECT_EQ(Stack(t, 8, 5).size(), 1u); }}},
    {.name = "MakeMapObjOffTheMap", .script = "10 MakeMapObj C 6 20 3\n", .in = {.setUp = Clean},
     .out = {.printed = FAILED("SCRIPT ERROR (MakeMapObj): Width out of range (20, width 20)"), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().world.creatures->CountUsed(), 1); }}},
    {.name = "MakeMapObjBelowTheMap", .script = "10 MakeMapObj I 2 3 -1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (MakeMapObj): Height out of range (-1, height 30)"), .ran = 0}},
    {.name = "MakeMapObjInvalidType", .script = "10 MakeMapObj X 6 3 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (MakeMapObj): Invalid type: X"), .ran = 0}},
    {.name = "MakeMapObjCreatureAtATakenListPosition", .script = "10 MakeMapObj C 6 9 9 -ID 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (MakeMapObj Creature): Could not add to list at 1"), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_TRUE(Stack(t, 9, 9).empty()); }}},
    {.name = "MakeMapObjCreatureIdUnderrun", .script = "10 MakeMapObj C 6 9 9 -ID\n",
     .out = {.printed = FAILED("SCRIPT ERROR (MakeMapObj Creature -ID): Argument underrun"), .ran = 0}},
    {.name = "MakeMapObjItemWithAContentsRule", .script = "10 MakeMapObj I 13 5 6 -Q 3 -TRTAB 2 TYPE SELECT A 2 30 A 12 70 -BPARAM 9\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // The table's length, 2, tells the parser how many groups of letter, ID and number
               // follow: A 2 30, then A 12 70. The value of -BPARAM arriving intact shows that it
               // stopped after exactly those two.
               const CGItem* box = t.Game().GetItemAt(5, 6, 0);
               ASSERT_NE(box, nullptr);
               EXPECT_EQ(box->quantity, 3);
               EXPECT_EQ(box->param, 9);
               // The cast is unchecked. It holds because -TRTAB gave this box a table as its
               // contents.
               const auto* table = static_cast<const CGTreasureTableEx*>(box->contents);
               ASSERT_NE(table, nullptr);
               EXPECT_EQ(table->type, kTreasureExSelect);
               EXPECT_EQ(table->entries[0].id, 2);
               EXPECT_EQ(table->entries[1].base, 70);
             }}},
    {.name = "MakeMapObjItemTableUnderrun", .script = "10 MakeMapObj I 13 5 6 -TRTAB 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (MakeMapObj Item TRTAB): Argument underrun"), .ran = 0}},
    {.name = "MakeMapObjItemUnderACreatureIsIncomplete", .script = "10 MakeMapObj I 2 8 5\n",
     .out = {.printed = "", .state = 3}},
    // Kept as scenarios have it: the underrun line, and the location stands.
    {.name = "MakeMapObjLocationWithoutItsLink", .script = "10 MakeMapObj L 4 9 9 0\n20 Message made\n",
     .out = {.printed = "SCRIPT ERROR (MakeMapObj Location): Argument underrun\nmade", .check = [](ScriptCommandTest& t) {
               EXPECT_NE(t.Game().GetLocationAt(9, 9, 0), nullptr);
             }}},
    {.name = "MakeMapObjLocationLinked", .script = "10 MakeMapObj L 4 9 9 2 3 4\n", .out = {.printed = "", .check = [](ScriptCommandTest& t) {
       const CGLocation* sign = t.Game().GetLocationAt(9, 9, 0);
       ASSERT_NE(sign, nullptr);
       // The numbers after the cell are the link: map 2, then the cell (3, 4) on it.
       EXPECT_EQ(sign->targetMap, 2);
       EXPECT_EQ(std::make_pair(int{sign->targetX}, int{sign->targetY}), std::make_pair(3, 4));
     }}},

    // MoveMapObj moves the object's own entry, not the top one.
    {.name = "MoveMapObjTakesItsOwnEntry", .script = "10 MoveMapObj Item 1 6 6\n", .in = {.setUp = Objects},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Stack(t, 3, 3), (Cells{{kQMapCreature, kSpider}, {kQMapItem, kArrows}}));
               EXPECT_EQ(Stack(t, 6, 6), (Cells{{kQMapItem, kRations}}));
               // The item stores its own position besides its entry on the map, and both have to
               // change together.
               EXPECT_EQ(ItemAt(t, kRations)->x, 6);
             }}},
    {.name = "MoveMapObjOffTheMapStays", .script = "10 MoveMapObj Creature 2 3 30\n", .in = {.setUp = Objects},
     .out = {.printed = FAILED("SCRIPT ERROR (MoveMapObj): Could not place object at 3 30"), .ran = 0,
             .check = [](ScriptCommandTest& t) {
               // The map has 30 rows, 0 to 29, so row 30 is the first one outside. Neither the
               // pile nor the spider's own position may change when the move is refused.
               EXPECT_EQ(Stack(t, 3, 3), kStacked);
               EXPECT_EQ(CreatureAt(t, kSpider)->y, 3);
             }}},
    {.name = "MoveMapObjOfNoObject", .script = "10 MoveMapObj Location 4 3 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (MoveMapObj): Could not get object 4"), .ran = 0}},

    // CheckMapItemEx.
    {.name = "CheckMapItemExNotGone", .script = "10 CheckMapItemEx 3 !GONE 30\n" JUMP_OR_NOT, .in = {.setUp = Objects},
     .out = {.printed = "yes"}},
    {.name = "CheckMapItemExPosAnyX", .script = "10 CheckMapItemEx 1 POS -1 3 30\n" JUMP_OR_NOT, .in = {.setUp = Objects},
     .out = {.printed = "yes"}},
    {.name = "CheckMapItemExDefId", .script = "10 CheckMapItemEx 2 DEFID 2 30\n" JUMP_OR_NOT, .in = {.setUp = Objects},
     .out = {.printed = "no yes"}},
    {.name = "CheckMapItemExPosUnderrun", .script = "10 CheckMapItemEx 2 POS 3 30\n", .in = {.setUp = Objects},
     .out = {.printed = FAILED("SCRIPT ERROR (CheckMapItemEx POS): Argument underrun"), .ran = 0}},
    {.name = "CheckMapItemExInvalid", .script = "10 CheckMapItemEx 2 HERE 30\n", .in = {.setUp = Objects},
     .out = {.printed = FAILED("SCRIPT ERROR (CheckMapItemEx): Invalid condition \"HERE\""), .ran = 0}},

    // PosItem: the jump after the last option, or at once under -STOPTRUE (the tag still 0).
    {.name = "PosItemJumpsAfterItsOptions", .script = "10 PosItem PC -GET -VERIFY -TAG 30\n" JUMP_OR_NOT,
     .in = {.party = std::make_pair(4, 4), .setUp = Objects}, .out = {.printed = "yes"}},
    // The creature on top hides the items below from -GET.
    {.name = "PosItemGetsOnlyTheTopObject", .script = "10 PosItem PC -GET -VERIFY -TAG 30\n" JUMP_OR_NOT,
     .in = {.party = std::make_pair(3, 3), .setUp = Objects}, .out = {.printed = "no yes"}},
    {.name = "PosItemStopTrueEndsTheScript", .script = "10 PosItem PC -GET -STOPTRUE -VERIFY -TAG 30\n" JUMP_OR_NOT,
     .in = {.party = std::make_pair(3, 3),
            .setUp = [](ScriptCommandTest& t) {
              Objects(t);
              // With the spider gone the arrows lie on top, so -GET finds an item and -VERIFY
              // holds. As -STOPTRUE jumps before -TAG 30 is read, the script ends with neither
              // message.
              t.Game().RemoveMapObject(kQMapCreature, kSpider, 1);
            }},
     .out = {.printed = ""}},
    {.name = "PosItemWithoutAnItem", .script = "10 PosItem 9 9 -GET -VERIFY -TAG 30\n" JUMP_OR_NOT,
     .out = {.printed = "no yes"}},
    {.name = "PosItemGetScriptMarksTheItemUsed", .script = "10 PosItem 4 4 -TAG 30 -GETGI -GSCRIPT -CHECKUSED 1\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) {
              Objects(t);
              // Has to follow Objects, whose script would delete the scroll and leave nothing to
              // mark as used.
              WriteScript91("10 Message read\n");
            }},
     .out = {.printed = "read yes",
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(ItemAt(t, kScroll)->itemFlags & kItemUsed, kItemUsed); }}},
    // The get script deletes its item: nothing is marked, and the test finds no item.
    {.name = "PosItemGetScriptDeletingItsItem", .script = "10 PosItem 4 4 -TAG 30 -GETGI -GSCRIPT -CHECKUSED 1\n" JUMP_OR_NOT,
     .in = {.setUp = Objects},
     .out = {.printed = "no yes", .check = [](ScriptCommandTest& t) { EXPECT_EQ(ItemAt(t, kScroll), nullptr); }}},
    {.name = "PosItemInvalidOption", .script = "10 PosItem PC -LOOK\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PosItem): Invalid option: -LOOK"), .ran = 0}},
    {.name = "PosItemTagUnderrun", .script = "10 PosItem TARGET -TAG\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PosItem -TAG): Argument underrun"), .ran = 0}},

    // Get: off the cell and the list, into the inventory.
    {.name = "GetTakesTheItemWhole", .script = "10 Get -POS 4 4\n", .in = {.setUp = Objects},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(ItemAt(t, kScroll), nullptr);
               EXPECT_TRUE(Stack(t, 4, 4).empty());
               // The inventory is asked by definition, 10, while the map list above is asked by
               // the item's ID, 3.
               EXPECT_EQ(t.Walker().inventory->GetInvQuantity(10), 1);
             }}},
    // A box's contents rule goes with it, as the contents it is.
    {.name = "GetABoxWithContents", .script = "10 MakeMapObj I 13 6 6 -TRTAB 1 A 2 30\n20 Get -POS 6 6\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               const CGItem* box = t.Walker().inventory->GetItem(13);
               ASSERT_NE(box, nullptr);
               EXPECT_EQ(box->quantity, 1);
               ASSERT_NE(box->contents, nullptr);
               // On the map the box carried a rule for its contents. In the inventory it must be
               // marked as a container, so that what `contents` points to is read as the right
               // type.
               EXPECT_EQ(box->contentsType, kItemContainer);
               EXPECT_TRUE(Stack(t, 6, 6).empty());
             }}},
    // The inventory holds one of a definition: a second box with contents of its own stays.
    {.name = "GetASecondBoxWithContents",
     .script = "10 MakeMapObj I 13 6 6 -TRTAB 1 A 2 30\n20 MakeMapObj I 13 6 7 -TRTAB 1 A 12 70\n"
               "30 Get -POS 6 6\n40 Get -POS 6 7\n",
     .out = {.printed = "You already carry one of these", .state = 3, .check = [](ScriptCommandTest& t) {
               // Still 1: the second box was refused as a whole and not added to the count of the
               // first.
               EXPECT_EQ(t.Walker().inventory->GetInvQuantity(13), 1);
               const CGItem* left = t.Game().GetItemAt(6, 7, 0);
               ASSERT_NE(left, nullptr);
               ASSERT_NE(left->contents, nullptr);
               // The first box's rule names item 2 and the second's item 12. Finding 12 shows that
               // the refused box kept its own rule, neither lost nor exchanged on the way.
               EXPECT_EQ(static_cast<const CGTreasureTableEx*>(left->contents)->entries[0].id, 12);
             }}},
    {.name = "GetOnAnEmptyCell", .script = "10 Get\n", .out = {.printed = "", .state = 3}},
    {.name = "GetUnderACreature", .script = "10 Get -POS 8 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Get): Invalid type 1"), .ran = 0}},
    {.name = "GetPosUnderrun", .script = "10 Get -POS 8\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Get -POS): Argument underrun"), .ran = 0}},
};

SCRIPT_COMMAND_CASES(MapObjectCommandsTest, kCases);

}  // namespace
