/*
 * Checks a singly linked list of untyped pointers by building a short list, changing it and
 * comparing the items in order from the head. Most tests start from Fill, which gives c, b, a
 * because each item is put in front of the last. Nodes can be reached through GetTail or by index,
 * and the insert calls take such a node as the place to insert behind. The items are addresses of
 * globals whose values play no part.
 */
#include "framework/vp_linked_list.h"

#include <gtest/gtest.h>

#include "support/console_fixture.h"

#include <vector>

namespace {

int a, b, c, d;

std::vector<void*> Items(const CVPLinkedList& list) {
  std::vector<void*> out;
  for (CVPLinkedList::Node* n = list.head; n; n = n->next) out.push_back(n->item);
  return out;
}

// c, b, a
void Fill(CVPLinkedList& list) {
  list.AddHead(&a);
  list.AddHead(&b);
  list.AddHead(&c);
}

TEST(VPLinkedListTest, AddHeadAndIndexedAccess) {
  CVPLinkedList list;
  EXPECT_EQ(list.GetTail(), nullptr);
  EXPECT_EQ(list.GetAt(0), nullptr);
  Fill(list);
  EXPECT_EQ(Items(list), (std::vector<void*>{&c, &b, &a}));
  EXPECT_EQ(list.GetAt(0), &c);
  EXPECT_EQ(list.GetAt(2), &a);
  EXPECT_EQ(list.GetAt(3), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
  ASSERT_NE(list.GetTail(), nullptr);
  EXPECT_EQ(list.GetTail()->item, &a);
}

// A null place means the front of the list, even when it already has items, so d ends up before a.
TEST(VPLinkedListTest, AddPosAppendsAtTailOrHead) {
  CVPLinkedList list;
  ASSERT_EQ(list.AddPos(&a, nullptr), 1);
  ASSERT_EQ(list.AddPos(&b, list.GetTail()), 1);
  ASSERT_EQ(list.AddPos(&c, list.GetTail()), 1);
  ASSERT_EQ(list.AddPos(&d, nullptr), 1);
  EXPECT_EQ(Items(list), (std::vector<void*>{&d, &a, &b, &c}));
}

TEST(VPLinkedListTest, AddPosInMiddleKeepsTheRest) {
  CVPLinkedList list;
  Fill(list);
  ASSERT_EQ(list.AddPos(&d, list.head), 1);
  EXPECT_EQ(Items(list), (std::vector<void*>{&c, &d, &b, &a}));
}

// A negative index counts as 0, so -3 removes the head. An index past the end gives null and
// changes nothing.
TEST(VPLinkedListTest, RemovePosFreesNodeAndGivesItem) {
  struct Case {
    int index;
    void* removed;
    std::vector<void*> rest;
  };
  const Case cases[] = {
      {-3, &c, {&b, &a}},
      {0, &c, {&b, &a}},
      {1, &b, {&c, &a}},
      {2, &a, {&c, &b}},
      {3, nullptr, {&c, &b, &a}},
  };
  for (const Case& k : cases) {
    CVPLinkedList list;
    Fill(list);
    EXPECT_EQ(list.RemovePos(k.index), k.removed) << k.index;
    EXPECT_EQ(Items(list), k.rest) << k.index;
  }
  CVPLinkedList empty;
  EXPECT_EQ(empty.RemovePos(0), nullptr);
}

// The second argument of GetNodeAt decides: 1 takes the node out of the list and clears its next,
// 0 only looks it up. InsertNode returns the node it inserted behind, or the inserted node itself
// when the place is null and it becomes the head.
TEST(VPLinkedListTest, DetachedNodeCanBeInsertedElsewhere) {
  CVPLinkedList list;
  Fill(list);
  CVPLinkedList::Node* node = list.GetNodeAt(-1, 1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->item, &c);
  EXPECT_EQ(node->next, nullptr);
  EXPECT_EQ(Items(list), (std::vector<void*>{&b, &a}));
  CVPLinkedList::Node* tail = list.GetTail();
  EXPECT_EQ(list.InsertNode(node, tail), tail);
  EXPECT_EQ(Items(list), (std::vector<void*>{&b, &a, &c}));

  CVPLinkedList::Node* kept = list.GetNodeAt(1, 0);
  EXPECT_EQ(kept->item, &a);
  EXPECT_EQ(Items(list), (std::vector<void*>{&b, &a, &c}));
  EXPECT_EQ(list.GetNodeAt(3, 1), nullptr);

  // The list is b, a, c here, so index 1 detaches a, and the insert below puts it in front.
  CVPLinkedList::Node* middle = list.GetNodeAt(1, 1);
  EXPECT_EQ(list.InsertNode(middle, nullptr), middle);
  EXPECT_EQ(Items(list), (std::vector<void*>{&a, &b, &c}));
}

TEST(VPLinkedListTest, FreeNodesEmptiesTheList) {
  CVPLinkedList list;
  Fill(list);
  list.FreeNodes();
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.GetAt(0), nullptr);
  EXPECT_EQ(list.AddHead(&a), 1);
  EXPECT_EQ(Items(list), (std::vector<void*>{&a}));
}

}  // namespace

namespace {

using VPLinkedListPrintTest = ConsoleTest;

// The warning does not stop the insert: three items from Fill and two more make five, with the
// rest of the chain kept.
TEST_F(VPLinkedListPrintTest, AddPosWarnsWhenAfterNodeIsNotTheTail) {
  CVPLinkedList list;
  Fill(list);
  list.AddPos(&d, list.GetTail());
  EXPECT_EQ(AllText(), "");
  list.AddPos(&d, list.head);
  EXPECT_EQ(AllText(), "WARNING (CVPLinkedList::AddPos): Next exists\n");
  EXPECT_EQ(Items(list).size(), 5u);
}

}  // namespace
