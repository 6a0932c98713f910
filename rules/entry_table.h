// CGEntryTable: the common base of the encounter and treasure tables: a fixed room of entry
// slots filled in order. The table owns its entries.
#pragma once
#include <memory>
#include <new>

// Largest room a table file may ask for: entries are counted in 16 bits.
constexpr int kMaxTableEntries = 65535;

template <typename Entry>
class CGEntryTable {
 public:
  CGEntryTable() = default;
  CGEntryTable(const CGEntryTable&) = delete;
  CGEntryTable& operator=(const CGEntryTable&) = delete;

  // Room for n entries (0 .. kMaxTableEntries); earlier entries are freed. 1/0.
  int Init(int n) {
    if (n < 0 || n > kMaxTableEntries) return 0;
    std::unique_ptr<std::unique_ptr<Entry>[]> fresh(new (std::nothrow) std::unique_ptr<Entry>[n]);
    if (!fresh && n > 0) return 0;
    entries_ = std::move(fresh);
    capacity_ = n;
    count_ = 0;
    return 1;
  }
  // The entry at 0-based index; nullptr outside 0 .. capacity - 1 or for a slot not filled.
  Entry* GetEntry(int index) const {
    return index >= 0 && index < capacity_ ? entries_[index].get() : nullptr;
  }
  int GetCapacity() const { return capacity_; }
  int GetEntryCount() const { return count_; }

 protected:
  // Takes entry into the next slot; nullptr (entry freed) when the table is full.
  Entry* Append(std::unique_ptr<Entry> entry) {
    if (!entry || count_ >= capacity_) return nullptr;
    entries_[count_] = std::move(entry);
    return entries_[count_++].get();
  }

 private:
  std::unique_ptr<std::unique_ptr<Entry>[]> entries_;
  int capacity_ = 0;
  int count_ = 0;
};
