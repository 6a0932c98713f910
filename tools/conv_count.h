// The conversation-count tool: for the current map, per NPC definition, the creatures whose
// NPC definition carries conversation data; per map saved as "Tool-ConvCount\map%d.txt" and
// added up over every saved map into "Tool-ConvCount\total.txt".
#pragma once
#include <cstdint>
#include <memory>

#include "game/game_map_state.h"

// One NPC definition's count; key 0 marks an empty slot.
struct CGConvCountPair {
  std::uint16_t key = 0;
  std::int16_t count = 0;
};

// Used keys fill the slots from the front, empty slots follow. The slot count is 16-bit: the
// list never grows past 32767 slots. Beside the slots a table from key to slot answers a
// look-up at once, so filling a large list is not a search from the front per key.
class CGConvCountResultList {
 public:
  // size slots (1 .. 32767), all empty; 1, or 0 with its ERROR line.
  int Init(int size);
  // The key's pair, taking the first empty slot for a new key and growing by 32 slots when
  // full; nullptr (after the allocation line when the list cannot grow) or for key 0.
  CGConvCountPair* FindOrAdd(std::uint16_t key);
  CGConvCountPair* Find(std::uint16_t key) const;
  int GetSize() const { return size_; }

 private:
  std::unique_ptr<CGConvCountPair[]> pairs_;
  std::unique_ptr<std::int16_t[]> slotOfKey_;  // per key its slot + 1; 0 not in the list
  std::int16_t size_ = 0;
  std::int16_t used_ = 0;  // the slots in use, at the front
};

constexpr int kConvCountMaxSlots = 32767;
constexpr int kConvCountGrowth = 32;
constexpr int kConvCountKeys = 65536;  // every u16 key

// The keys lowest .. highest of the list shown ("%d: %d") and, with a path, written to it
// after "LIST: %d". 1/0.
int OutputCGConvCountResultList(const CGConvCountResultList* list, const char* path, int lowest, int highest,
                                int display);
// Adds the entries of one count file to list (initialised by the file's "LIST:" when still
// empty); *lowest (0 unset) and *highest follow the keys. 1/0.
int TotalAccumConvCountFile(CGConvCountResultList* list, const char* path, int* lowest, int* highest);
// The counts of the creatures' conversations; with a map ID also saved. 1/0.
int ConvCountCreatureList(const CCreatureList* creatures, std::uint16_t mapId);
// The total of every map file of Tool-ConvCount; with save also written. 1/0.
int ConvCountTotal(int save);
// The tool's menu. 1.
int UIConvCountTool(const CCreatureList* creatures, std::uint16_t mapId);
