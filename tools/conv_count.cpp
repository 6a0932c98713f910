// The conversation-count tool and its result list. Its files are written through the save
// writer, so a failed write keeps the file written before.
#include "tools/conv_count.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "data/creature.h"
#include "data/npc_def.h"
#include "data/save_file_writer.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/dir_scan.h"
#include "framework/file_ops.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "platform/files.h"
#include "tools/cheat_input.h"

namespace {

// The map files are saved here and the totals read them back from here, so both tools must build
// their paths from this one name.
constexpr const char* kToolDir = "Tool-ConvCount";

// An NPC counts when its conversation text is non-empty or any of the three other fields is set;
// an empty text alone does not count, and a null definition is false.
bool HasConversation(const CGNPCDef* npc) {
  return npc && ((npc->conversation && npc->conversation[0]) || npc->conversationValue || npc->kind || npc->gift);
}

// The first word of text (blanks skipped), or an empty word.
std::string FirstWord(const char* text) {
  std::string word;
  if (!text) return word;
  while (*text == ' ' || *text == '\t') ++text;
  while (*text && *text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') word.push_back(*text++);
  return word;
}

// A first token "n:": the key n, or -1 when the token is no number followed by a colon.
long long EntryKey(const char* token) {
  // "12:" gives 12, while "12:5" gives -1 because the token must end at the colon. A number
  // outside 0 .. 65536, such as "70000:", becomes 65536, so the caller rejects it as an invalid
  // entry instead of skipping the line as a note.
  std::size_t used = 0;
  const FileNumber n = ParseFileNumber(token, &used);
  if (!used || token[used] != ':' || token[used + 1] != '\0') return -1;
  return n.InRange(0, 65536) ? n.value : 65536;
}

// The save writer's temporary of a count file, left by a write that never finished: the file
// it was to replace still holds that map's counts, which would be added twice.
bool IsWriterTemporary(const char* name) {
  const std::size_t length = std::strlen(name);
  const std::size_t suffix = std::strlen(CSaveFileWriter::kTemporarySuffix);
  // The length test comes first, so a name shorter than the suffix never yields a pointer before
  // its start.
  return length >= suffix && std::strcmp(name + length - suffix, CSaveFileWriter::kTemporarySuffix) == 0;
}

}  // namespace

int CGConvCountResultList::Init(int size) {
  if (size <= 0 || size > kConvCountMaxSlots) {
    PrintMessage("ERROR (CGConvCountResultList::Init): Invalid list size %d", size);
    return 0;
  }
  pairs_.reset(new (std::nothrow) CGConvCountPair[size]);
  // The trailing parentheses zero the table, and 0 means "not in the list". Without pairs the
  // table stays null too, so the one test below catches either failed allocation.
  slotOfKey_.reset(pairs_ ? new (std::nothrow) std::int16_t[kConvCountKeys]() : nullptr);
  used_ = 0;
  if (!slotOfKey_) {
    PrintMessage("ERROR (CGConvCountResultList::Init): Could not allocate list element size %d", size);
    pairs_.reset();
    size_ = 0;
    return 0;
  }
  size_ = static_cast<std::int16_t>(size);
  return 1;
}

// Growing replaces the slot array, so a pointer returned earlier must not be used after another
// call that may add a key.
CGConvCountPair* CGConvCountResultList::FindOrAdd(std::uint16_t key) {
  if (key == 0 || !slotOfKey_) return nullptr;
  if (const int slot = slotOfKey_[key]) return &pairs_[slot - 1];
  if (used_ == size_) {
    // A full list of 32 slots grows to 64. One of 32740 would need 32772, above the limit, so the
    // call fails and leaves the list unchanged.
    const int grown = size_ + kConvCountGrowth;
    CGConvCountPair* pairs = grown <= kConvCountMaxSlots ? new (std::nothrow) CGConvCountPair[grown] : nullptr;
    if (!pairs) {
      PrintMessage("ERROR (CGConvCountResultList::FindOrAdd): Could not allocate new realloc list element size %d",
                   grown);
      return nullptr;
    }
    // Pairs keep their positions, so the slot numbers in the table remain valid after the move.
    for (int i = 0; i < size_; ++i) pairs[i] = pairs_[i];
    pairs_.reset(pairs);
    size_ = static_cast<std::int16_t>(grown);
  }
  CGConvCountPair* slot = &pairs_[used_];
  slot->key = key;
  // Raised before it is stored, so the table holds slot + 1: the first key sits in slot 0 and is
  // recorded as 1.
  ++used_;
  slotOfKey_[key] = used_;
  return slot;
}

CGConvCountPair* CGConvCountResultList::Find(std::uint16_t key) const {
  const int slot = key && slotOfKey_ ? slotOfKey_[key] : 0;
  return slot ? &pairs_[slot - 1] : nullptr;
}

int OutputCGConvCountResultList(const CGConvCountResultList* list, const char* path, int lowest, int highest,
                                int display) {
  if (!list) {
    PrintMessage("ERROR(OutputCGConvCountResultList): Missing param(s)");
    return 0;
  }
  CSaveFileWriter writer;
  if (path) {
    if (!writer.Open(path)) {
      PrintMessage("ERROR (OutputCGConvCountResultList): Could not open %s", path);
      return 0;
    }
    // This is the slot count, not the number of entries; a later read uses it to size an empty
    // list.
    std::fprintf(writer.File(), "LIST: %d\n", list->GetSize());
  }
  // Walking by key gives ascending output whatever order the slots were filled in. The int counter
  // can pass 65535 and end the loop, where a 16-bit one would wrap to 0.
  for (int key = lowest < 1 ? 1 : lowest; key <= highest && key <= 65535; ++key) {
    const CGConvCountPair* pair = list->Find(static_cast<std::uint16_t>(key));
    if (!pair) continue;
    if (display) PrintMessage("%d: %d", key, pair->count);
    if (path) std::fprintf(writer.File(), "%d: %d\n", key, pair->count);
  }
  if (path && !writer.Commit()) {
    PrintMessage("ERROR (OutputCGConvCountResultList): Could not write %s", path);
    return 0;
  }
  return 1;
}

// Entries are added as they are read, so after a failure the list may hold part of the file and
// its totals should be dropped.
int TotalAccumConvCountFile(CGConvCountResultList* list, const char* path, int* lowest, int* highest) {
  DebugMessage("Total accumulating conv count result file");
  if (!list || !path || !lowest || !highest) {
    PrintMessage("ERROR(TotalAccumConvCountFile): Missing param(s)");
    return 0;
  }
  CTextReader reader;
  if (!reader.Open(path)) {
    PrintMessage("ERROR(TotalAccumConvCountFile): Could not open %s", path);
    return 0;
  }
  if (!reader.SeekList()) return 1;
  // Read even when the list already has its slots, so that the loop below starts at the first
  // entry.
  const std::string sizeWord = FirstWord(reader.ReadLine());
  if (list->GetSize() == 0) {
    FileNumber size;
    int slots = kConvCountGrowth;
    // "LIST: 100" gives 100 slots; "LIST: 10", a negative size or no number keeps the default 32.
    if (ParseWholeNumber(sizeWord.c_str(), &size) && !size.negative && !size.InRange(0, kConvCountGrowth))
      slots = size.Clamped();
    if (!list->Init(slots)) return 0;
  }
  while (const char* token = reader.NextToken()) {
    const long long key = EntryKey(token);
    if (key < 0) {
      // Only a line's first word can open an entry: a note's later words are not read as one.
      reader.SkipLine();
      continue;
    }
    const std::string valueWord = FirstWord(reader.ReadLine());
    // Key 0 is refused because it marks an empty slot.
    if (key == 0 || key > 65535 || valueWord.empty()) {
      PrintMessage("ERROR(TotalAccumConvCountFile): Invalid entry");
      return 0;
    }
    FileNumber value;
    if (!ParseWholeNumber(valueWord.c_str(), &value) || !value.InRange(1, kConvCountMaxSlots)) {
      PrintMessage("ERROR(TotalAccumConvCountFile): Invalid entry value \"%s\"", valueWord.c_str());
      return 0;
    }
    CGConvCountPair* pair = list->FindOrAdd(static_cast<std::uint16_t>(key));
    // Checked before narrowing to 16 bits: 32000 already counted plus 1000 makes 33000, which is
    // refused.
    if (!pair || pair->count + value.value > kConvCountMaxSlots) {
      PrintMessage("ERROR(TotalAccumConvCountFile): Could not add entry for %d", static_cast<int>(key));
      return 0;
    }
    pair->count = static_cast<std::int16_t>(pair->count + value.value);
    // 0 can stand for "unset" since key 0 never gets this far. Both bounds carry over from file to
    // file.
    if (*lowest == 0 || key < *lowest) *lowest = static_cast<int>(key);
    if (key > *highest) *highest = static_cast<int>(key);
  }
  return 1;
}

int ConvCountCreatureList(const CCreatureList* creatures, std::uint16_t mapId) {
  if (!creatures) {
    PrintMessage("ERROR(ConvCountCreatureList): Missing param(s)");
    return 0;
  }
  PrintMessage("Conv list:");
  CGConvCountResultList list;
  // One slot per creature is enough for every distinct definition, so the list does not grow here,
  // and no count can exceed the 32767 that Init accepts. With no creatures Init refuses the size
  // and the result is 0.
  if (!list.Init(creatures->GetCount())) return 0;
  int lowest = 0, highest = 0;
  for (int i = 1; i <= creatures->GetCount(); ++i) {
    const CGCreature* creature = creatures->At(i);
    if (!creature || !creature->npcDefId || !HasConversation(creature->npcDef)) continue;
    CGConvCountPair* pair = list.FindOrAdd(creature->npcDefId);
    if (!pair) return 0;
    ++pair->count;
    if (!lowest || creature->npcDefId < lowest) lowest = creature->npcDefId;
    if (creature->npcDefId > highest) highest = creature->npcDefId;
  }
  // Nobody had a conversation, so nothing is listed or written.
  if (!highest) return 1;
  std::string path;
  if (mapId) {
    if (!plat::IsDirectory(kToolDir) && !AMakeDir(kToolDir)) {
      PrintMessage("ERROR(ConvCountCreatureList): Could not create missing directory Tool-ConvCount");
      return 0;
    }
    // Map 12 becomes "map12.txt"; ConvCountTotal finds these files by the "map" prefix.
    path = DirFilePath(kToolDir, ("map" + std::to_string(mapId) + ".txt").c_str());
  }
  return OutputCGConvCountResultList(&list, mapId ? path.c_str() : nullptr, lowest, highest, 1) ? 1 : 0;
}

int ConvCountTotal(int save) {
  if (!plat::IsDirectory(kToolDir)) return 1;
  CDirScan scan;
  if (!scan.Open(kToolDir)) return 1;
  // Left without slots on purpose: the first file with a list sizes it.
  CGConvCountResultList list;
  int lowest = 0, highest = 0;
  while (const char* name = scan.NextFile()) {
    // The prefix test also keeps an earlier total.txt from being added into the new total.
    if (!scan.IsPlainFile() || std::strncmp(name, "map", 3) != 0 || IsWriterTemporary(name)) continue;
    const std::string file = name;  // valid until the next step only
    PrintMessage("%s", file.c_str());
    const std::string path = DirFilePath(kToolDir, file.c_str());
    // One bad file ends the run before any total is shown or saved.
    if (!TotalAccumConvCountFile(&list, path.c_str(), &lowest, &highest)) return 0;
  }
  if (!highest) return 1;
  const std::string total = DirFilePath(kToolDir, "total.txt");
  return OutputCGConvCountResultList(&list, save ? total.c_str() : nullptr, lowest, highest, 1);
}

int UIConvCountTool(const CCreatureList* creatures, std::uint16_t mapId) {
  PrintMessage("*** Conv Count Tool ***");
  PrintMessage("1: Current map and display");
  PrintMessage("2: Current map, display, and save");
  PrintMessage("3: Total and display");
  PrintMessage("4: Total, display, and save");
  const int key = CheatAskKey("Which? ");
  switch (key) {
    case '1':
      ConvCountCreatureList(creatures, 0);
      break;
    case '2':
      // With a map ID of 0 this only displays, as choice 1 does.
      ConvCountCreatureList(creatures, mapId);
      break;
    case '3':
      ConvCountTotal(0);
      break;
    case '4':
      ConvCountTotal(1);
      break;
    default:
      PrintMessage("None");
      break;
  }
  return 1;
}
