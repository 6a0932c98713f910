/*
 * Checks a linked list of keyed pointers in which new entries go to the end and duplicate keys are
 * allowed.
 */
#include "framework/vpi_linked_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int a, b, c;

std::vector<int> Keys(const CVPILinkedList::Node* n) {
  std::vector<int> out;
  for (; n; n = n->next) out.push_back(n->key);
  return out;
}

// With keys 4, 2, 4 the first Remove(4) gives a and the second gives c, so equal keys leave in the
// order they came.
TEST(VPILinkedListTest, AddAppendsAndRemoveTakesFirstWithKey) {
  CVPILinkedList list;
  ASSERT_EQ(list.Add(4, &a), 1);
  ASSERT_EQ(list.Add(2, &b), 1);
  ASSERT_EQ(list.Add(4, &c), 1);
  EXPECT_EQ(Keys(list.head), (std::vector<int>{4, 2, 4}));
  EXPECT_EQ(list.Remove(4), &a);
  EXPECT_EQ(Keys(list.head), (std::vector<int>{2, 4}));
  EXPECT_EQ(list.Remove(9), nullptr);
  EXPECT_EQ(list.Remove(4), &c);
  EXPECT_EQ(list.Remove(2), &b);
  EXPECT_EQ(list.head, nullptr);
}

TEST(VPILinkedListTest, DetachAllHandsOverTheNodes) {
  CVPILinkedList list;
  list.Add(1, &a);
  list.Add(2, &b);
  CVPILinkedList::Node* nodes = list.DetachAll();
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(Keys(nodes), (std::vector<int>{1, 2}));
  while (nodes) {
    // The caller owns the detached nodes, and next must be saved before the delete.
    CVPILinkedList::Node* next = nodes->next;
    delete nodes;
    nodes = next;
  }
}

}  // namespace
