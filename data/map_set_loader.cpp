// LoadMapByID and its two builders: a map from its MAPSET.dat entry, or from its cell file
// alone. MAPSET.dat is read keyword by keyword through one table of rules; each keyword's
// values come from the rest of its own line, so a missing value never takes a number from
// the next line.
#include "data/map_set_loader.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "data/map.h"
#include "data/map_saver.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "platform/paths.h"

namespace {

constexpr int kMapCellSize = 2;  // one 16-bit tile ID

// Words of MAPSET.dat lines end at a blank, a semicolon or the line end.
std::string MapWord(CLineCursor& line) { return line.Word(';'); }

// A signed number of the line kept in the field's width; false, field unchanged, when none.
template <typename T>
bool ReadField(CLineCursor& line, T* field) {
  FileNumber n;
  if (!line.Number(&n)) return false;
  *field = static_cast<T>(n.bits);
  return true;
}

struct EdgeWord {
  const char* word;
  int slot;
};

constexpr EdgeWord kEdgeWords[] = {{"N", kEdgeN},   {"NE", kEdgeNE}, {"E", kEdgeE}, {"SE", kEdgeSE},
                                   {"S", kEdgeS},   {"SW", kEdgeSW}, {"W", kEdgeW}, {"NW", kEdgeNW}};

// Step and facing of a DRB: exit through each edge.
struct DoorEdge {
  char letter;
  int slot;
  int dx, dy;
  int facing;
};

constexpr DoorEdge kDoorEdges[] = {
    {'E', kEdgeE, 1, 0, 1}, {'N', kEdgeN, 0, -1, 0}, {'S', kEdgeS, 0, 1, 2}, {'W', kEdgeW, -1, 0, 3}};

// The saved copy first, then <name>.map of the data set. secondPath gets the data-set path
// and why it failed, for the caller's ERROR line. A cell file of other than 2-byte cells is no
// map.
int LoadCells(CBArray* cells, int dataSet, std::uint16_t mapId, const std::string& name, std::string* secondPath) {
  const std::string dir = DataSetDir(dataSet);
  *secondPath = dir + "/" + name + ".map";
  std::string saved;
  MakeSaveMapCellPath(&saved, dataSet, mapId);
  int cellSize = 0;
  if (FileExists(saved.c_str()) && cells->Load(saved.c_str()) && cells->GetSize(nullptr, nullptr, &cellSize) &&
      cellSize == kMapCellSize)
    return 1;
  std::string path;
  if (!plat::JoinContainedPath(dir.c_str(), (name + ".map").c_str(), &path)) return 0;
  *secondPath = ShownPath(path.c_str());
  if (!cells->Load(path.c_str())) {
    *secondPath += std::string(" (") + GetLastErrorText() + ")";
    return 0;
  }
  cells->GetSize(nullptr, nullptr, &cellSize);
  if (cellSize != kMapCellSize) {
    *secondPath += " (cells of " + std::to_string(cellSize) + " bytes, not " + std::to_string(kMapCellSize) + ")";
    return 0;
  }
  return 1;
}

std::string DecimalName(std::uint16_t mapId) { return std::to_string(static_cast<unsigned>(mapId)); }

// Puts an up/down record into its slots; a record that no slot holds any more is freed.
void SetUDSlots(CMap* map, CMapUDBorder* border, bool up, bool down) {
  CMapUDBorder* oldUp = map->upBorder;
  CMapUDBorder* oldDown = map->downBorder;
  if (up) map->upBorder = border;
  if (down) map->downBorder = border;
  for (CMapUDBorder* old : {oldUp, oldDown}) {
    if (old && old != map->upBorder && old != map->downBorder) {
      delete old;
      if (oldUp == oldDown) break;
    }
  }
}

// The keywords of the map's entry after its M: line, and the records they refer back to.
struct MapSetEntry {
  MapSetEntry(CMap* m, int dataSet) : map(m), dir(DataSetDir(dataSet)) {}

  CMap* map;
  std::string dir;
  CMapBorder* lastBorder = nullptr;      // owned by the map's slots, or unplacedBorder
  CMapUDBorder* lastUDBorder = nullptr;  // owned by the map's slots, or unplacedUDBorder
  // A border line that named no valid slot makes a record the map never holds.
  std::unique_ptr<CMapBorder> unplacedBorder;
  std::unique_ptr<CMapUDBorder> unplacedUDBorder;

  CMapBorder* LastBorder(const char* keyword) const {
    if (!lastBorder) PrintMessage("ERROR (LoadCreateMapMS, %s): Can't set border entry; border not defined", keyword);
    return lastBorder;
  }
  CMapUDBorder* LastUDBorder(const char* keyword) const {
    if (!lastUDBorder)
      PrintMessage("ERROR (LoadCreateMapMS, %s): Can't set UD border entry; border not defined", keyword);
    return lastUDBorder;
  }
};

// --- The rules of the entry's keywords. Each returns 0 only to fail the load. ---

int Border(MapSetEntry& e, CLineCursor& line) {
  CLineCursor edges(line.Segment(';'));
  bool slots[kEdgeCount] = {};
  bool any = false;
  for (std::string word = MapWord(edges); !word.empty(); word = MapWord(edges)) {
    bool known = false;
    if (word == "ALL") {
      for (bool& slot : slots) slot = true;
      known = true;
    }
    for (const EdgeWord& edge : kEdgeWords) {
      if (word == edge.word) {
        slots[edge.slot] = true;
        known = true;
      }
    }
    if (!known) PrintMessage("ERROR (LoadCreateMapMS, B): Invalid border %s", word.c_str());
    any = any || known;
  }
  std::unique_ptr<CMapBorder> border(new (std::nothrow) CMapBorder());
  if (!border) {
    PrintMessage("ERROR (LoadCreateMapMS, B): Could not create border object");
    return 0;
  }
  CLineCursor type(line.Segment(';'));
  const std::string typeWord = MapWord(type);
  if (typeWord == "FILL") {
    border->edgeType = kEdgeFill;
    ReadField(type, &border->fillTile);
  } else if (typeWord == "ECHO") {
    border->edgeType = kEdgeEcho;
  } else if (typeWord == "WRAP") {
    border->edgeType = kEdgeWrap;
  }
  CLineCursor action(line.Segment(';'));
  const std::string actionWord = MapWord(action);
  if (actionWord == "WRAP") {
    border->action = kBorderActionWrap;
  } else if (actionWord == "LINK" || actionWord == "EXIT" || actionWord == "LINKWRAP") {
    border->action = actionWord == "LINK" ? kBorderActionLink
                     : actionWord == "EXIT" ? kBorderActionExit
                                            : kBorderActionLinkWrap;
    if (ReadField(action, &border->targetMap) && ReadField(action, &border->targetX) &&
        ReadField(action, &border->targetY) && border->action != kBorderActionLinkWrap)
      ReadField(action, &border->targetFacing);
  }
  border->startX = e.map->startX;
  border->startY = e.map->startY;
  // A border on no edge is still the last border for the lines after it; the reader keeps it.
  if (!any) {
    e.unplacedBorder = std::move(border);
    e.lastBorder = e.unplacedBorder.get();
    return 1;
  }
  e.lastBorder = border.release();
  for (int slot = 0; slot < kEdgeCount; ++slot) {
    if (slots[slot]) e.map->SetBorder(slot, e.lastBorder);
  }
  return 1;
}

int DoorBorder(MapSetEntry& e, CLineCursor& line) {
  const std::string word = MapWord(line);
  const DoorEdge* edge = nullptr;
  for (const DoorEdge& candidate : kDoorEdges) {
    if (word.size() == 1 && word[0] == candidate.letter) edge = &candidate;
  }
  if (!edge) {
    PrintMessage("ERROR (LoadCreateMapMS, DRB): Invalid border %c", word.empty() ? ' ' : word[0]);
    return 1;
  }
  std::unique_ptr<CMapBorder> border(new (std::nothrow) CMapBorder());
  if (!border) {
    PrintMessage("ERROR (LoadCreateMapMS, DRB): Could not create border object");
    return 0;
  }
  if (ReadField(line, &border->startX)) ReadField(line, &border->startY);
  border->action = kBorderActionExit;
  border->flags = kBorderDoTriggers;
  border->targetX = static_cast<std::int16_t>(edge->dx);
  border->targetY = static_cast<std::int16_t>(edge->dy);
  border->targetFacing = static_cast<std::uint8_t>(edge->facing);
  e.lastBorder = border.release();
  e.map->SetBorder(edge->slot, e.lastBorder);
  return 1;
}

int UDBorder(MapSetEntry& e, CLineCursor& line) {
  bool up = false;
  bool down = false;
  for (std::string word = MapWord(line); !word.empty(); word = MapWord(line)) {
    if (word.find_first_not_of("UD") != std::string::npos) {
      PrintMessage("ERROR (LoadCreateMapMS, UDB): Invalid UD border %s", word.c_str());
      continue;
    }
    up = up || word.find('U') != std::string::npos;
    down = down || word.find('D') != std::string::npos;
  }
  CMapUDBorder* border = new (std::nothrow) CMapUDBorder();
  if (!border) {
    PrintMessage("ERROR (LoadCreateMapMS, UDB): Could not create border object");
    return 0;
  }
  if (!up && !down) {
    e.unplacedUDBorder.reset(border);
    e.lastUDBorder = border;
    return 1;
  }
  SetUDSlots(e.map, border, up, down);
  e.lastUDBorder = border;
  return 1;
}

int UDBorderGiven(MapSetEntry& e, CLineCursor& line) {
  const std::string slot = MapWord(line);
  if (slot != "U" && slot != "D") {
    PrintMessage("ERROR (LoadCreateMapMS, UDB): Invalid UD border %s", slot.c_str());
    return 1;
  }
  CMapUDBorder* border = new (std::nothrow) CMapUDBorder();
  if (!border) {
    PrintMessage("ERROR (LoadCreateMapMS, UDB): Could not create border object");
    return 0;
  }
  const std::string target = MapWord(line);
  if (target == "EXIT") {
    border->exitFlag = 1;
  } else {
    // A map number of at most 8 characters; a word that is none gives map 0.
    border->targetMap = ParseFileNumber(target.substr(0, 8).c_str(), nullptr).S16();
  }
  SetUDSlots(e.map, border, slot == "U", slot == "D");
  e.lastUDBorder = border;
  return 1;
}

int BorderShift(MapSetEntry& e, CLineCursor& line) {
  if (line.AtEnd()) {
    PrintMessage("ERROR (LoadCreateMapMS, BCSHIFT): Missing parameter");
    return 1;
  }
  FileNumber n;
  if (line.Number(&n)) {
    if (CMapBorder* border = e.LastBorder("BCSHIFT")) border->cellShift = n.U8();
    return 1;
  }
  if (MapWord(line) != "ALL") return 1;
  if (!ReadField(line, &e.map->allBordersShift))
    PrintMessage("ERROR (LoadCreateMapMS, BCSHIFT ALL): Missing parameter");
  return 1;
}

int BorderStart(MapSetEntry& e, CLineCursor& line) {
  if (CMapBorder* border = e.LastBorder("BSTART")) {
    if (ReadField(line, &border->startX)) ReadField(line, &border->startY);
  }
  return 1;
}

int BorderMessage(MapSetEntry& e, CLineCursor& line) {
  if (CMapBorder* border = e.LastBorder("BMESSAGE")) border->SetMessage(line.Rest().c_str());
  return 1;
}

int DoTriggers(MapSetEntry& e, CLineCursor&) {
  if (CMapBorder* border = e.LastBorder("DOTRIGGERS")) border->flags |= kBorderDoTriggers;
  return 1;
}

int CreaturesFirstTurn(MapSetEntry& e, CLineCursor&) {
  if (CMapBorder* border = e.LastBorder("CRFIRSTTURN")) border->flags |= kBorderCreaturesFirstTurn;
  return 1;
}

int DR(MapSetEntry& e, CLineCursor&) {
  e.map->mapFlags |= kMapFlagsDR;
  return 1;
}

int FirstPerson(MapSetEntry& e, CLineCursor&) {
  e.map->displayMode = kMapDisplayFirstPerson;
  return 1;
}

int AltStart(MapSetEntry& e, CLineCursor& line) {
  if (!ReadField(line, &e.map->altStartX) || !ReadField(line, &e.map->altStartY)) return 1;
  // The facing only when given and not negative.
  FileNumber facing;
  if (line.Number(&facing) && facing.Saturated() >= 0) e.map->altFacing = facing.U8();
  return 1;
}

int GameDat(MapSetEntry& e, CLineCursor& line) {
  const std::string word = MapWord(line);
  if (!word.empty()) e.map->SetGameDataName(word.c_str());
  return 1;
}

int UDBorderMap(MapSetEntry& e, CLineCursor& line) {
  if (CMapUDBorder* border = e.LastUDBorder("UDBMAP")) ReadField(line, &border->targetMap);
  return 1;
}

int UDBorderStart(MapSetEntry& e, CLineCursor& line) {
  if (CMapUDBorder* border = e.LastUDBorder("UDBSTART")) {
    if (ReadField(line, &border->startX)) ReadField(line, &border->startY);
  }
  return 1;
}

int UDBorderExit(MapSetEntry& e, CLineCursor&) {
  if (CMapUDBorder* border = e.LastUDBorder("UDBEXIT")) border->exitFlag = 1;
  return 1;
}

int UDCellBuffering(MapSetEntry& e, CLineCursor&) {
  if (CMapUDBorder* border = e.LastUDBorder("UDCBUFFERING")) border->cellBuffering = 1;
  return 1;
}

// Overlays <word>.map of the data set: its non-zero cells replace the map's. Each fault
// drops the template and the reading goes on.
int Template(MapSetEntry& e, CLineCursor& line) {
  const std::string word = MapWord(line);
  if (word.empty()) {
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Missing file param");
    return 1;
  }
  CBArray overlay;
  std::string path;
  if (!plat::JoinContainedPath(e.dir.c_str(), (word + ".map").c_str(), &path) || !overlay.Load(path.c_str())) {
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Could not load %s", word.c_str());
    return 1;
  }
  int w = 0, h = 0, size = 0, mapW = 0, mapH = 0, mapSize = 0;
  overlay.GetSize(&w, &h, &size);
  e.map->cells->GetSize(&mapW, &mapH, &mapSize);
  if (w != mapW || h != mapH || size != mapSize) {
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Template dims %d %d %d do not match %d %d %d", w, h, size, mapW,
                 mapH, mapSize);
    return 1;
  }
  std::uint8_t* data = nullptr;
  overlay.GetDataOut(&data);
  const std::vector<std::uint8_t> key(static_cast<std::size_t>(size), 0);
  if (!e.map->cells->CopyNonKey(data, key.data()))
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Can't apply transparency map %s", word.c_str());
  return 1;
}

constexpr KeywordRule<MapSetEntry> kEntryRules[] = {
    {"B:", Border},
    {"BSTART:", BorderStart},
    {"BMESSAGE:", BorderMessage},
    {"BCSHIFT:", BorderShift},
    {"DOTRIGGERS", DoTriggers},
    {"CRFIRSTTURN", CreaturesFirstTurn},
    {"DRB:", DoorBorder},
    {"DR", DR},
    {"FP", FirstPerson},
    {"ALTSTART:", AltStart},
    {"GAMEDAT:", GameDat},
    {"UDB:", UDBorder},
    {"UDBG:", UDBorderGiven},
    {"UDBMAP:", UDBorderMap},
    {"UDBSTART:", UDBorderStart},
    {"UDBEXIT", UDBorderExit},
    {"UDCBUFFERING", UDCellBuffering},
    {"TEMPLATE:", Template},
};

// The entry's M: line after the ID: the cell-file name, then the start position.
int ReadEntryHead(CMap* map, int dataSet, CLineCursor& line) {
  std::string name = line.AtChar(';') ? std::string() : MapWord(line);
  if (name.empty()) name = DecimalName(map->mapId);
  std::string path;
  if (!LoadCells(map->cells, dataSet, map->mapId, name, &path)) {
    PrintMessage("ERROR (LoadCreateMapMS, M): Could not load %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  while (line.Take(';')) {
  }
  if (ReadField(line, &map->startX) && ReadField(line, &map->startY)) ReadField(line, &map->startFacing);
  return 1;
}

// Where the reading of MAPSET.dat stands for the map looked for.
struct EntryScan {
  bool inEntry = false;
  bool entryDone = false;  // past the entry: only a second entry of the map is looked for
  int entryLine = 0;
};

// An M: line: the map's entry begins, or another's, which ends the map's. 0 when the map's
// cells do not load.
int ReadEntryStart(CTextReader& reader, CMap* map, int dataSet, const std::string& rest, EntryScan* scan) {
  if (scan->inEntry) {
    scan->inEntry = false;  // the entry ends at the next M: line
    scan->entryDone = true;
  }
  CLineCursor line(rest);
  FileNumber id;
  if (!line.Number(&id)) {
    PrintMessage("ERROR (LoadCreateMapMS, M): Missing map ID");
    return 1;
  }
  // Map IDs are 16-bit and wrap; a number past them is most likely a typing error.
  if (!FitsField<std::uint16_t>(id))
    PrintMessage("WARNING (LoadCreateMapMS): %s, line %d: M: %lld wraps to map %d (0 to 65535)",
                 ShownPath(reader.GetPath()).c_str(), reader.GetLine(), static_cast<long long>(id.Saturated()),
                 id.U16());
  if (id.U16() != map->mapId) return 1;
  if (scan->entryDone) {
    // The first entry holds; a second one would silently change the map if lines moved.
    const std::string what =
        "M: " + DecimalName(map->mapId) + " refused: map already defined at line " + std::to_string(scan->entryLine);
    ReportBadLine("LoadCreateMapMS", reader.GetPath(), reader.GetLine(), what.c_str());
    return 1;
  }
  scan->inEntry = true;
  scan->entryLine = reader.GetLine();
  return ReadEntryHead(map, dataSet, line);
}

// A map the map set has no entry for takes its cells from the file of its number; a start
// outside the cells would put the party off the map (a negative one means the corner, as
// the game takes it). 1/0.
int FinishMapMS(CMap* map, int dataSet, const EntryScan& scan, const std::string& path) {
  const std::uint16_t mapId = map->mapId;
  if (!scan.inEntry && !scan.entryDone) {
    std::string cellPath;
    if (!LoadCells(map->cells, dataSet, mapId, DecimalName(mapId), &cellPath)) {
      PrintMessage("ERROR (LoadCreateMapMS): Could not load %s", cellPath.c_str());
      return 0;
    }
  }
  int width = 0, height = 0;
  map->cells->GetSize(&width, &height, nullptr);
  if (map->startX >= width || map->startY >= height) {
    PrintMessage("ERROR (LoadCreateMapMS): Start position %d %d is outside map %d (%d x %d) in %s", map->startX,
                 map->startY, static_cast<int>(mapId), width, height, ShownPath(path.c_str()).c_str());
    return 0;
  }
  return 1;
}

}  // namespace

int LoadCreateMapMS(CMap** out, int dataSet, std::uint16_t mapId) {
  if (!out) return 0;
  const std::string path = MapSetPath(dataSet);
  CTextReader reader;
  if (!reader.Open(path.c_str())) {
    if (!ReportUnreadableFile("LoadCreateMapMS", path.c_str()))
      DebugText("WARNING: Could not open file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  std::unique_ptr<CMap> map(new (std::nothrow) CMap());
  if (!map) {
    PrintMessage("ERROR (LoadCreateMapMS): Could not create map object");
    return 0;
  }
  map->mapId = mapId;
  if (!map->CreateArray()) {
    PrintMessage("ERROR (LoadCreateMapMS): Could not create array object");
    return 0;
  }
  MapSetEntry entry(map.get(), dataSet);
  EntryScan scan;
  bool garbageShown = false;
  while (const char* token = reader.NextToken()) {
    const std::string key = token;
    const char* restText = reader.ReadLine();
    const std::string rest = restText ? restText : "";
    reader.SkipLine();
    if (key == "M:") {
      if (!ReadEntryStart(reader, map.get(), dataSet, rest, &scan)) return 0;
      continue;
    }
    if (key.empty()) continue;  // the end of a file that ends with a line break
    if (!FindKeywordRule(key.c_str(), kEntryRules)) {
      // Garbage is named once per read: a binary file would otherwise flood the console.
      if (!garbageShown) ReportUnknownKeyword("LoadCreateMapMS", reader.GetPath(), reader.GetLine(), key.c_str());
      garbageShown = true;
      continue;
    }
    if (scan.inEntry) {
      CLineCursor line(rest);
      if (DispatchKeyword(kEntryRules, key.c_str(), entry, line) == 0) return 0;
    }
  }
  if (!FinishMapMS(map.get(), dataSet, scan, path)) return 0;
  *out = map.release();
  return 1;
}

std::string MapSetPath(int dataSet) { return DataSetDir(dataSet) + "/MAPSET.dat"; }

int LoadCreateMap(CMap** out, int dataSet, std::uint16_t mapId) {
  if (!out) return 0;
  std::unique_ptr<CMap> map(new (std::nothrow) CMap());
  if (!map || !map->CreateArray()) return 0;
  map->mapId = mapId;
  std::string path;
  if (!LoadCells(map->cells, dataSet, mapId, DecimalName(mapId), &path)) {
    PrintMessage("ERROR: Could not load %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  *out = map.release();
  return 1;
}

int LoadMapByID(CMap** out, int dataSet, std::uint16_t mapId) {
  return LoadCreateMapMS(out, dataSet, mapId) || LoadCreateMap(out, dataSet, mapId);
}
