/*
 * Exercises a fixed number of slots that each pair an ID with a malloc'd cell buffer of one common
 * size. Append and AddRing store from the ring's first slot upward, while SetAt also reaches the
 * slots below it. A stored buffer belongs to the set; a refused one stays with the caller, so
 * several tests offer the same pointer again. Buffers are tagged by letter, and Slots turns the
 * whole set into one string to compare. The last test covers arrays that borrow a slot's buffer
 * without owning it.
 */
#include "framework/cell_buffer_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "framework/cell_array.h"
#include "framework/shared_buffers.h"
#include "support/headless_fixture.h"

namespace {

// 2 x 1 cells of 2 bytes: 4-byte buffers, filled with one letter so a test can tell them apart.
void* Buffer(char letter) {
  // The set frees what it stores, and one test frees a removed buffer itself with std::free, so
  // the memory has to come from malloc.
  void* b = std::malloc(4);
  std::memset(b, letter, 4);
  return b;
}

char Letter(const void* buffer) { return buffer ? *static_cast<const char*>(buffer) : '-'; }

// The letter of every slot, '-' for an empty one.
std::string Slots(CBArraySet& set) {
  std::string s;
  for (int i = 0; i < set.GetCapacity(); ++i) {
    CBArray a;
    std::uint8_t* data = nullptr;
    // An empty slot makes GetArrayAt fail, which leaves data null and gives '-'.
    if (set.GetArrayAt(i, &a)) a.GetDataOut(&data);
    s += Letter(data);
    // Lets go of the lent buffer, which still belongs to the set.
    a.Detach();
  }
  return s;
}

// ASSERT_EQ needs a function returning void. A failure ends only this helper, not the test that
// called it.
void InitSet(CBArraySet* set, int capacity, int firstRingSlot) {
  ASSERT_EQ(set->Init(2, 1, 2, capacity, firstRingSlot), 1);
}

}  // namespace

TEST(CellBufferSet, InitRefusesBadSizesAndRingStarts) {
  CBArraySet set;
  // In order: no width, no height, no cell size, no capacity, a ring start equal to the capacity,
  // and a negative one.
  for (auto [w, h, cs, cap, ring] :
       {std::tuple{0, 1, 1, 4, 0}, {1, 0, 1, 4, 0}, {1, 1, 0, 4, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 4, 4}, {1, 1, 1, 4, -1}})
    EXPECT_EQ(set.Init(w, h, cs, cap, ring), 0) << w << " " << h << " " << cs << " " << cap << " " << ring;
  EXPECT_EQ(set.Append(1, nullptr), 0);
  // With four slots, 3 is the highest ring start accepted.
  ASSERT_EQ(set.Init(3, 2, 4, 4, 3), 1);
  int w = 0, h = 0, cs = 0;
  set.GetSize(&w, &h, &cs);
  EXPECT_EQ((std::vector{w, h, cs, set.GetCapacity()}), (std::vector{3, 2, 4, 4}));
}

TEST(CellBufferSet, AppendFillsFromTheRingStartAndSetAtReachesTheSlotsBelow) {
  CBArraySet set;
  InitSet(&set, 4, 1);
  EXPECT_EQ(set.Append(10, Buffer('a')), 1);
  EXPECT_EQ(set.Append(11, Buffer('b')), 1);
  EXPECT_EQ(set.Append(12, Buffer('c')), 1);
  // Kept in a variable because two refusals leave it with the test before SetAt finally stores it.
  void* d = Buffer('d');
  EXPECT_EQ(set.Append(13, d), 0);
  EXPECT_EQ(set.AddRing(13, d), 0) << "the cursor stays at the capacity";
  EXPECT_EQ(Slots(set), "-abc");

  EXPECT_EQ(set.SetAt(0, 13, d), 1);
  // Slot 2 held b under ID 11, so the replacement also makes that ID unknown below.
  EXPECT_EQ(set.SetAt(2, 14, Buffer('e')), 1) << "frees b";
  EXPECT_EQ(set.SetAt(4, 15, nullptr), 0);
  EXPECT_EQ(set.SetAt(-1, 15, nullptr), 0);
  EXPECT_EQ(Slots(set), "daec");
  EXPECT_EQ(set.FindById(11), nullptr);
  EXPECT_EQ(Letter(set.FindById(14)), 'e');
}

TEST(CellBufferSet, RingReusesOnlyEmptiedSlots) {
  CBArraySet set;
  InitSet(&set, 4, 1);
  for (char c : {'a', 'b', 'c'}) ASSERT_EQ(set.AddRing(c, Buffer(c)), 1);
  void* d = Buffer('d');
  EXPECT_EQ(set.AddRing(4, d), 0) << "every ring slot is taken";
  EXPECT_EQ(set.RemoveAt(2, 1), 1);
  EXPECT_EQ(set.AddRing(4, d), 1);
  EXPECT_EQ(Slots(set), "-adc");
  EXPECT_EQ(set.RemoveAt(1, 1), 1);
  EXPECT_EQ(set.RemoveAt(1, 1), 1) << "an empty slot";
  EXPECT_EQ(set.RemoveAt(4, 1), 0);
  void* e = Buffer('e');
  // The last store went to slot 2, so the cursor stands at slot 3, which holds c. Append tries no
  // other slot, while AddRing moves on, wraps to slot 1 and stores e there. Slot 0 stays empty
  // because it lies below the ring.
  EXPECT_EQ(set.Append(5, e), 0) << "the cursor meets a taken slot";
  EXPECT_EQ(set.AddRing(5, e), 1);
  EXPECT_EQ(Slots(set), "-edc");
}

// Small and large sets answer alike, however the lookup is kept.
TEST(CellBufferSet, LookupsFindTheFirstSlotHoldingTheId) {
  for (int capacity : {6, 3000}) {
    SCOPED_TRACE(capacity);
    CBArraySet set;
    InitSet(&set, capacity, 1);
    ASSERT_EQ(set.Append(7, Buffer('a')), 1);   // slot 1
    ASSERT_EQ(set.Append(-2, Buffer('b')), 1);  // slot 2
    ASSERT_EQ(set.Append(7, Buffer('c')), 1);   // slot 3
    EXPECT_EQ(Letter(set.FindById(7)), 'a');
    EXPECT_EQ(Letter(set.FindById(-2)), 'b');
    EXPECT_EQ(set.FindById(8), nullptr);
    EXPECT_EQ(set.FindById(0), nullptr) << "ID 0 finds the empty slot 0";

    void* out = nullptr;
    EXPECT_EQ(set.GetById(-2, &out), 1);
    EXPECT_EQ(Letter(out), 'b');
    EXPECT_EQ(set.GetById(8, &out), 0);
    EXPECT_EQ(set.GetById(7, nullptr), 0);

    // Only the first match goes: slot 1 is emptied, and slot 3 still answers to ID 7.
    EXPECT_EQ(set.RemoveById(7, 1), 1);
    EXPECT_EQ(Letter(set.FindById(7)), 'c') << "the next slot holding it";
    EXPECT_EQ(set.RemoveById(99, 1), 1) << "absent";
    // Fetched before the removal, since afterwards no lookup leads to the buffer and the test has
    // to free it.
    void* b = set.FindById(-2);
    EXPECT_EQ(set.RemoveById(-2, 0), 1);
    EXPECT_EQ(set.FindById(-2), nullptr);
    std::free(b);  // not freed by the set
    // Slot 2 lies before slot 3, so d is found although c was stored earlier: position decides,
    // not age.
    ASSERT_EQ(set.SetAt(2, 7, Buffer('d')), 1);
    EXPECT_EQ(Letter(set.FindById(7)), 'd');

    ASSERT_EQ(set.SetAt(0, 0, Buffer('z')), 1);
    ASSERT_EQ(set.RemoveAt(1, 1), 1);
    EXPECT_EQ(Letter(set.FindById(0)), 'z') << "slot 0 now holds ID 0 before the emptied slot 1";
  }
}

TEST(CellBufferSet, AddArrayTakesTheBufferOverOnlyWhenItIsStored) {
  CBArraySet set;
  // Slot 1 is the whole ring, so a single stored array leaves no room for another.
  InitSet(&set, 2, 1);
  CBArray a;
  ASSERT_EQ(a.Create(2, 1, 2), 1);
  a.Fill('a');
  std::uint8_t* data = nullptr;
  a.GetDataOut(&data);
  ASSERT_EQ(set.AddArray(1, &a, 1), 1);
  // The very same pointer is found, so the buffer was handed over and not copied.
  EXPECT_EQ(set.FindById(1), data);
  int w = -1, h = -1, cs = -1;
  a.GetSize(&w, &h, &cs);
  // Handing over the buffer clears width and height but leaves the cell size.
  EXPECT_EQ((std::vector{w, h, cs}), (std::vector{0, 0, 2}));
  EXPECT_EQ(set.AddArray(1, &a, 1), 0) << "the array holds no buffer";

  CBArray full, wrong;
  ASSERT_EQ(full.Create(2, 1, 2), 1);
  EXPECT_EQ(set.AddArray(2, &full, 1), 0);
  EXPECT_EQ(set.AddArray(2, &full, 0), 0);
  full.GetDataOut(&data);
  EXPECT_NE(data, nullptr) << "kept by the array when the set has no room";
  ASSERT_EQ(wrong.Create(3, 1, 2), 1);
  // 3 x 1 cells of 2 bytes take 6 bytes, against the set's 4.
  EXPECT_EQ(set.SetArrayAt(0, 2, &wrong), 0) << "not the set's buffer size";

  ASSERT_EQ(set.SetArrayAt(1, 3, &full), 1) << "frees a";
  EXPECT_EQ(set.FindById(1), nullptr);
  full.GetDataOut(&data);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(set.SetArrayAt(2, 3, &wrong), 0);
}

class CellBufferSetLending : public HeadlessTest {};

TEST_F(CellBufferSetLending, ALentBufferIsSharedAndNeverFreedByTheArray) {
  CBArraySet set;
  InitSet(&set, 3, 0);
  void* a = Buffer('a');
  ASSERT_EQ(set.Append(5, a), 1);
  EXPECT_EQ(set.GetArrayAt(0, nullptr), 0);
  {
    CBArray view;
    EXPECT_EQ(set.GetArrayAt(1, &view), 0) << "an empty slot";
    EXPECT_EQ(set.GetArrayAt(3, &view), 0);
    ASSERT_EQ(set.GetArrayAt(0, &view), 1);
    int w = 0, h = 0, cs = 0;
    view.GetSize(&w, &h, &cs);
    EXPECT_EQ((std::vector{w, h, cs}), (std::vector{2, 1, 2}));
    // Both bytes are 'z', so byte order does not matter. Cell (1, 0) starts at byte 2, which turns
    // "aaaa" into "aazz".
    std::uint16_t v = 0x7a7a;
    ASSERT_EQ(view.SetCell(&v, 1, 0), 1);
    EXPECT_EQ(std::string(static_cast<char*>(a), 4), "aazz") << "drawn into the set's buffer";

    CBArray other;
    EXPECT_EQ(set.GetArrayAt(0, &view), 0) << "the array already holds a buffer";
    EXPECT_EQ(set.AddArray(6, &view, 1), 0) << "a lent buffer is not the array's to give";
    EXPECT_EQ(view.Alloc(), 0);
    EXPECT_EQ(other.CopyFrom(&view), 1);

    ResetSharedBuffers();
    EXPECT_EQ(view.Save("lent.dat"), 1);
    // Loading needs to resize the memory, which is refused for a lent buffer, while saving only
    // reads it.
    EXPECT_EQ(view.Load("lent.dat"), 0);
    EXPECT_STREQ(GetLastErrorText(), "CBArray::Load: Failed to resize memory");
    // Leaving scope without Detach: the set still owns the buffer (ASan reports a double free
    // otherwise).
  }
  EXPECT_EQ(Letter(set.FindById(5)), 'a');
}
