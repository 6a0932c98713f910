// SaveTriggerList and LoadSavedTriggerList: the saved trigger state of a map, written whole
// or not at all, and read whole before any of it is applied.
#include "data/trigger_save.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/save_file_writer.h"
#include "data/trigger_cells.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"

namespace {

// Numbers with "%d", as every save file writes them.
std::string SavedStateText(const CGTriggerList* triggers, const CTriggerCells* cells) {
  // The file number type n of the loader reads these back, so IDs are passed in already unsigned.
  auto number = [](int n) { return std::to_string(n); };
  // The count covers empty slots too, because the loader compares it with GetCount and not with
  // the number of T: lines. It passes over the first line as an unknown word.
  std::string text = "BRAXOLINDE1997 DATA V1\n\nTRIGGERS: " + number(triggers->GetCount()) + "\n";
  for (int slot = 0; slot < triggers->GetCount(); ++slot) {
    const CGTrigger* trigger = triggers->GetAt(slot);
    // An empty slot gets no line. Each T: line carries its slot number, so a gap does not shift
    // the triggers after it.
    if (!trigger) continue;
    // The loader puts GetIDAt through the same cast before it compares, so both sides see the ID
    // as 0 .. 65535.
    const int id = static_cast<std::uint16_t>(triggers->GetIDAt(slot));
    text += "T: " + number(slot) + " " + number(id) + " " + number((trigger->flags & kTriggerDone) ? 1 : 0) + "\n";
    // REMOVE has no slot of its own: it belongs to the T: line just before it, so the two must
    // stay together.
    if (trigger->flags & kTriggerRemove) text += "REMOVE\n";
  }
  int width = 0, height = 0;
  cells->GetSize(&width, &height);
  // Written even when no cell has a trigger, since the loader refuses a file that never reaches
  // this line.
  text += "\nPOSITIONS: " + number(width) + " " + number(height) + "\n";
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (const int id = cells->GetTrigger(x, y)) text += "P: " + number(x) + " " + number(y) + " " + number(id) + "\n";
  return text;
}

// The saved file as read, before anything is applied.
struct SavedTrigger {
  int slot;
  bool done;
  bool remove = false;
};
// Used both for the P: lines of the file and for the cells remembered before they are replaced.
struct SavedCell {
  int x;
  int y;
  std::uint16_t id;
};
// Both lists keep the order of the file. Were a slot listed twice, the later done value would win,
// while a REMOVE on either would hold.
struct SavedState {
  std::vector<SavedTrigger> triggers;
  std::vector<SavedCell> cells;
};

// n numbers of one line; false when one is missing.
bool ReadNumbers(CTextReader& reader, FileNumber* numbers, int n) {
  CLineCursor values(reader.ReadLine());
  reader.SkipLine();
  for (int i = 0; i < n; ++i)
    if (!values.Number(&numbers[i])) return false;
  return true;
}

// Reads and checks every line. 0 when the file is refused.
int ReadSavedState(CTextReader& reader, const CGTriggerList* triggers, const CTriggerCells* cells,
                   SavedState* state) {
  // The phases only move forward. A known word in the wrong phase, such as P: before POSITIONS:,
  // falls to the last branch and its line is skipped.
  enum { kSeekCount, kTriggers, kPositions } phase = kSeekCount;
  FileNumber n[3];
  while (const char* token = reader.NextToken()) {
    const std::string word = token;
    if (phase == kSeekCount && word == "TRIGGERS:") {
      if (!ReadNumbers(reader, n, 1)) return 0;
      // A range of one value, so this is a test for equality: a list of 12 triggers refuses a
      // saved count of 11.
      if (!n[0].InRange(triggers->GetCount(), triggers->GetCount())) {
        PrintMessage("ERROR (LoadSavedTriggerList): Size %d of saved list mismatch, %d expected", n[0].Clamped(),
                     triggers->GetCount());
        return 0;
      }
      phase = kTriggers;
    } else if (phase == kTriggers && word == "T:") {
      if (!ReadNumbers(reader, n, 3)) return 0;
      // The range is tested before the cast to int. With 5 triggers the slots are 0 .. 4, and a 5
      // becomes -1 and is refused below.
      const int slot = n[0].InRange(0, triggers->GetCount() - 1) ? static_cast<int>(n[0].value) : -1;
      // The ID must match as well as the slot, or the saved flags would land on a different
      // trigger when the data set's list has changed.
      if (slot < 0 || !triggers->GetAt(slot) || static_cast<std::uint16_t>(triggers->GetIDAt(slot)) != n[1].U16())
        return 0;
      state->triggers.push_back({slot, n[2].bits != 0});
    } else if (phase == kTriggers && word == "REMOVE") {
      // Without a T: line before it there is no trigger to mark, and back() on an empty vector is
      // undefined.
      if (state->triggers.empty()) return 0;
      state->triggers.back().remove = true;
      reader.SkipLine();
    } else if (phase == kTriggers && word == "POSITIONS:") {
      // Both sizes must be present; the positions themselves are checked one by one with Inside.
      if (!ReadNumbers(reader, n, 2)) return 0;
      phase = kPositions;
    } else if (phase == kPositions && word == "P:") {
      if (!ReadNumbers(reader, n, 3)) return 0;
      const int x = n[0].Clamped(), y = n[1].Clamped();
      if (!cells->Inside(x, y)) return 0;
      state->cells.push_back({x, y, n[2].U16()});
    } else {
      reader.SkipLine();
    }
  }
  // A file that ends before POSITIONS: gives 0, even when each line up to there was good.
  return phase == kPositions;
}

// The cells first: only they can fail, and a failure puts back the IDs they had.
int ApplySavedState(const SavedState& state, CGTriggerList* triggers, const CTriggerCells* cells) {
  int width = 0, height = 0;
  cells->GetSize(&width, &height);
  std::vector<SavedCell> before;
  // Must run before ClearTriggers, as this copy is all that a failure below can restore from.
  // Cells with ID 0 are left out because clearing already gives them that.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (const std::uint16_t id = cells->GetTrigger(x, y)) before.push_back({x, y, id});
  // The P: lines are the full set: a cell the data set gave a trigger but the file does not name
  // ends up without one.
  cells->ClearTriggers();
  for (const SavedCell& cell : state.cells) {
    if (cells->SetTriggerRect(cell.id, cell.x, cell.y, -1, -1)) continue;
    // The cells put back exist already, so restoring them cannot fail.
    cells->ClearTriggers();
    for (const SavedCell& old : before) cells->SetTriggerRect(old.id, old.x, old.y, -1, -1);
    return 0;
  }
  // Reached only when every cell was set, so a return of 0 above leaves the trigger flags
  // untouched.
  for (const SavedTrigger& saved : state.triggers) {
    // Not tested for nullptr, because ReadSavedState refuses a slot without a trigger. The list
    // must not change between the two calls.
    CGTrigger* trigger = triggers->GetAt(saved.slot);
    if (saved.done)
      trigger->flags |= kTriggerDone;
    else
      trigger->flags &= static_cast<std::uint8_t>(~kTriggerDone);
    // Unlike the done flag, this one is only ever set: without a REMOVE line it stays as the data
    // set made it.
    if (saved.remove) trigger->flags |= kTriggerRemove;
  }
  return 1;
}

int SaveFailed(const char* what, const std::string& path) {
  PrintMessage("ERROR (SaveTriggerList): %s: %s", what, ShownPath(path.c_str()).c_str());
  return 0;
}

}  // namespace

void GetTriggerSavePath(std::string* out, int dataSet, std::uint16_t t) {
  if (!out) return;
  char path[64];
  // The longest result, with an 11-character dataSet and t 65535, is 41 characters and fits the
  // buffer.
  std::snprintf(path, sizeof path, "save\\Default%d\\trigsave%d.dat", dataSet, static_cast<int>(t));
  *out = path;
}

int SaveTriggerList(int dataSet, std::uint16_t t, const CGTriggerList* triggers, const CTriggerCells* cells) {
  if (t == 0) return 1;
  std::string path;
  GetTriggerSavePath(&path, dataSet, t);
  return SaveTriggerListToFile(path.c_str(), triggers, cells);
}

int SaveTriggerListToFile(const char* file, const CGTriggerList* triggers, const CTriggerCells* cells) {
  if (!file || !triggers || !cells || !cells->owner) return 0;
  const std::string text = SavedStateText(triggers, cells);
  const std::string path = file;
  CSaveFileWriter writer;
  if (!writer.Open(path.c_str())) return SaveFailed("Could not open file", path);
  std::fwrite(text.data(), 1, text.size(), writer.File());
  if (!writer.Commit()) return SaveFailed("Could not write file", path);
  return 1;
}

int LoadSavedTriggerList(int dataSet, std::uint16_t t, CGTriggerList* triggers, const CTriggerCells* cells) {
  if (t == 0) return 1;
  std::string path;
  GetTriggerSavePath(&path, dataSet, t);
  CTextReader reader;
  if (!reader.Open(path.c_str())) {
    // A 0 here is taken as no saved file yet: the triggers stay as the data set made them and the
    // load succeeds. Otherwise control falls through to the error at the end.
    if (!ReportUnreadableFile("LoadSavedTriggerList", path.c_str())) {
      DebugMessage("Could not open %s", path.c_str());
      return 1;
    }
  } else {
    SavedState state;
    // The order matters: the pointers are tested before they are used, and nothing is applied
    // until the whole file has been read into state.
    if (triggers && cells && cells->owner && ReadSavedState(reader, triggers, cells, &state) &&
        ApplySavedState(state, triggers, cells))
      return 1;
  }
  PrintMessage("ERROR (LoadSavedTriggerList): Trigger load of save file failed");
  return 0;
}
