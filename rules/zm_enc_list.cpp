// The egsave%d.dat reader and writer and the routines over a map's encounter-info list.
#include "rules/zm_enc_list.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "data/save_dirs.h"
#include "data/save_file_writer.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/text_reader.h"
#include "framework/vpi_linked_list.h"
#include "rules/zm_enc_info.h"

namespace {

constexpr const char* kLoader = "LoadZMEncList";
// Spec rooms and amounts are counted in 16 bits.
constexpr int kMaxSpecRoom = 65535;
// The largest value the signed 16-bit total of an info can hold.
constexpr int kMaxAmount = 32767;

// Frees the infos and their specs too, so the loader can return early at any point.
struct ZMEncListFree {
  void operator()(CVPILinkedList* list) const { FreeZMEncList(list); }
};
using ZMEncListPtr = std::unique_ptr<CVPILinkedList, ZMEncListFree>;

// What one line leaves for the next: EI: sets info, SL: gives that info its spec list, and each E:
// fills position nextSpec of it. A handler that finds the earlier step missing refuses the line.
struct LoadState {
  ZMEncListPtr list;
  ZMEncInfo* info = nullptr;  // the info read last, owned by the list
  int nextSpec = 1;
};

// Returns 0 so that a handler can report and end the load in one statement.
int Fail(const char* what) {
  PrintMessage("ERROR (%s): %s", kLoader, what);
  return 0;
}

// Opens a new info, which the SL: and E: lines after it then fill. The list is created with the
// first valid info, so a file without one loads as nullptr.
int ApplyInfo(LoadState& s, CLineCursor& values) {
  FileNumber id, total;
  if (!values.Number(&id) || !values.Number(&total)) return Fail("Invalid list entry");
  // Tested after the cut to 16 bits, so a number that wraps to 0 is refused too.
  if (id.U16() == 0) return Fail("Invalid list ID 0");
  if (!total.InRange(1, kMaxAmount)) {
    PrintMessage("ERROR (%s): Invalid original total %d", kLoader, total.Clamped());
    return 0;
  }
  if (!s.list) {
    s.list.reset(new (std::nothrow) CVPILinkedList);
    if (!s.list) return Fail("Could not create encounter info list");
  }
  std::unique_ptr<ZMEncInfo> info(new (std::nothrow) ZMEncInfo);
  if (!info) return Fail("Could not create list entry");
  info->initialTotal = total.S16();
  // The list's keys are signed: ID 40000 is filed as -25536, and the writer casts it back. Until
  // Add succeeds the unique_ptr still owns the info; afterwards the list does.
  if (!s.list->Add(static_cast<std::int16_t>(id.U16()), info.get())) return Fail("Could not add list entry");
  s.info = info.release();
  s.nextSpec = 1;
  return 1;
}

int ApplySpecRoom(LoadState& s, CLineCursor& values) {
  FileNumber room;
  if (!values.Number(&room) || !room.InRange(1, kMaxSpecRoom)) {
    PrintMessage("ERROR (%s): Invalid spec list buffer size %d", kLoader, room.Clamped());
    return 0;
  }
  // A room needs its info; a second room would drop the specs read into the first.
  if (!s.info || s.info->specs) return Fail("Could not create spec list");
  // Hung on the info before Init, so a failed Init leaves the list to be freed with everything
  // else.
  s.info->specs = new (std::nothrow) CEncSpecList;
  if (!s.info->specs) return Fail("Could not create spec list");
  if (!s.info->specs->Init(static_cast<int>(room.value))) return Fail("Could not init spec list");
  s.nextSpec = 1;
  return 1;
}

// Puts a spec at the next position of the current info's list. Both numbers are checked before
// anything is allocated.
int ApplySpec(LoadState& s, CLineCursor& values) {
  if (!s.info || !s.info->specs) return Fail("Spec before its spec list");
  FileNumber id, amount;
  if (!values.Number(&id) || !values.Number(&amount)) return Fail("Invalid spec entry");
  if (id.U16() == 0) return Fail("Invalid spec ID 0");
  if (!amount.InRange(1, kMaxAmount)) {
    PrintMessage("ERROR (%s): Invalid spec amount %d", kLoader, amount.Clamped());
    return 0;
  }
  std::unique_ptr<CEncSpec> spec(new (std::nothrow) CEncSpec);
  if (!spec) return Fail("Could not create spec object");
  spec->defId = id.U16();
  spec->amount = amount.S16();
  // The room from SL: is a hard limit: after SL: 2 a third E: line fails the load. The spec is
  // released only once SetAt has taken it.
  if (s.nextSpec > s.info->specs->GetCount() || !s.info->specs->SetAt(s.nextSpec, spec.get()))
    return Fail("Could not add spec object to list");
  (void)spec.release();
  ++s.nextSpec;
  return 1;
}

constexpr KeywordRule<LoadState> kRules[] = {
    {"EI:", ApplyInfo},
    {"SL:", ApplySpecRoom},
    {"E:", ApplySpec},
};

// What the writer keeps of an info: its specs that the reader takes back.
bool Writable(const CEncSpec* spec) { return spec && spec->defId != 0 && spec->amount >= 1; }
// One spec worth writing is enough. An info with a total below 1 must be left out, because
// ApplyInfo would refuse it and the whole saved list would be lost with it.
bool Writable(const ZMEncInfo* info) {
  if (!info || !info->specs || info->initialTotal < 1) return false;
  for (int pos = 1; pos <= info->specs->GetCount(); ++pos)
    if (Writable(info->specs->At(pos))) return true;
  return false;
}

}  // namespace

std::string ZMEncListPath(int dataSet, std::uint16_t mapId) {
  return MakeSaveSlotPath(dataSet) + "\\egsave" + std::to_string(mapId) + ".dat";
}

int SaveZMEncList(int dataSet, std::uint16_t mapId, const CVPILinkedList* list) {
  return SaveZMEncListToFile(ZMEncListPath(dataSet, mapId).c_str(), list);
}

// Makes two passes: the first only finds out whether any info is worth writing, which decides
// between removing the old file and writing a new one.
int SaveZMEncListToFile(const char* target, const CVPILinkedList* list) {
  const std::string path = target ? target : "";
  bool any = false;
  for (const CVPILinkedList::Node* node = list ? list->head : nullptr; node && !any; node = node->next)
    any = Writable(static_cast<const ZMEncInfo*>(node->item));
  if (!any) {
    // A file that does not exist counts as success; only a failed removal returns 0.
    if (FileExists(path.c_str()) && !ARemoveFile(path.c_str())) {
      PrintMessage("ERROR (SaveZMEncList): Could not remove file: %s", ShownPath(path.c_str()).c_str());
      return 0;
    }
    return 1;
  }
  CSaveFileWriter writer;
  if (!writer.Open(path.c_str())) {
    PrintMessage("ERROR (SaveZMEncList): Could not open file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  std::FILE* file = writer.File();
  // The loader has no rule for this word and skips the line like any other unknown one.
  std::fprintf(file, "BRAXOLINDE1997 DATA V1\n");
  // The list cannot be null here, since the first pass found an info in it.
  for (const CVPILinkedList::Node* node = list->head; node; node = node->next) {
    const auto* info = static_cast<const ZMEncInfo*>(node->item);
    if (!Writable(info)) continue;
    // SL: gives the full room, including positions whose specs are left out below. The reader
    // accepts fewer E: lines than the room, but not more.
    std::fprintf(file, "\nEI: %d %d\nSL: %d\n", static_cast<std::uint16_t>(node->key), info->initialTotal,
                 info->specs->GetCount());
    for (int pos = 1; pos <= info->specs->GetCount(); ++pos) {
      const CEncSpec* spec = info->specs->At(pos);
      // Gaps close on reloading: specs at positions 1 and 3 come back at 1 and 2.
      if (Writable(spec)) std::fprintf(file, "E: %d %d\n", spec->defId, spec->amount);
    }
  }
  if (!writer.Commit()) {
    PrintMessage("ERROR (SaveZMEncList): Could not write file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  return 1;
}

// Reads keyword by keyword and hands each known line to its rule, with LoadState carrying the
// current info between them. The caller owns the returned list.
CVPILinkedList* LoadZMEncListFile(const char* path) {
  CTextReader reader;
  if (!path || !reader.Open(path)) {
    if (path) ReportUnreadableFile(kLoader, path);
    return nullptr;
  }
  LoadState state;
  while (const char* token = reader.NextToken()) {
    const KeywordRule<LoadState>* rule = FindKeywordRule(token, kRules);
    if (!rule) {
      reader.SkipLine();
      continue;
    }
    // The handler sees only the rest of this line, so a missing value is an error there and is not
    // taken from the line below.
    CLineCursor values(reader.ReadLine());
    reader.SkipLine();
    // One refused line drops the whole list; state frees what was read so far.
    if (!rule->apply(state, values)) return nullptr;
  }
  return state.list.release();
}

CVPILinkedList* LoadZMEncList(int dataSet, std::uint16_t mapId) {
  return LoadZMEncListFile(ZMEncListPath(dataSet, mapId).c_str());
}

// Takes the chain off the list first, then frees each info, its node and finally the empty list.
void FreeZMEncList(CVPILinkedList* list) {
  if (!list) return;
  CVPILinkedList::Node* node = list->DetachAll();
  while (node) {
    CVPILinkedList::Node* next = node->next;
    // The cast is needed because the node holds an untyped pointer; without it the destructor that
    // frees the specs would not run.
    delete static_cast<ZMEncInfo*>(node->item);
    delete node;
    node = next;
  }
  delete list;
}

int RemoveZMEncInfo(CVPILinkedList* list, std::uint16_t key) {
  if (!list) return 0;
  int removed = 0;
  // Remove hands back one item per call, so the loop goes on until no info is left under the key.
  while (void* item = list->Remove(static_cast<std::int16_t>(key))) {
    delete static_cast<ZMEncInfo*>(item);
    removed = 1;
  }
  return removed;
}

void SwapZMEncInfoKeys(CVPILinkedList* list, std::uint16_t a, std::uint16_t b) {
  // Converted to the signed form in which keys are stored; compared as 40000, a key kept as -25536
  // would not match.
  const auto keyA = static_cast<std::int16_t>(a), keyB = static_cast<std::int16_t>(b);
  // Both directions are handled in one pass with else, so a key just changed from a to b is not
  // changed back. The nodes keep their places.
  for (CVPILinkedList::Node* node = list ? list->head : nullptr; node; node = node->next) {
    if (node->key == keyA)
      node->key = keyB;
    else if (node->key == keyB)
      node->key = keyA;
  }
}

void DebugZMEncList(const CVPILinkedList* list) {
  PrintMessage("List:");
  if (!list || !list->head) {
    PrintMessage("Empty");
    return;
  }
  for (const CVPILinkedList::Node* node = list->head; node; node = node->next) {
    const auto* info = static_cast<const ZMEncInfo*>(node->item);
    PrintMessage("%d:", static_cast<std::uint16_t>(node->key));
    // A node without an info still shows its key.
    if (!info) continue;
    PrintMessage("Orig Total: %d", info->initialTotal);
    for (int pos = 1; info->specs && pos <= info->specs->GetCount(); ++pos)
      if (const CEncSpec* spec = info->specs->At(pos)) PrintMessage("Spec %d: %d", spec->defId, spec->amount);
  }
}
