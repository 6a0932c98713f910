// The tile-set part of TILESET.dat, and the loads of both parts from one open file.
#include "display/tile_set_loader.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "display/frame_set_loader.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "data/tile_words.h"
#include "framework/cell_buffer_set.h"
#include "framework/debug_output.h"
#include "framework/file_utils.h"
#include "framework/text_reader.h"
#include "platform/paths.h"

namespace {

constexpr int kMaxTileFrames = 256;

// The file <dir>\<prefix>TILESET.dat, or nullptr; shown gets the name for messages.
std::FILE* OpenTileSetFile(const char* dir, const char* prefix, std::string* shown) {
  const std::string name = std::string(prefix ? prefix : "") + "TILESET.dat";
  *shown = std::string(dir) + "\\" + name;
  std::string path;
  if (!plat::JoinContainedPath(dir, name.c_str(), &path)) return nullptr;
  return OpenFileChecked(path.c_str(), "r");
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One "T:" line after its keyword: a new tile under *id, or nullptr for a dropped line.
std::unique_ptr<CTile> ReadTileLine(const char* p, std::uint16_t* id) {
  char* end = nullptr;
  const long number = std::strtol(p, &end, 10);
  if (end == p || static_cast<std::uint16_t>(number) == 0) return nullptr;
  *id = static_cast<std::uint16_t>(number);
  p = end;
  std::vector<std::uint16_t> frames;
  bool firstWord = true;
  while (true) {
    while (IsBlank(*p)) ++p;
    if (*p == 0 || *p == ';') break;
    const char* start = p;
    while (*p && !IsBlank(*p) && *p != ';') ++p;
    const std::uint16_t frame = static_cast<std::uint16_t>(std::atoi(std::string(start, p).c_str()));
    // The first word stands even as 0; later zeros are gaps in the list.
    if ((firstWord || frame != 0) && frames.size() < kMaxTileFrames) frames.push_back(frame);
    firstWord = false;
  }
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
  if (viewWord.empty()) return tile;
  const std::string terrainWord = word();
  while (IsBlank(*p)) ++p;
  const long group = std::strtol(p, &end, 10);
  p = end;
  while (IsBlank(*p)) ++p;
  std::string name;
  if (*p == '"') {
    const char* start = ++p;
    while (*p && *p != '"' && *p != ';') ++p;
    name.assign(start, p);
  }
  tile->SetName(name.c_str());
  tile->view = static_cast<std::uint8_t>(ParseViewWord(viewWord.c_str()));
  tile->terrain = static_cast<std::int16_t>(ParseTerrainWord(terrainWord.c_str()));
  tile->group = static_cast<std::uint16_t>(group);  // 0 when missing
  return tile;
}

}  // namespace

int ReadTileSetPart(std::FILE* file, CTileSet** tileSet) {
  if (!file || !tileSet) return 0;
  char head[256];
  unsigned short setId = 0, defaultTileId = 0;
  int capacity = 0;
  if (!FindKeyLine(file, "TS", head, sizeof head) ||
      std::sscanf(head, "%hu %d %hu", &setId, &capacity, &defaultTileId) != 3)
    return 0;
  std::unique_ptr<CTileSet> set(new (std::nothrow) CTileSet());
  if (!set || !set->Init(capacity, 0, defaultTileId)) return 0;
  DebugTextNoLF("DBG: Creating tiles:");
  std::string line;
  while (ReadTileSetLine(file, &line)) {
    std::size_t after = 0;
    if (FirstWord(line, &after) != "T:") continue;
    std::uint16_t id = 0;
    std::unique_ptr<CTile> tile = ReadTileLine(line.c_str() + after, &id);
    if (!tile) continue;
    DebugTextNoLF(" %d", static_cast<int>(id));
    if (set->Append(id, tile.get())) tile.release();  // a full set drops the tile
  }
  DebugNewLine();
  std::rewind(file);
  *tileSet = set.release();
  return 1;
}

int LoadCreateTS(CTileSet** tileSet, const char* dir, const char* prefix) {
  if (!tileSet || !dir) return 0;
  std::string shown;
  std::FILE* file = OpenTileSetFile(dir, prefix, &shown);
  if (!file) {
    DebugText("WARNING (LoadCreateTS): Could not open file: %s", shown.c_str());
    return 0;
  }
  DebugMessage("Loading TileSet: %s", shown.c_str());
  const int result = ReadTileSetPart(file, tileSet);
  std::fclose(file);
  return result;
}

int LoadCreateTSByDataID(CTileSet** tileSet, int dataSet, const char* prefix) {
  return LoadCreateTS(tileSet, DataSetDir(dataSet).c_str(), prefix);
}

int LoadCreateFSAndTS(CTileSet** tileSet, CBArraySet** frameSet, const char* dir, const char* prefix) {
  if (!tileSet || !frameSet || !dir) return 0;
  std::string shown;
  std::FILE* file = OpenTileSetFile(dir, prefix, &shown);
  if (!file) {
    DebugText("WARNING: Could not open file: %s", shown.c_str());
    return 0;
  }
  DebugMessage("Loading frameset: %s", shown.c_str());
  CBArraySet* frames = nullptr;
  CTileSet* tiles = nullptr;
  int result = ReadFrameSetPart(file, &frames, dir, prefix);
  if (result) {
    DebugMessage("Loading TileSet: %s", shown.c_str());
    result = ReadTileSetPart(file, &tiles);
  }
  std::fclose(file);
  if (!result) {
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
