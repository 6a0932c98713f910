// LoadCreateVTileSet: VTSET.dat read keyword by keyword through one table of rules, each
// keyword's values from the rest of its own line.
#include "display/vtile_set_loader.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "data/tile_words.h"
#include "display/vector_file_reader.h"
#include "display/vtile.h"
#include "display/vtile_set.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"

namespace {

constexpr int kMaxSlots = 65535;
// A condition's row and position key are bytes: no tile needs more rows, nor more frames.
constexpr int kMaxGridSide = 256;
// A tile's name is cut here.
constexpr std::size_t kMaxTileName = 255;

struct SetFree {
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};

struct VTileSetLoad {
  CTextReader* file = nullptr;
  std::unique_ptr<CVTileSet, SetFree> set;
  CVTile* tile = nullptr;  // owned by the set
  int nextCondition = 0;   // the condition the next "C:" fills
};

// The name after the group: in double quotes, ended by the closing quote, a semicolon or the
// line end, and cut to kMaxTileName characters; empty when none is given.
std::string TileName(CLineCursor& values) {
  if (!values.Take('"')) return std::string();
  std::string name;
  for (const char* p = values.Position(); *p && *p != '"' && *p != ';' && *p != '\n' && *p != '\r'; ++p) {
    if (name.size() < kMaxTileName) name.push_back(*p);
  }
  return name;
}

int SetLine(VTileSetLoad& l, CLineCursor& values) {
  FileNumber n;
  if (l.set || !values.Number(&n) || !n.InRange(0, kMaxSlots)) return 0;
  l.set.reset(new (std::nothrow) CVTileSet);
  return l.set && l.set->Init(static_cast<int>(n.value), 0);
}

int TileLine(VTileSetLoad& l, CLineCursor& values) {
  FileNumber id, rows, columns, group;
  if (!l.set || !values.Number(&id) || !values.Number(&rows) || !values.Number(&columns)) return 0;
  if (!rows.InRange(0, kMaxGridSide) || !columns.InRange(0, kMaxGridSide)) return 0;
  const std::string viewWord = values.Word();
  const std::string terrainWord = values.Word();
  if (terrainWord.empty() || !values.Number(&group)) return 0;
  const std::string name = TileName(values);
  std::unique_ptr<CVTile> tile(new (std::nothrow) CVTile);
  if (!tile || !tile->InitGrid(static_cast<int>(rows.value), static_cast<int>(columns.value)) ||
      !tile->SetName(name.c_str()))
    return 0;
  tile->view = static_cast<std::uint8_t>(ParseViewWord(viewWord.c_str()));
  tile->terrain = static_cast<std::int16_t>(ParseTerrainWord(terrainWord.c_str()));
  tile->group = group.U16();
  // A full set refuses the tile: the ring would overwrite a tile it still holds.
  if (!l.set->AddFree(id.U16(), tile.get())) return 0;
  l.tile = tile.release();
  l.nextCondition = 0;
  return 1;
}

int RowLine(VTileSetLoad& l, CLineCursor& values) {
  FileNumber row, frame;
  if (!l.tile || !values.Number(&row) || !values.Number(&frame)) return 0;
  if (!row.InRange(0, l.tile->rows - 1)) return 0;
  int col = 0;
  do {
    if (!l.tile->SetFrame(static_cast<int>(row.value), col++, frame.U16())) return 0;
  } while (values.Number(&frame));
  return 1;
}

int ConditionsLine(VTileSetLoad& l, CLineCursor& values) {
  FileNumber n;
  if (!l.tile || !values.Number(&n) || !n.InRange(0, kMaxSlots)) return 0;
  const std::string word = values.Word();
  std::uint8_t mode = l.tile->cdefMode;
  if (!word.empty() && !ParseCDEFMode(word.c_str(), &mode)) return 0;
  if (!l.tile->InitConditions(static_cast<int>(n.value))) return 0;
  l.tile->cdefMode = mode;
  l.nextCondition = 0;
  return 1;
}

// "DIS" ALL, a, or a-b.
bool ReadDistance(CLineCursor& values, CVTCondition* c) {
  const std::string word = values.Word();
  if (word == "ALL") {
    c->disMode = kVTDistanceAny;
    return true;
  }
  std::size_t used = 0;
  const FileNumber a = ParseFileNumber(word.c_str(), &used);
  if (used == 0) return false;
  c->min = a.U8();
  c->disMode = kVTDistanceExact;
  std::size_t usedB = 0;
  if (word[used] == '-') {
    const FileNumber b = ParseFileNumber(word.c_str() + used + 1, &usedB);
    if (usedB > 0) {
      c->max = b.U8();
      if (c->min < c->max) c->disMode = kVTDistanceRange;
    }
  }
  return true;
}

int ConditionLine(VTileSetLoad& l, CLineCursor& values) {
  FileNumber row;
  if (!l.tile || !values.Number(&row)) return 0;
  CVTCondition* c = l.tile->GetCondition(l.nextCondition);
  if (!c) return 0;  // more "C:" lines than "CDEF:" gave
  ++l.nextCondition;
  c->row = row.U8();
  std::string word = values.Word();
  while (!word.empty()) {
    if (word == "POS") {
      FileNumber key;
      if (!values.Number(&key)) return 0;
      c->posKey = key.U8();
      word = values.Word();
    } else if (word == "DIS") {
      if (!ReadDistance(values, c)) return 0;
      word = values.Word();
    } else if (word == "DIR") {
      // Direction words add their bits; the first other word is the next option.
      int directions = 0;
      for (word = values.Word(); ParseDirWord(word.c_str(), &c->dirBits); word = values.Word()) ++directions;
      if (directions == 0) return 0;
    } else {
      word = values.Word();
    }
  }
  return 1;
}

constexpr VectorFileRule<VTileSetLoad> kRules[] = {
    {"TS:", SetLine}, {"T:", TileLine}, {"P:", RowLine}, {"CDEF:", ConditionsLine}, {"C:", ConditionLine},
};

}  // namespace

CVTileSet* LoadCreateVTileSet(const char* dir, const char* fileName) {
  VTileSetLoad l;
  if (!ReadVectorFile("LoadCreateVTileSet", dir, fileName, kRules, l)) return nullptr;
  return l.set.release();
}
