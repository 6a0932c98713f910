/*
 * Tests reading and writing of object lists, both against each other and against short sections
 * written inside the tests. Lists loaded through the fixture are remembered with their kind and
 * freed at the end, so several can be alive and compared in one test. The Describe overloads turn
 * a record and what it carries into text, following vehicles into their cargo and cargo back into
 * vehicles, so that whole lists compare as strings. Saving needs an order: the file is created
 * first, then each kind adds its section.
 */
#include "data/object_list_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "data/container.h"
#include "data/creature.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/location.h"
#include "data/object_list_saver.h"
#include "data/treasure_ex.h"
#include "data/vehicle.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "framework/typed_lists.h"
#include "support/console_fixture.h"

namespace {

class ObjectListTest : public ConsoleTest {
 protected:
  void TearDown() override {
    // Lists are freed under the letter they were read with, which is why the pair is stored and
    // not the pointer alone.
    for (auto& [list, kind] : loaded_) FreeObjectList(list, kind);
    ConsoleTest::TearDown();
  }
  // The section of one kind; the list is freed with the test.
  CVPList* Load(char kind, const std::string& path) {
    CVPList* list = nullptr;
    // A failed load is turned into null and is not recorded, so loaded_ holds only lists that need
    // freeing.
    if (!LoadObjectList(&list, kind, path.c_str())) return nullptr;
    loaded_.emplace_back(list, kind);
    return list;
  }
  CVPList* LoadText(char kind, const std::string& text) {
    // Every call overwrites the same file. Its name and line numbers appear in the messages that
    // the case table expects.
    WriteTextFile("list.dat", text);
    return Load(kind, "list.dat");
  }
  std::vector<std::pair<CVPList*, char>> loaded_;
};

// The cast is unchecked, so T has to match the kind the list was loaded as. Positions start at 1,
// and an empty one gives null.
template <typename T>
T* At(CVPList* list, int pos) {
  return static_cast<CVPListOf<T>*>(list)->At(pos);
}

// Passing a null pointer to %s is undefined, so a missing name is written as "-".
std::string Text(const char* text) { return text ? text : "-"; }

// printf into a string: the descriptions below compare whole records at a glance.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  // Longer output is cut at 511 characters without notice. Callers format one short piece at a
  // time and append the pieces to a string.
  char text[512];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// Declared ahead because the two overloads call each other: a container can hold a vehicle item,
// and a vehicle can have a container as cargo.
std::string Describe(const CGVehicle* v);

// Walks the linked list in its stored order, so a changed order shows as a difference. An item
// reads as ID, definition, quantity, charges and flags: (2 6 1 c40 f0) is item 2 of definition 6,
// one piece with 40 charges.
std::string Describe(const CIContainer* c) {
  std::string text = Format("[weight %d", c->weight);
  for (const CVPLinkedList::Node* node = c->contents.head; node; node = node->next) {
    const auto* i = static_cast<const CGItem*>(node->item);
    text += Format(" (%d %d %d c%d f%d", i->id, i->defId, i->quantity, i->charges, i->itemFlags);
    // contentsType decides what contents points to, so the cast is valid only under this test.
    // Other contents of a nested item add nothing to the text.
    if (i->contentsType == kItemVehicle) {
      text += ' ';
      text += Describe(static_cast<const CGVehicle*>(i->contents));
    }
    text += ")";
  }
  return text + "]";
}

// An entry reads kind:chance/id/dice+base, so 1:1/2/1d6+0 is kind 1, chance 1, ID 2 and one
// six-sided die with nothing added.
std::string Describe(const CGTreasureTableEx* t) {
  std::string text = Format("{size %d type %d", t->size, t->type);
  for (int i = 0; i < t->size; ++i) {
    const CGTreasureExEntry& e = t->entries[i];
    text += Format(" %d:%d/%d/%dd%d+%d", e.kind, e.chance, e.id, e.diceCount, e.diceSides, e.base);
  }
  return text + "}";
}

// The round trip notices just the fields printed here. A newly saved field has to be added to this
// format, and then to the expected strings below.
std::string Describe(const CGCreature* c) {
  char text[512];
  std::snprintf(text, sizeof text,
                "C%d def %d at %d,%d state %d hp %d npc %d ai %d home %d,%d dist %d retreat %d dir %d delay %d "
                "cond %d %d %d %d poison %d group %d target %d credit %d attacks %d flags %d state flags %d",
                c->id, c->defId, c->x, c->y, c->state, c->hp, c->npcDefId, c->aiMode, c->homeX, c->homeY, c->aiDist,
                c->retreat, c->aiDir, c->delay, c->armsParalyzed, c->legsParalyzed, c->poisonEffect, c->sleepEffect,
                c->poisonCounter, c->groupId, c->targetGroup, c->credit, c->attackTargets, c->creatureFlags,
                c->stateFlags);
  return text;
}

std::string Describe(const CGVehicle* v) {
  std::string text = Format("V%d def %d at %d,%d hull %d defender %d ammo %d name %s", v->id, v->defId, v->x, v->y,
                            v->hp, v->defender, v->ammo, Text(v->ownName).c_str());
  // Cargo is optional; without it the text ends after the name, which also ends the recursion.
  if (v->cargo) {
    text += " cargo ";
    text += Describe(v->cargo);
  }
  return text;
}

std::string Describe(const CGItem* i) {
  char text[256];
  std::snprintf(text, sizeof text, "I%d def %d at %d,%d state %d qty %d charges %d flags %d defender %d ref %d %d %d param %d",
                i->id, i->defId, i->x, i->y, i->state, i->quantity, i->charges, i->itemFlags, i->defender, i->refType,
                i->refId, i->refId2, i->param);
  std::string out = text;
  // The tag selects the type to cast to. An item with any other tag gets no suffix, even if
  // contents is set.
  switch (i->contentsType) {
    case kItemContainer:
      out += " table " + Describe(static_cast<const CGTreasureTableEx*>(i->contents));
      break;
    case kItemVehicle:
      out += " carries " + Describe(static_cast<const CGVehicle*>(i->contents));
      break;
    case kItemIContainer:
      out += " holds " + Describe(static_cast<const CIContainer*>(i->contents));
      break;
    default:
      break;
  }
  return out;
}

template <typename T>
std::string DescribeList(CVPList* list) {
  // The capacity comes first and each record is preceded by its position, so lists that hold equal
  // records in different slots, or have a different size, do not compare equal.
  std::string text = Format("capacity %d", list->capacity);
  for (int pos = 1; pos <= list->capacity; ++pos)
    if (const T* record = At<T>(list, pos)) text += Format("\n%d: ", pos) + Describe(record);
  return text;
}

// Locations have no Describe overload and would fall into the item branch with the wrong type, so
// the caller has to handle 'L' before coming here.
std::string DescribeKind(CVPList* list, char kind) {
  switch (kind) {
    case 'C':
      return DescribeList<CGCreature>(list);
    case 'V':
      return DescribeList<CGVehicle>(list);
    default:
      return DescribeList<CGItem>(list);
  }
}

// Read, write, read: the same records; a second write: the same bytes. Locations are read
// but never written (their section stays empty).
TEST_F(ObjectListTest, EverySectionAndContentsBlockSurvivesASave) {
  const std::string fixture = FixturePath("map_files/objects_every_form.dat");
  // Both files are started before the loops, because SaveObjectList adds one section per call to a
  // file that is already there. After four calls once.dat holds all four kinds.
  ASSERT_EQ(CreateOLSaveFile("once.dat"), 1);
  ASSERT_EQ(CreateOLSaveFile("twice.dat"), 1);
  for (char kind : {'C', 'L', 'V', 'I'}) {
    CVPList* list = Load(kind, fixture);
    ASSERT_NE(list, nullptr) << kind;
    ASSERT_EQ(SaveObjectList("once.dat", list, kind), 1) << kind;
  }
  for (char kind : {'C', 'L', 'V', 'I'}) {
    // The fixture is read afresh, so the comparison does not depend on lists that have already
    // been through a save.
    CVPList* first = Load(kind, fixture);
    CVPList* second = Load(kind, "once.dat");
    ASSERT_NE(second, nullptr) << kind;
    if (kind == 'L')
      EXPECT_EQ(second->CountUsed(), 0);
    else
      EXPECT_EQ(DescribeKind(second, kind), DescribeKind(first, kind));
    ASSERT_EQ(SaveObjectList("twice.dat", second, kind), 1);
  }
  // Equal bytes show that writing is stable, but a value lost in the first save would be missing
  // from both files. The comparison of descriptions above covers that.
  EXPECT_EQ(ReadTextFile("twice.dat"), ReadTextFile("once.dat"));
  EXPECT_EQ(AllText(), "");

  // What the fixture holds, read as it stands.
  CVPList* creatures = Load('C', fixture);
  // Spelled out because a value misread in the same way on both passes would still survive the
  // comparison above.
  EXPECT_EQ(Describe(At<CGCreature>(creatures, 1)),
            "C1 def 1 at 24,34 state 0 hp 6 npc 0 ai 5 home 20,30 dist 3 retreat 0 dir 2 delay 1 cond 1 2 3 4 poison 5 "
            "group 6 target 7 credit 50 attacks 11 flags 3 state flags 190");
  EXPECT_EQ(Describe(At<CGCreature>(creatures, 2)),
            "C2 def 2 at 5,6 state 1 hp 9 npc 3 ai 6 home -1,-1 dist 0 retreat 4 dir 0 delay 0 cond 0 0 0 0 poison 0 "
            "group 0 target 0 credit 0 attacks 5 flags 0 state flags 0");
  CVPList* places = Load('L', fixture);
  const CGLocation* gate = At<CGLocation>(places, 1);
  ASSERT_NE(gate, nullptr);
  EXPECT_STREQ(gate->ownName, "Harrow Gate");
  EXPECT_EQ(gate->targetMap, 2);
  EXPECT_EQ(gate->targetX, 15);
  EXPECT_EQ(gate->targetFacing, 1);
  EXPECT_EQ(gate->linkType, 2);
  EXPECT_EQ(gate->linkFlags, kLinkEnter | kLinkCheckTriggers);
  EXPECT_EQ(gate->posType, 2);
  EXPECT_EQ(gate->dirType, 4);
  EXPECT_STREQ(gate->message, "The gate creaks.");
  EXPECT_EQ(gate->cellShift, 2);
  EXPECT_EQ(gate->doTriggers, 1);
  EXPECT_EQ(gate->doAutosave, 1);
  EXPECT_EQ(gate->script, 8);
  const CGLocation* link = At<CGLocation>(places, 2);
  ASSERT_NE(link, nullptr);
  // No name of its own leaves the pointer null, not an empty string.
  EXPECT_EQ(link->ownName, nullptr);
  EXPECT_EQ(link->linkType, 6);
  EXPECT_EQ(link->targetMap, 4);
  EXPECT_EQ(link->objLink, 9);
  EXPECT_EQ(link->targetFacing, 2);
  EXPECT_EQ(link->state, 1);
  CVPList* vehicles = Load('V', fixture);
  // The deepest nesting: vehicle 2 has cargo, the cargo's third item is itself a vehicle, V9, and
  // that one has no cargo.
  EXPECT_EQ(Describe(At<CGVehicle>(vehicles, 2)),
            "V2 def 1 at 12,30 hull 15 defender 1 ammo 12 name Sea Wren cargo [weight 2500 (1 2 3 c0 f0) (2 6 1 c40 f0) "
            "(3 15 1 c0 f1 V9 def 2 at 1,1 hull 30 defender 0 ammo 0 name Little Cloud)]");
  CVPList* items = Load('I', fixture);
  EXPECT_EQ(Describe(At<CGItem>(items, 2)),
            "I2 def 12 at 3,3 state 0 qty 1 charges 0 flags 0 defender 0 ref 2 4 7 param 0 table {size 3 type 2 "
            "1:1/2/1d6+0 3:2/4/0d0+1 1:4/9/0d0+0}");
  // Vehicle 5 belongs to the item and is reached through its contents, not through the vehicle
  // list.
  EXPECT_EQ(Describe(At<CGItem>(items, 3)),
            "I3 def 15 at 4,4 state 0 qty 1 charges 2 flags 0 defender 0 ref 0 0 0 param 0 carries V5 def 2 at 4,4 "
            "hull 40 defender 0 ammo 0 name Skylark");
  EXPECT_EQ(Describe(At<CGItem>(items, 4)),
            "I4 def 16 at 5,5 state 1 qty 1 charges 0 flags 7 defender 2 ref 0 0 0 param 9 holds [weight 1500 (1 2 3 "
            "c0 f0)]");
}

// One row of the edge-case table: text is a complete file, kind the section asked for, and loads
// whether a list should come back. check may be empty and runs only when there is a list.
struct ListCase {
  const char* name;
  char kind;
  const char* text;
  bool loads;
  std::function<void(CVPList*)> check;
  const char* message;  // a line the console must show; nullptr: nothing at all
};

TEST_F(ObjectListTest, EdgeCasesOfTheSections) {
  const ListCase cases[] = {
      {"header IDs 0, 5, 0 count on from the automatic ID", 'C', "CLIST: 9\nC: 0 1 1 1\nC: 5 1 2 2\nC: 0 1 3 3\nEND\n",
       true,
       [](CVPList* l) {
         // The first 0 takes ID 1, the header with 5 moves the counter, and the next 0 takes 6.
         // The x values 1, 2 and 3 tell which header landed where.
         EXPECT_EQ(At<CGCreature>(l, 1)->x, 1);
         EXPECT_EQ(At<CGCreature>(l, 5)->x, 2);
         EXPECT_EQ(At<CGCreature>(l, 6)->x, 3);
         EXPECT_EQ(l->CountUsed(), 3);
       },
       nullptr},
      {"AUTOID: sets where the automatic IDs start", 'I', "ILIST: 9\nAUTOID: 7\nI: 0 3 1 1\nEND\n", true,
       [](CVPList* l) {
         // A fatal assertion inside a lambda leaves just the lambda. It guards the dereference
         // below, and the loop still goes on to the next case.
         ASSERT_NE(At<CGItem>(l, 7), nullptr);
         EXPECT_EQ(At<CGItem>(l, 7)->quantity, 1);  // a header without quantity holds one
       },
       nullptr},
      {"NEXT: 0 links the next location, which starts off", 'L',
       "LLIST: 9\nL: 0 1 1 1\nNEXT: 0\nL: 0 1 2 2\nL: 0 1 3 3\nEND\n", true,
       [](CVPList* l) {
         // The 0 stands for the ID after the current one, 1 + 1 = 2. Being the target of the link
         // is what turns location 2 off; location 3 is not linked and keeps state 0.
         EXPECT_EQ(At<CGLocation>(l, 1)->next, 2);
         EXPECT_EQ(At<CGLocation>(l, 2)->state, 1);
         EXPECT_EQ(At<CGLocation>(l, 3)->state, 0);
       },
       nullptr},
      {"DEFAULT: makes every later creature peaceful until DEL", 'C',
       "CLIST: 9\nDEFAULT: ALL\nPEACEFUL\nAIDIST: 2\nC: 1 1 1 1\nC: 2 1 2 2\nDEFAULT: DEL\nC: 3 1 3 3\nEND\n", true,
       [](CVPList* l) {
         // Keywords between DEFAULT: ALL and the first header fill a template that later creatures
         // start from. The ID check makes sure the template does not overwrite what the header
         // gave.
         for (int id : {1, 2}) {
           EXPECT_TRUE(At<CGCreature>(l, id)->stateFlags & kCreaturePeaceful) << id;
           EXPECT_EQ(At<CGCreature>(l, id)->aiDist, 2) << id;
           EXPECT_EQ(At<CGCreature>(l, id)->id, id);
         }
         EXPECT_EQ(At<CGCreature>(l, 3)->stateFlags, 0);
       },
       nullptr},
      {"DEFAULT: DEL without a template does nothing", 'C', "CLIST: 2\nDEFAULT: DEL\nC: 1 1 1 1\nEND\n", true,
       [](CVPList* l) { EXPECT_EQ(l->CountUsed(), 1); }, nullptr},
      {"TRAP: after CONKEY: keeps the key", 'I', "ILIST: 2\nI: 1 8 1 1\nCONKEY: 7\nTRAP: 3\nBPARAM: 4\nEND\n", true,
       [](CVPList* l) {
         // The key took the reference first, so TRAP: is refused with a message and 7 stays. The
         // item remains current, which is why BPARAM: still sets its 4.
         EXPECT_EQ(At<CGItem>(l, 1)->refType, 2);
         EXPECT_EQ(At<CGItem>(l, 1)->refId2, 7);
         EXPECT_EQ(At<CGItem>(l, 1)->param, 4);
       },
       "ERROR (LoadObjectList/TRAP): Reference field in use (KEY)"},
      {"a definition ID of 0 fails the list", 'C', "CLIST: 2\nC: 1 1 1 1\nC: 2 0 1 1\nEND\n", false, nullptr,
       "ERROR: Must define type ID"},
      {"a record beyond the capacity is dropped with its keywords", 'C',
       "CLIST: 2\nC: 9 1 1 1\nAIDIST: 3\nC: 1 1 1 1\nEND\n", true,
       [](CVPList* l) {
         EXPECT_EQ(l->CountUsed(), 1);
         // AIDIST: 3 followed the refused creature 9. It must vanish with that record and not
         // reach creature 1.
         EXPECT_EQ(At<CGCreature>(l, 1)->aiDist, 0);
       },
       "ERROR (LoadObjectList): Could not load creature 9"},
      {"a second record under one ID replaces the first", 'V', "VLIST: 2\nV: 1 1 1 1 5\nV: 1 2 2 2 6\nEND\n", true,
       [](CVPList* l) { EXPECT_EQ(At<CGVehicle>(l, 1)->defId, 2); }, nullptr},
      {"a creature keyword before the first record fails", 'C', "CLIST: 2\nAIDIST: 3\nC: 1 1 1 1\nEND\n", false,
       nullptr, "ERROR (LoadObjectList): Could not load list.dat, line 2"},
      {"a location keyword before the first record is ignored", 'L', "LLIST: 2\nENTER\nL: 1 1 1 1\nEND\n", true,
       [](CVPList* l) { EXPECT_EQ(At<CGLocation>(l, 1)->linkFlags, 0); }, nullptr},
      {"IREFID: before the first item is ignored, SECCHECK fails", 'I', "ILIST: 2\nIREFID: 3\nSECCHECK\nEND\n", false,
       nullptr, "ERROR (LoadObjectList): Could not load list.dat, line 3"},
      {"a header line with no values makes no record", 'V', "VLIST: 2\nV:\nEND\n", true,
       [](CVPList* l) { EXPECT_EQ(l->CountUsed(), 0); }, nullptr},
      {"a section line without a number gives 64 slots", 'I', "ILIST:\nI: 64 1 1 1\nEND\n", true,
       [](CVPList* l) {
         // ID 64 is the last slot of the default size, so finding it also shows that the capacity
         // is inclusive.
         EXPECT_EQ(l->capacity, 64);
         EXPECT_NE(At<CGItem>(l, 64), nullptr);
       },
       nullptr},
      {"a capacity past 16 bits is refused before allocating", 'C', "CLIST: 70000\nEND\n", false, nullptr,
       "ERROR (LoadObjectList): C list size out of range (0-65535)"},
      {"a second contents block on one item fails", 'I', "ILIST: 2\nI: 1 16 1 1\nINV: 0\nEND\nTRTAB: 1\nEND\nEND\n",
       false, nullptr, "ERROR (LoadObjectList): Object reference already in use"},
      {"VNAME: without a vehicle fails", 'I', "ILIST: 2\nI: 1 15 1 1\nVNAME: \"Boat\"\nEND\n", false, nullptr,
       "ERROR (LoadObjectList): Item 1 carries no vehicle to name"},
      {"a contents block that cannot be read fails", 'V', "VLIST: 2\nV: 1 1 1 1\nINV: 0; 4 0 1\nEND\nEND\n", false,
       nullptr, "ERROR: Must define type ID"},
      {"a section the file does not have", 'V', "CLIST: 2\nEND\n", false, nullptr, nullptr},
      {"a file cut before the section's END", 'I', "ILIST: 2\nI: 1 1 1 1\n\n# cut\n", false, nullptr,
       "ERROR (LoadObjectList): list.dat, line 2: Incomplete record"},
      {"an unknown keyword is a warning and the section reads on", 'C', "CLIST: 2\nC: 1 1 1 1\nFLY: 3\nEND\n", true,
       [](CVPList* l) { EXPECT_EQ(l->CountUsed(), 1); },
       "WARNING (LoadObjectList): list.dat, line 3: Unknown keyword FLY:"},
  };
  for (const ListCase& c : cases) {
    // Rows that expect no message compare the whole console with an empty string, so output of
    // earlier rows has to go first.
    display->Clear();
    CVPList* list = LoadText(c.kind, c.text);
    // A mismatch does not stop the loop, so one run reports every row that differs, each by its
    // name.
    EXPECT_EQ(list != nullptr, c.loads) << c.name;
    if (list && c.check) c.check(list);
    // A null message also covers one failing row: asking for a section the file does not have
    // returns no list and prints nothing.
    if (c.message)
      EXPECT_TRUE(ShowsLine(c.message)) << c.name << "\n" << AllText();
    else
      EXPECT_EQ(AllText(), "") << c.name;
  }
}

TEST_F(ObjectListTest, PathFormsNameTheirCopies) {
  // Each file holds one item with an ID of its own, 1 to 4, so the ID found later proves which
  // path was opened.
  WriteTextFile("DATA2/map4.dat", "ILIST: 3\nI: 1 1 1 1\nEND\n");
  WriteTextFile("DATA2/cellar.dat", "ILIST: 3\nI: 2 1 1 1\nEND\n");
  WriteTextFile("save/Default2/map4.dat", "ILIST: 3\nI: 3 1 1 1\nEND\n");
  WriteTextFile("save/Buffer5/map4.dat", "ILIST: 4\nI: 4 1 1 1\nEND\n");
  CVPList* list = nullptr;
  const struct {
    // Lambdas without captures convert to a plain function pointer, which lets loaders with
    // different parameters share one table.
    int (*load)(CVPList**);
    int id;
  } forms[] = {
      {[](CVPList** out) { return LoadObjectListDataMap(out, 'I', 2, 4); }, 1},
      {[](CVPList** out) { return LoadObjectListDataNamed(out, 'I', 2, "cellar"); }, 2},
      {[](CVPList** out) { return LoadObjectListSaveMap(out, 'I', 2, 4); }, 3},
      {[](CVPList** out) { return LoadObjectListBufferMap(out, 'I', 5, 4); }, 4},
  };
  for (const auto& form : forms) {
    ASSERT_EQ(form.load(&list), 1) << form.id;
    EXPECT_NE(At<CGItem>(list, form.id), nullptr) << form.id;
    // These lists do not pass through the fixture's Load, so nothing else frees them, and the next
    // round overwrites the pointer.
    FreeObjectList(list, 'I');
  }
  // From DATA2 this name would lead to save/Default2/map4.dat, which was written above, so the 0
  // comes from refusing a name that contains a path and not from a missing file.
  EXPECT_EQ(LoadObjectListDataNamed(&list, 'I', 2, "../save/Default2/map4"), 0);
  EXPECT_EQ(LoadObjectListDataMap(&list, 'I', 2, 5), 0);  // no such file: no message unless debugging

  // Writing into the buffer directory; a null list writes nothing.
  ASSERT_EQ(CreateOLSaveFileBuffer(5, 6), 1);
  ASSERT_EQ(SaveObjectListBufferMap(5, 6, nullptr, 'C'), 1);
  // Creating the file writes this first line, and the null list has added nothing after it, not
  // even an empty section.
  EXPECT_EQ(ReadTextFile("save/Buffer5/map6.dat"), "BRAXOLINDE1997 DATA V1\n");
  ASSERT_EQ(LoadObjectListBufferMap(&list, 'I', 5, 4), 1);
  // No create call comes first here, because save/Default2/map4.dat already exists from the start
  // of the test.
  ASSERT_EQ(SaveObjectListSaveMap(2, 4, list, 'I'), 1);
  FreeObjectList(list, 'I');
  // A null list returns 1 before the path matters, even for a directory that does not exist.
  // Creating a file there does fail, and says so.
  EXPECT_EQ(SaveObjectList("missing/dir.dat", nullptr, 'I'), 1);
  EXPECT_EQ(CreateOLSaveFile("missing/dir.dat"), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CreateOLSaveFile): Could not open file: missing/dir.dat"));
}

TEST_F(ObjectListTest, DebugLinesTellWhatIsReadAndWritten) {
  // The debug switch outlives the fixture, so it is reset at the end. The checks between are
  // EXPECT, not ASSERT, so that a failure cannot skip the reset.
  ToggleDebugOutput();
  CVPList* list = nullptr;
  // Without debugging this failure prints nothing, unlike the definition loader's warning about a
  // missing file.
  EXPECT_EQ(LoadObjectList(&list, 'C', "nowhere.dat"), 0);
  EXPECT_TRUE(ShowsLine("DBG: Loading C list"));
  EXPECT_TRUE(ShowsLine("DBG: LoadObjectList: Could not open file: nowhere.dat"));
  ResetDebugOutput();
}

}  // namespace
