// The tile-set part of TILESET.dat, and the loads of both parts from one open file.
#include "display/tile_set_loader.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "display/frame_set_loader.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "data/tile_words.h"
#include "framework/cell_buffer_set.h"
#include "framework/console.h"
#include "framework/file_handle.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "platform/paths.h"

namespace {

// Turns the text of a TILESET.dat into a filled tile set. The loaders open the file under a data
// set's directory and pass the handle to ReadTileSetPart, which takes capacity and default tile
// from the "TS" line and then turns "T:" lines into tiles through ReadTileLine. The combined load
// runs the frame-set part first on the same handle and hands out both sets only when both parts
// succeeded.
constexpr int kMaxTileFrames = 256;

// The file <dir>/<prefix>TILESET.dat, or nullptr after the routine's line for a file that is
// there but cannot be read, or the debug warning for a missing one; path gets its path.
FileHandle OpenTileSetFile(const char* routine, const char* warning, const char* dir, const char* prefix,
                           std::string* path) {
  const std::string name = std::string(prefix ? prefix : "") + "TILESET.dat";
  *path = std::string(dir) + "/" + name;
  // The path was filled with the plain join above, so a refused name still leaves the caller
  // something in path. The refusal itself prints nothing here.
  if (!plat::JoinContainedPath(dir, name.c_str(), path)) return nullptr;
  FileHandle file(OpenFileChecked(path->c_str(), "r"));
  // The debug warning appears only when ReportUnreadableFile returned 0, so one failure does not
  // give two lines.
  if (!file && !ReportUnreadableFile(routine, path->c_str()))
    DebugText("%s: Could not open file: %s", warning, ShownPath(path->c_str()).c_str());
  return file;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One "T:" line after its keyword: a new tile under *id, or nullptr for a dropped line.
std::unique_ptr<CTile> ReadTileLine(const char* p, std::uint16_t* id) {
  std::size_t used = 0;
  const FileNumber number = LeadingNumber(p, &used);
  // Read as strtol reads: saturated at the 64-bit range, then cut to 16 bits.
  const auto value = static_cast<std::uint16_t>(number.Saturated());
  // The test comes after the cut to 16 bits: 65536 becomes 0 and drops the line, while 65537
  // becomes tile 1.
  if (used == 0 || value == 0) return nullptr;
  *id = value;
  p += used;
  std::vector<std::uint16_t> frames;
  bool firstWord = true;
  while (true) {
    while (IsBlank(*p)) ++p;
    // A semicolon ends the frame list, even one directly behind a number; what follows it is view,
    // terrain, group and name.
    if (*p == 0 || *p == ';') break;
    const char* start = p;
    while (*p && !IsBlank(*p) && *p != ';') ++p;
    // For "T: 5 0 7 0 9" the list becomes 0, 7, 9. Words past kMaxTileFrames are still consumed,
    // so p reaches the fields behind the list.
    const auto frame = static_cast<std::uint16_t>(LeadingNumber(std::string(start, p).c_str()).Saturated());
    // The first word stands even as 0; later zeros are gaps in the list.
    if ((firstWord || frame != 0) && frames.size() < kMaxTileFrames) frames.push_back(frame);
    firstWord = false;
  }
  // A tile without frame words shows the frame of its own ID: "T: 12" gives one frame, 12.
  if (frames.empty()) frames.push_back(*id);
  auto tile = std::make_unique<CTile>();
  if (!tile->InitFrames(static_cast<int>(frames.size()))) return nullptr;
  for (std::size_t i = 0; i < frames.size(); ++i) tile->SetFrame(static_cast<int>(i), frames[i]);

  while (IsBlank(*p) || *p == ';') ++p;
  auto word = [&p]() {
    while (IsBlank(*p)) ++p;
    const char* start = p;
    while (*p && !IsBlank(*p)) ++p;
    return std::string(start, p);
  };
  const std::string viewWord = word();
  // With nothing behind the frame list the tile is complete, and its other fields stay as the
  // constructor left them.
  if (viewWord.empty()) return tile;
  const std::string terrainWord = word();
  while (IsBlank(*p)) ++p;
  // The same used is set again here, so p moves past the group's digits only, and the quoted name
  // is looked for after them.
  const FileNumber group = LeadingNumber(p, &used);
  p += used;
  while (IsBlank(*p)) ++p;
  std::string name;
  // The name ends at the closing quote, at a semicolon or at the end of the line; without an
  // opening quote it stays empty.
  if (*p == '"') {
    const char* start = ++p;
    while (*p && *p != '"' && *p != ';') ++p;
    name.assign(start, p);
  }
  tile->SetName(name.c_str());
  tile->view = static_cast<std::uint8_t>(ParseViewWord(viewWord.c_str()));
  tile->terrain = static_cast<std::int16_t>(ParseTerrainWord(terrainWord.c_str()));
  tile->group = static_cast<std::uint16_t>(group.Saturated());  // 0 when missing
  return tile;
}

}  // namespace

int ReadTileSetPart(std::FILE* file, CTileSet** tileSet) {
  if (!file || !tileSet) return 0;
  char head[256];
  FileNumber setId, count, defaultTile;
  if (!FindKeyLine(file, "TS", head, sizeof head) || !ReadHeadNumbers(head, {&setId, &count, &defaultTile})) {
    PrintMessage("ERROR (LoadCreateTS): Missing or incomplete TS: line");
    return 0;
  }
  // As "%d" and "%hu" read.
  const auto capacity = static_cast<int>(count.Saturated());
  const auto defaultTileId = static_cast<std::uint16_t>(defaultTile.UnsignedSaturated());
  std::unique_ptr<CTileSet> set(new (std::nothrow) CTileSet());
  // Init refuses a capacity of 0 or less. Ring slot 0 starts the cursor at slot 0, so tiles land
  // in file order; a repeated ID takes a further slot, and look-ups keep finding the earlier one.
  if (!set || !set->Init(capacity, 0, defaultTileId)) {
    PrintMessage("ERROR (LoadCreateTS): Could not create a tile set of %d tiles", capacity);
    return 0;
  }
  DebugTextNoLF("DBG: Creating tiles:");
  std::string line;
  while (ReadTileSetLine(file, &line)) {
    std::size_t after = 0;
    if (FirstWord(line, &after) != "T:") continue;
    std::uint16_t id = 0;
    std::unique_ptr<CTile> tile = ReadTileLine(line.c_str() + after, &id);
    if (!tile) continue;
    DebugTextNoLF(" %d", static_cast<int>(id));
    // The set owns the tile only once Append returns 1. Releasing before that would leak a refused
    // tile; not releasing after it would free the tile twice.
    if (set->Append(id, tile.get())) tile.release();  // a full set drops the tile
  }
  DebugNewLine();
  // Only a successful read gets here; the failure returns above do not rewind.
  std::rewind(file);
  *tileSet = set.release();
  return 1;
}

int LoadCreateTS(CTileSet** tileSet, const char* dir, const char* prefix) {
  if (!tileSet || !dir) return 0;
  std::string path;
  FileHandle file = OpenTileSetFile("LoadCreateTS", "WARNING (LoadCreateTS)", dir, prefix, &path);
  if (!file) return 0;
  DebugMessage("Loading TileSet: %s", ShownPath(path.c_str()).c_str());
  const int result = ReadTileSetPart(file.get(), tileSet);
  file.reset();
  if (!result) ReportFileNotLoaded("LoadCreateTS", path.c_str(), 0);
  return result;
}

int LoadCreateTSByDataID(CTileSet** tileSet, int dataSet, const char* prefix) {
  return LoadCreateTS(tileSet, DataSetDir(dataSet).c_str(), prefix);
}

int LoadCreateFSAndTS(CTileSet** tileSet, CBArraySet** frameSet, const char* dir, const char* prefix) {
  if (!tileSet || !frameSet || !dir) return 0;
  std::string path;
  FileHandle file = OpenTileSetFile("LoadCreateFSAndTS", "WARNING", dir, prefix, &path);
  if (!file) return 0;
  const std::string shown = ShownPath(path.c_str());
  DebugMessage("Loading frameset: %s", shown.c_str());
  // Both parts load into locals, so the caller's pointers stay untouched until neither part can
  // fail any more.
  CBArraySet* frames = nullptr;
  CTileSet* tiles = nullptr;
  int line = 0;
  int result = ReadFrameSetPart(file.get(), &frames, dir, prefix, &line);
  if (result) {
    DebugMessage("Loading TileSet: %s", shown.c_str());
    result = ReadTileSetPart(file.get(), &tiles);
  }
  file.reset();
  if (!result) {
    ReportFileNotLoaded("LoadCreateFSAndTS", path.c_str(), line);
    // When the tile part fails, the finished frame set is still held here and must go. tiles needs
    // no delete, because ReadTileSetPart assigns it only on success.
    delete frames;
    return 0;
  }
  *frameSet = frames;
  *tileSet = tiles;
  return 1;
}

int LoadCreateFSAndTSByDataID(CTileSet** tileSet, CBArraySet** frameSet, int dataSet, const char* prefix) {
  return LoadCreateFSAndTS(tileSet, frameSet, DataSetDir(dataSet).c_str(), prefix);
}
