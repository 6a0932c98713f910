// LoadContainerEntries, LoadLLInventoryEntry, LoadInventorySecEntries, SaveContainerEntries.
#include "data/container_file.h"

#include <memory>
#include <new>
#include <string>

#include "data/container.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/text_value.h"
#include "data/vehicle.h"
#include "data/vehicle_line.h"
#include "framework/console.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"

namespace {

// A line of entries is cut after this many, so that no written line passes what the
// reader takes of a line (4095 characters; an entry is at most 26).
constexpr int kEntriesPerLine = 64;

constexpr const char* kBlanks = " \t\r\v\f";

// For "  3 12 4 " the first kept index is 2 and the last is 7, which gives 6 characters. Text of
// blanks alone becomes empty, which the entry loop skips.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One entry "ID defID quantity" as a new unbound item in *item; 0 with the reason printed. An
// entry with a number past its field is left out: 1 and no item.
int ParseEntry(const std::string& text, const FileSpot& at, CGItem** item) {
  *item = nullptr;
  CLineCursor values(text);
  FileNumber id, defId, quantity;
  if (!values.Number(&id) || !values.Number(&defId) || !values.Number(&quantity)) {
    PrintMessage("ERROR (LoadLLInventoryEntry): Invalid syntax: %s", text.c_str());
    return 0;
  }
  // The numbers go into a local item first, so a number that does not fit leaves nothing to free.
  CGItem read;
  if (!TakeFileNumber(at, id, &read.id) || !TakeFileNumber(at, defId, &read.defId) ||
      !TakeFileNumber(at, quantity, &read.quantity))
    return 1;
  // Unlike a number past its field, a definition ID of 0 is an error that ends the load.
  if (read.defId == 0) {
    PrintMessage("ERROR: Must define type ID");
    return 0;
  }
  *item = new (std::nothrow) CGItem;
  if (!*item) {
    PrintMessage("ERROR (LoadLLInventoryEntry): Could not create object");
    return 0;
  }
  (*item)->id = read.id;
  (*item)->defId = read.defId;
  (*item)->quantity = read.quantity;
  return 1;
}

}  // namespace

// Splits the rest of a line at semicolons and appends each entry behind the items already in the
// list, so the file's order becomes the list's order. After "INV: 500" the piece before the first
// semicolon is blank and is skipped. On failure the entries linked earlier stay in the list for
// its owner to free.
int LoadLLInventoryEntry(CLineCursor& values, CVPLinkedList* list, CGItem** last, const FileSpot& at) {
  if (!list) {
    PrintMessage("ERROR (LoadLLInventoryEntry): Missing parameter (inventory list)");
    return 0;
  }
  if (!last) {
    PrintMessage("ERROR (LoadLLInventoryEntry): Missing parameter (last item pointer)");
    return 0;
  }
  CVPLinkedList::Node* tail = list->GetTail();
  while (!values.AtEnd()) {
    const std::string text = Trimmed(values.Segment(';'));
    if (text.empty()) continue;
    CGItem* item = nullptr;
    if (!ParseEntry(text, at, &item)) return 0;
    // An entry dropped leaves no item for its CHARGES:, V: and VNAME: lines to land on: the
    // one before it is not theirs.
    if (!item) {
      *last = nullptr;
      continue;
    }
    if (!list->AddPos(item, tail)) {
      delete item;
      PrintMessage("ERROR (LoadLLInventoryEntry): Could not add item to list");
      return 0;
    }
    // With no tail the list was empty, so the new node has to be the head. Holding on to the new
    // node as the tail saves a walk through the list for every entry and keeps the next one behind
    // it.
    CVPLinkedList::Node* added = tail ? tail->next : list->head;
    if (!added || added->item != item) {
      PrintMessage("ERROR (LoadLLInventoryEntry): AddPos did not generate a new node");
      return 0;
    }
    tail = added;
    *last = item;
  }
  return 1;
}

// Applies one extra line to the item read last. Unknown keywords are passed over with 1, while a
// known keyword without an item fails.
int LoadInventorySecEntries(const char* keyword, CLineCursor& values, CGItem* last, const FileSpot& at) {
  const std::string word = keyword ? keyword : "";
  const bool applies = word == "CHARGES:" || word == "V:" || word == "VNAME:" || word == "SECCHECK";
  if (!applies) return 1;
  bool done = last != nullptr;
  if (done && word == "CHARGES:") {
    FileNumber n;
    // A line without a readable number leaves the charges as they were and still counts as
    // success.
    if (values.Number(&n)) TakeFileNumber(at, n, &last->charges);
  } else if (done && word == "V:") {
    CGVehicle* vehicle = ParseVehicleLine(values, at);
    done = vehicle != nullptr;
    if (done) last->SetContents(kItemVehicle, vehicle);
  } else if (done && word == "VNAME:") {
    // The name is stored in the vehicle, so the V: line must come before VNAME:. The contents type
    // is checked first because the cast is valid only for a vehicle.
    done = last->contentsType == kItemVehicle &&
           ReadOwnedTextValue(values, &static_cast<CGVehicle*>(last->contents)->ownName);
  } else if (done) {
    // Only SECCHECK can get here, since the other words were handled above or returned early.
    last->itemFlags |= kItemSecCheck;
  }
  if (!done) PrintMessage("ERROR (LoadInventorySecEntries): Failed");
  return done ? 1 : 0;
}

CIContainer* LoadContainerEntries(CTextReader* reader, CLineCursor& values, const char* routine) {
  if (!reader) {
    PrintMessage("ERROR (LoadContainerEntries): Missing loader object");
    return nullptr;
  }
  // Every early return frees the container along with the items already linked into it; release()
  // hands it to the caller on success.
  std::unique_ptr<CIContainer> container(new (std::nothrow) CIContainer);
  if (!container) {
    PrintMessage("ERROR (LoadContainerEntries): Could not create object");
    return nullptr;
  }
  if (!container->Init()) {
    PrintMessage("ERROR (LoadContainerEntries): Could not init object");
    return nullptr;
  }
  FileNumber weight;
  if (!values.Number(&weight)) {
    PrintMessage("ERROR (LoadContainerEntries): Could not read weight");
    return nullptr;
  }
  FileSpot at{routine, reader->GetPath(), reader->GetLine(), "INV:"};
  // The weight is stored as the file gives it and is not compared with the entries that follow.
  TakeFileNumber(at, weight, &container->weight);
  CGItem* last = nullptr;
  if (!LoadLLInventoryEntry(values, &container->contents, &last, at)) return nullptr;
  while (const char* token = reader->NextToken()) {
    // The copy keeps the keyword usable after ReadLine, whatever becomes of the reader's token.
    // The spot for messages points into this copy, so it is set again on each pass.
    const std::string keyword = token;
    at.line = reader->GetLine();
    at.keyword = keyword.c_str();
    const char* rest = reader->ReadLine();
    CLineCursor line(rest ? rest : "");
    // END is tested after the rest of its line has been read, so the caller continues behind that
    // line.
    if (keyword == "END") return container.release();
    const int read = keyword == "INVEX:" ? LoadLLInventoryEntry(line, &container->contents, &last, at)
                                         : LoadInventorySecEntries(keyword.c_str(), line, last, at);
    if (!read) return nullptr;
  }
  // The file ended inside the block: what was read stands.
  return container.release();
}

// Writes the lines that belong to one item and returns 1, or writes nothing and returns 0. The
// leading newline closes the entry line still open, so after a 1 the next entry has to start a new
// line.
int SaveInventorySecEntries(std::FILE* file, const CGItem* item) {
  // Charges are written only when they differ from the definition's; without a definition, any
  // count but 0 is written.
  const int fullCharges = item->def ? item->def->charges : 0;
  const CGVehicle* vehicle = item->CarriedVehicle();
  if (item->charges == fullCharges && !vehicle && !(item->itemFlags & kItemSecCheck)) return 0;
  std::fprintf(file, "\n");
  if (item->charges != fullCharges) std::fprintf(file, "CHARGES: %d\n", item->charges);
  if (vehicle) {
    WriteVehicleLine(file, vehicle);
    WriteQuotedTextLine(file, "VNAME:", vehicle->ownName);
  }
  if (item->itemFlags & kItemSecCheck) std::fprintf(file, "SECCHECK\n");
  return 1;
}

// Writes the block that LoadContainerEntries reads. If the second of three items has its own
// charges, the lines are "INV: 900; 1 5 2; 2 7 1", "CHARGES: 3", "INVEX: 3 5 1" and "END". Extra
// lines must directly follow their entry, because the reader applies them to the last item read.
int SaveContainerEntries(std::FILE* file, const CIContainer* container) {
  if (!file) {
    PrintMessage("ERROR (SaveContainerEntries): Missing parameter (file handle)");
    return 0;
  }
  if (!container) {
    PrintMessage("ERROR (SaveContainerEntries): Missing parameter (container object)");
    return 0;
  }
  std::fprintf(file, "INV: %d", container->weight);
  bool lineOpen = true;  // the next entry continues the line with "; "
  int onLine = 0;
  for (const CVPLinkedList::Node* node = container->contents.head; node; node = node->next) {
    const auto* item = static_cast<const CGItem*>(node->item);
    if (!item) continue;
    // After 64 entries the line is closed and the 65th starts an INVEX: line, which sets the count
    // back to 1.
    if (lineOpen && onLine == kEntriesPerLine) {
      std::fprintf(file, "\n");
      lineOpen = false;
    }
    if (lineOpen) {
      std::fprintf(file, "; %d %d %d", item->id, item->defId, item->quantity);
      ++onLine;
    } else {
      std::fprintf(file, "INVEX: %d %d %d", item->id, item->defId, item->quantity);
      onLine = 1;
    }
    lineOpen = !SaveInventorySecEntries(file, item);
  }
  // Closes the last entry line, or the bare "INV:" line of an empty container, so that END stands
  // on its own line.
  if (lineOpen) std::fprintf(file, "\n");
  std::fprintf(file, "END\n");
  // The stream's error flag stays set once a write fails, so this one test covers the unchecked
  // writes above.
  return std::ferror(file) ? 0 : 1;
}
