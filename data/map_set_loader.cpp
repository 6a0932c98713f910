// LoadMapByID and its two builders: a map from its MAPSET.dat entry, or from its cell file
// alone. MAPSET.dat is read keyword by keyword; each keyword's values are parsed from the rest
// of its line, so a missing value never takes a number from the next line.
#include "data/map_set_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "platform/paths.h"

namespace {

constexpr int kMapCellSize = 2;  // one 16-bit tile ID

// The rest of a keyword's line (its own copy), read as blank-separated values.
class LineCursor {
 public:
  explicit LineCursor(std::string text) : text_(std::move(text)), p_(text_.c_str()) {}
  LineCursor(const LineCursor&) = delete;
  LineCursor& operator=(const LineCursor&) = delete;

  void SkipBlanks() {
    while (*p_ == ' ' || *p_ == '\t') ++p_;
  }
  void SkipBlanksAndSemicolons() {
    while (*p_ == ' ' || *p_ == '\t' || *p_ == ';') ++p_;
  }
  bool AtEnd() {
    SkipBlanks();
    return *p_ == 0;
  }
  bool AtSemicolon() {
    SkipBlanks();
    return *p_ == ';';
  }
  // A word ended by a blank, a semicolon or the line end; empty when there is none.
  std::string Word() {
    SkipBlanks();
    const char* start = p_;
    while (*p_ && *p_ != ' ' && *p_ != '\t' && *p_ != ';') ++p_;
    return std::string(start, p_);
  }
  // A decimal number (with its sign); false, nothing consumed, when none stands here.
  bool Number(long* value) {
    SkipBlanks();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(p_, &end, 10);
    if (end == p_) return false;
    p_ = end;
    *value = number;
    return true;
  }
  // The text up to the next semicolon (or the line end), with the cursor behind it.
  std::string Segment() {
    const char* start = p_;
    while (*p_ && *p_ != ';') ++p_;
    std::string segment(start, p_);
    if (*p_ == ';') ++p_;
    return segment;
  }
  std::string Rest() {
    SkipBlanks();
    return p_;
  }

 private:
  std::string text_;
  const char* p_;
};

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

class MapSetReader {
 public:
  MapSetReader(CMap* map, int dataSet) : map_(map), dir_(DataSetDir(dataSet)) {}

  // One keyword of the map's entry; 0 fails the load.
  int Apply(const std::string& key, const std::string& rest);
  void ApplyTemplate(const std::string& word);

 private:
  int BorderLine(LineCursor& line);
  int DoorBorderLine(LineCursor& line);
  int UDBorderLine(LineCursor& line);
  int UDBorderGivenLine(LineCursor& line);
  void BorderShiftLine(LineCursor& line);
  CMapBorder* LastBorder(const char* keyword);
  CMapUDBorder* LastUDBorder(const char* keyword);

  CMap* map_;
  std::string dir_;
  CMapBorder* lastBorder_ = nullptr;      // owned by the map's slots, or unplacedBorder_
  CMapUDBorder* lastUDBorder_ = nullptr;  // owned by the map's slots, or unplacedUDBorder_
  // A border line that named no valid slot makes a record the map never holds.
  std::unique_ptr<CMapBorder> unplacedBorder_;
  std::unique_ptr<CMapUDBorder> unplacedUDBorder_;
};

CMapBorder* MapSetReader::LastBorder(const char* keyword) {
  if (!lastBorder_)
    PrintMessage("ERROR (LoadCreateMapMS, %s): Can't set border entry; border not defined", keyword);
  return lastBorder_;
}

CMapUDBorder* MapSetReader::LastUDBorder(const char* keyword) {
  if (!lastUDBorder_)
    PrintMessage("ERROR (LoadCreateMapMS, %s): Can't set UD border entry; border not defined", keyword);
  return lastUDBorder_;
}

int MapSetReader::BorderLine(LineCursor& line) {
  LineCursor edges(line.Segment());
  bool slots[kEdgeCount] = {};
  bool any = false;
  for (std::string word = edges.Word(); !word.empty(); word = edges.Word()) {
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
  LineCursor type(line.Segment());
  const std::string typeWord = type.Word();
  long value = 0;
  if (typeWord == "FILL") {
    border->edgeType = kEdgeFill;
    if (type.Number(&value)) border->fillTile = static_cast<std::uint16_t>(value);
  } else if (typeWord == "ECHO") {
    border->edgeType = kEdgeEcho;
  } else if (typeWord == "WRAP") {
    border->edgeType = kEdgeWrap;
  }
  LineCursor action(line.Segment());
  const std::string actionWord = action.Word();
  if (actionWord == "WRAP") {
    border->action = kBorderActionWrap;
  } else if (actionWord == "LINK" || actionWord == "EXIT" || actionWord == "LINKWRAP") {
    border->action = actionWord == "LINK" ? kBorderActionLink
                     : actionWord == "EXIT" ? kBorderActionExit
                                            : kBorderActionLinkWrap;
    if (action.Number(&value)) border->targetMap = static_cast<std::uint16_t>(value);
    if (action.Number(&value)) border->targetX = static_cast<std::int16_t>(value);
    if (action.Number(&value)) border->targetY = static_cast<std::int16_t>(value);
    if (border->action != kBorderActionLinkWrap && action.Number(&value))
      border->targetFacing = static_cast<std::uint8_t>(value);
  }
  border->startX = map_->startX;
  border->startY = map_->startY;
  // A border on no edge is still the last border for the lines after it; the reader keeps it.
  if (!any) {
    unplacedBorder_ = std::move(border);
    lastBorder_ = unplacedBorder_.get();
    return 1;
  }
  lastBorder_ = border.release();
  for (int slot = 0; slot < kEdgeCount; ++slot) {
    if (slots[slot]) map_->SetBorder(slot, lastBorder_);
  }
  return 1;
}

int MapSetReader::DoorBorderLine(LineCursor& line) {
  const std::string word = line.Word();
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
  long value = 0;
  if (line.Number(&value)) border->startX = static_cast<std::int16_t>(value);
  if (line.Number(&value)) border->startY = static_cast<std::int16_t>(value);
  border->action = kBorderActionExit;
  border->flags = kBorderDoTriggers;
  border->targetX = static_cast<std::int16_t>(edge->dx);
  border->targetY = static_cast<std::int16_t>(edge->dy);
  border->targetFacing = static_cast<std::uint8_t>(edge->facing);
  lastBorder_ = border.release();
  map_->SetBorder(edge->slot, lastBorder_);
  return 1;
}

int MapSetReader::UDBorderLine(LineCursor& line) {
  bool up = false;
  bool down = false;
  for (std::string word = line.Word(); !word.empty(); word = line.Word()) {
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
    unplacedUDBorder_.reset(border);
    lastUDBorder_ = border;
    return 1;
  }
  SetUDSlots(map_, border, up, down);
  lastUDBorder_ = border;
  return 1;
}

int MapSetReader::UDBorderGivenLine(LineCursor& line) {
  const std::string slot = line.Word();
  if (slot != "U" && slot != "D") {
    PrintMessage("ERROR (LoadCreateMapMS, UDB): Invalid UD border %s", slot.c_str());
    return 1;
  }
  CMapUDBorder* border = new (std::nothrow) CMapUDBorder();
  if (!border) {
    PrintMessage("ERROR (LoadCreateMapMS, UDB): Could not create border object");
    return 0;
  }
  const std::string target = line.Word();
  if (target == "EXIT") {
    border->exitFlag = 1;
  } else {
    border->targetMap = static_cast<std::int16_t>(std::atoi(target.substr(0, 8).c_str()));
  }
  SetUDSlots(map_, border, slot == "U", slot == "D");
  lastUDBorder_ = border;
  return 1;
}

void MapSetReader::BorderShiftLine(LineCursor& line) {
  long value = 0;
  if (line.AtEnd()) {
    PrintMessage("ERROR (LoadCreateMapMS, BCSHIFT): Missing parameter");
    return;
  }
  if (line.Number(&value)) {
    if (CMapBorder* border = LastBorder("BCSHIFT")) border->cellShift = static_cast<std::uint8_t>(value);
    return;
  }
  if (line.Word() != "ALL") return;
  if (!line.Number(&value)) {
    PrintMessage("ERROR (LoadCreateMapMS, BCSHIFT ALL): Missing parameter");
    return;
  }
  map_->allBordersShift = static_cast<std::uint8_t>(value);
}

void MapSetReader::ApplyTemplate(const std::string& word) {
  if (word.empty()) {
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Missing file param");
    return;
  }
  CBArray overlay;
  std::string path;
  if (!plat::JoinContainedPath(dir_.c_str(), (word + ".map").c_str(), &path) || !overlay.Load(path.c_str())) {
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Could not load %s", word.c_str());
    return;
  }
  int w = 0, h = 0, size = 0, mapW = 0, mapH = 0, mapSize = 0;
  overlay.GetSize(&w, &h, &size);
  map_->cells->GetSize(&mapW, &mapH, &mapSize);
  if (w != mapW || h != mapH || size != mapSize) {
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Template dims %d %d %d do not match %d %d %d", w, h, size, mapW,
                 mapH, mapSize);
    return;
  }
  std::uint8_t* data = nullptr;
  overlay.GetDataOut(&data);
  const std::vector<std::uint8_t> key(static_cast<std::size_t>(size), 0);
  if (!map_->cells->CopyNonKey(data, key.data()))
    PrintMessage("ERROR (LoadCreateMapMS, TEMPLATE): Can't apply transparency map %s", word.c_str());
}

int MapSetReader::Apply(const std::string& key, const std::string& rest) {
  LineCursor line(rest);
  long value = 0;
  if (key == "B:") return BorderLine(line);
  if (key == "DRB:") return DoorBorderLine(line);
  if (key == "UDB:") return UDBorderLine(line);
  if (key == "UDBG:") return UDBorderGivenLine(line);
  if (key == "BCSHIFT:") {
    BorderShiftLine(line);
  } else if (key == "BSTART:") {
    if (CMapBorder* border = LastBorder("BSTART")) {
      if (line.Number(&value)) border->startX = static_cast<std::int16_t>(value);
      if (line.Number(&value)) border->startY = static_cast<std::int16_t>(value);
    }
  } else if (key == "BMESSAGE:") {
    if (CMapBorder* border = LastBorder("BMESSAGE")) border->SetMessage(line.Rest().c_str());
  } else if (key == "DOTRIGGERS") {
    if (CMapBorder* border = LastBorder("DOTRIGGERS")) border->flags |= kBorderDoTriggers;
  } else if (key == "CRFIRSTTURN") {
    if (CMapBorder* border = LastBorder("CRFIRSTTURN")) border->flags |= kBorderCreaturesFirstTurn;
  } else if (key == "DR") {
    map_->mapFlags |= kMapFlagsDR;
  } else if (key == "FP") {
    map_->displayMode = kMapDisplayFirstPerson;
  } else if (key == "ALTSTART:") {
    if (line.Number(&value)) map_->altStartX = static_cast<std::int16_t>(value);
    if (line.Number(&value)) map_->altStartY = static_cast<std::int16_t>(value);
    if (line.Number(&value) && value >= 0) map_->altFacing = static_cast<std::uint8_t>(value);
  } else if (key == "GAMEDAT:") {
    const std::string word = line.Word();
    if (!word.empty()) map_->SetGameDataName(word.c_str());
  } else if (key == "UDBMAP:") {
    if (CMapUDBorder* border = LastUDBorder("UDBMAP")) {
      if (line.Number(&value)) border->targetMap = static_cast<std::int16_t>(value);
    }
  } else if (key == "UDBSTART:") {
    if (CMapUDBorder* border = LastUDBorder("UDBSTART")) {
      if (line.Number(&value)) border->startX = static_cast<std::int16_t>(value);
      if (line.Number(&value)) border->startY = static_cast<std::int16_t>(value);
    }
  } else if (key == "UDBEXIT") {
    if (CMapUDBorder* border = LastUDBorder("UDBEXIT")) border->exitFlag = 1;
  } else if (key == "UDCBUFFERING") {
    if (CMapUDBorder* border = LastUDBorder("UDCBUFFERING")) border->cellBuffering = 1;
  } else if (key == "TEMPLATE:") {
    ApplyTemplate(line.Word());
  }
  return 1;
}

// The entry's M: line after the ID: the cell-file name, then the start position.
int ReadEntryHead(CMap* map, int dataSet, LineCursor& line) {
  std::string name = line.AtSemicolon() ? std::string() : line.Word();
  if (name.empty()) name = DecimalName(map->mapId);
  std::string path;
  if (!LoadCells(map->cells, dataSet, map->mapId, name, &path)) {
    PrintMessage("ERROR (LoadCreateMapMS, M): Could not load %s", path.c_str());
    return 0;
  }
  line.SkipBlanksAndSemicolons();
  long value = 0;
  if (line.Number(&value)) map->startX = static_cast<std::int16_t>(value);
  if (line.Number(&value)) map->startY = static_cast<std::int16_t>(value);
  if (line.Number(&value)) map->startFacing = static_cast<std::uint8_t>(value);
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
  MapSetReader entry(map.get(), dataSet);
  bool inEntry = false;
  while (const char* token = reader.NextToken()) {
    const std::string key = token;
    const char* restText = reader.ReadLine();
    const std::string rest = restText ? restText : "";
    reader.SkipLine();
    if (key == "M:") {
      if (inEntry) break;  // the entry ends at the next M: line
      LineCursor line(rest);
      long id = 0;
      if (!line.Number(&id)) {
        PrintMessage("ERROR (LoadCreateMapMS, M): Missing map ID");
        continue;
      }
      if (static_cast<std::uint16_t>(id) != mapId) continue;
      inEntry = true;
      if (!ReadEntryHead(map.get(), dataSet, line)) return 0;
    } else if (inEntry && !entry.Apply(key, rest)) {
      return 0;
    }
  }
  if (!inEntry) {
    std::string cellPath;
    if (!LoadCells(map->cells, dataSet, mapId, DecimalName(mapId), &cellPath)) {
      PrintMessage("ERROR (LoadCreateMapMS): Could not load %s", cellPath.c_str());
      return 0;
    }
  }
  // A start outside the cells would put the party off the map (a negative one means the
  // corner, as the game takes it).
  int width = 0, height = 0;
  map->cells->GetSize(&width, &height, nullptr);
  if (map->startX >= width || map->startY >= height) {
    PrintMessage("ERROR (LoadCreateMapMS): Start position %d %d is outside map %d (%d x %d) in %s", map->startX,
                 map->startY, static_cast<int>(mapId), width, height, ShownPath(path.c_str()).c_str());
    return 0;
  }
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
    PrintMessage("ERROR: Could not load %s", path.c_str());
    return 0;
  }
  *out = map.release();
  return 1;
}

int LoadMapByID(CMap** out, int dataSet, std::uint16_t mapId) {
  return LoadCreateMapMS(out, dataSet, mapId) || LoadCreateMap(out, dataSet, mapId);
}
