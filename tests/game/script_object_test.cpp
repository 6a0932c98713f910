// The script-object slot: what it owns it frees once, whatever takes its place; what it
// borrows it never frees; a kept slot comes back with its ownership; the end of a run clears
// what lived only for the run.
#include "game/script_object.h"

#include <gtest/gtest.h>

#include <utility>

#include "data/script_line.h"
#include "framework/circle_iterator.h"
#include "script/sline_iterator.h"

namespace {

class CountedIterator : public CCircleIterator {
 public:
  explicit CountedIterator(int* alive) : alive_(alive) { ++*alive_; }
  ~CountedIterator() { --*alive_; }

 private:
  int* alive_;
};

}  // namespace

template <>
struct ScriptObjectKindOf<CountedIterator> {
  static constexpr ScriptObjectKind kKind = ScriptObjectKind::kCircleIterator;
};

namespace {

TEST(ScriptObjectTest, WhatTakesTheOwnedObjectsPlaceFreesIt) {
  int alive = 0;
  CSLineIterator borrowed;
  {
    CScriptObject slot;
    slot.Own(new CountedIterator(&alive));
    EXPECT_TRUE(slot.IsOwned());
    slot.Set(&borrowed);  // a borrowed object in its place
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(slot.Get<CSLineIterator>(), &borrowed);
    EXPECT_EQ(slot.Get<CCircleIterator>(), nullptr) << "only its kind";
    slot.Own(new CountedIterator(&alive));
    slot.Own(new CountedIterator(&alive));
    EXPECT_EQ(alive, 1);
    // The same object handed back through a register stays owned.
    slot.SetRef(slot.Ref());
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(slot.IsOwned());
  }
  EXPECT_EQ(alive, 0) << "the slot's end frees it";
}

TEST(ScriptObjectTest, AKeptSlotComesBackWithItsOwnership) {
  int alive = 0;
  CScriptObject slot;
  slot.Own(new CountedIterator(&alive));
  CScriptObject kept = std::move(slot);
  EXPECT_TRUE(slot.IsEmpty());
  slot.Own(new CountedIterator(&alive));  // what a script made meanwhile
  EXPECT_EQ(alive, 2);
  slot = std::move(kept);
  EXPECT_EQ(alive, 1);
  EXPECT_TRUE(slot.IsOwned());
  slot.Clear();
  EXPECT_EQ(alive, 0);
}

TEST(ScriptObjectTest, TheEndOfARunClearsOnlyWhatLivedForIt) {
  int alive = 0;
  CScriptObject slot;
  slot.Own(new CountedIterator(&alive));
  slot.EndRun();
  EXPECT_EQ(alive, 0);
  EXPECT_TRUE(slot.IsEmpty());
  CScriptLine line;
  slot.Set(&line);
  slot.EndRun();
  EXPECT_TRUE(slot.IsEmpty()) << "a line of a script the runner frees";
  CSLineIterator starter;
  slot.Set(&starter);
  slot.EndRun();
  EXPECT_EQ(slot.Get<CSLineIterator>(), &starter) << "a starter's object stays";
  slot.Set<CSLineIterator>(nullptr);
  EXPECT_TRUE(slot.IsEmpty());
}

TEST(ScriptObjectTest, HandlesGiveBackOnlyWhatTheyWrote) {
  CScriptHandles handles;
  int a = 0, b = 0;
  const ScriptObjectRef first{ScriptObjectKind::kItem, &a};
  const std::uint32_t serial = handles.Add(first);
  EXPECT_EQ(serial, 1u);
  ScriptObjectRef found;
  ASSERT_TRUE(handles.Find(serial, &found));
  EXPECT_EQ(found, first);
  EXPECT_FALSE(handles.Find(0, &found));
  EXPECT_FALSE(handles.Find(2, &found));
  EXPECT_FALSE(handles.Find(serial + 64, &found)) << "another serial of the same entry";
  for (int i = 0; i < 64; ++i) handles.Add({ScriptObjectKind::kPC, &b});
  EXPECT_FALSE(handles.Find(serial, &found)) << "made room for newer ones";
}

}  // namespace
