// The part of the game object that save.dat keeps: the exit-map stack, light, food, extra
// turns, the win state, the border direction, the terrain effect and the inventory order.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/map_file_paths.h"
#include "data/save_file_writer.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "game/game.h"
#include "rules/inventory_order.h"

namespace {

std::string SaveDatPath(int dataSet) { return MakeSaveSlotPath(dataSet) + "\\save.dat"; }

constexpr const char* kExitMapWords[3] = {"EXITMAP:", "EXITMAP2:", "EXITMAP3:"};

// A record line without all its values; the load goes on and decides at the end.
constexpr int kShortRecord = 2;

// n numbers of the line; false when fewer stand there (the line then changes nothing).
bool Numbers(CLineCursor& values, FileNumber* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!values.Number(&out[i])) return false;
  return true;
}

// A line of save.dat being read into the game; a number that does not fit its field is
// refused with the line, and the field keeps its value.
struct SaveDatLoad {
  CGame& g;
  FileSpot at;
};

template <typename T>
void Take(const SaveDatLoad& load, const FileNumber& n, T* field) {
  TakeFileNumber(load.at, n, field);
}

// One number into a field of one of the game's state groups.
template <auto Group, auto Field>
int SetValue(SaveDatLoad& load, CLineCursor& values) {
  FileNumber n;
  if (!Numbers(values, &n, 1)) return kShortRecord;
  Take(load, n, &((load.g.*Group).*Field));
  return 1;
}
template <auto Field>
constexpr auto SetTurnValue = SetValue<&CGame::turn, Field>;

// The stack's coordinates are read as "%hd" into 16-bit fields: either reading of the bits is
// the same place.
void TakeExitCoordinate(const SaveDatLoad& load, const FileNumber& n, std::uint16_t* field) {
  if (n.InRange(INT16_MIN, UINT16_MAX)) {
    *field = n.U16();
    return;
  }
  ReportNumberOutside(load.at.routine, load.at.path, load.at.line, load.at.keyword, n, INT16_MIN, UINT16_MAX);
}

template <int Level>
int SetExitMap(SaveDatLoad& load, CLineCursor& values) {
  FileNumber n[3];
  if (!Numbers(values, n, 3)) return kShortRecord;
  CExitMap exit;
  Take(load, n[0], &exit.map);
  TakeExitCoordinate(load, n[1], &exit.x);
  TakeExitCoordinate(load, n[2], &exit.y);
  load.g.world.exitMaps[Level] = exit;
  return 1;
}

int SetLight(SaveDatLoad& load, CLineCursor& values) {
  FileNumber n[2];
  if (!Numbers(values, n, 2)) return kShortRecord;
  Take(load, n[0], &load.g.turn.lightPoints);
  Take(load, n[1], &load.g.turn.lightStrength);
  return 1;
}

int SetFood(SaveDatLoad& load, CLineCursor& values) {
  FileNumber n[2];
  if (!Numbers(values, n, 2)) return kShortRecord;
  Take(load, n[0], &load.g.turn.foodRate);
  Take(load, n[1], &load.g.turn.foodCounter);
  return 1;
}

int SetTerrainPoints(SaveDatLoad& load, CLineCursor& values) {
  FileNumber n[4];
  if (!Numbers(values, n, 4)) return kShortRecord;
  CGameTurnState& turn = load.g.turn;
  Take(load, n[0], &turn.terrainEffectCounter);
  Take(load, n[1], &turn.terrainStepCount);
  Take(load, n[2], &turn.pendingTerrainSteps);
  Take(load, n[3], &turn.terrainEffectRate);
  return 1;
}

constexpr KeywordRule<SaveDatLoad> kSaveDatRules[] = {
    {"EXITMAP:", SetExitMap<0>},
    {"EXITMAP2:", SetExitMap<1>},
    {"EXITMAP3:", SetExitMap<2>},
    {"LIGHT:", SetLight},
    {"LIGHTTIMER:", SetTurnValue<&CGameTurnState::lightCounter>},
    {"FOOD:", SetFood},
    {"XTURNS:", SetTurnValue<&CGameTurnState::extraTurns>},
    {"WON:", SetTurnValue<&CGameTurnState::won>},
    {"BORDERDIR:", SetValue<&CGame::world, &CGameMapState::borderDirection>},
    {"TES:", SetTurnValue<&CGameTurnState::terrainEffect>},
    {"TESPOINTS:", SetTerrainPoints},
};

}  // namespace

int CGame::SaveGameDat() {
  const std::string path = SaveFilePath("save.dat");
  CSaveFileWriter writer;
  if (!writer.Open(path.c_str())) {
    PrintMessage("ERROR (SaveGameDat): Could not open file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  std::FILE* f = writer.File();
  std::fprintf(f, "BRAXOLINDE1997 DATA V1\n\n");
  std::fprintf(f, "DATAID: %d\n", dataSet);
  for (int i = 0; i < 3; ++i) {
    const CExitMap& exit = world.exitMaps[i];
    if (exit.map) std::fprintf(f, "%s %d %d %d\n", kExitMapWords[i], exit.map, exit.x, exit.y);
  }
  if (turn.lightPoints) std::fprintf(f, "LIGHT: %d %d\n", turn.lightPoints, turn.lightStrength);
  if (turn.lightCounter) std::fprintf(f, "LIGHTTIMER: %d\n", turn.lightCounter);
  if (turn.foodCounter) std::fprintf(f, "FOOD: %d %d\n", turn.foodRate, turn.foodCounter);
  if (turn.extraTurns) std::fprintf(f, "XTURNS: %d\n", turn.extraTurns);
  if (turn.won) std::fprintf(f, "WON: %d\n", turn.won);
  std::fprintf(f, "BORDERDIR: %d\n", world.borderDirection);
  if (turn.terrainEffect) std::fprintf(f, "TES: %d\n", turn.terrainEffect);
  if (turn.terrainEffectCounter)
    std::fprintf(f, "TESPOINTS: %d %d %d %d\n", turn.terrainEffectCounter, turn.terrainStepCount,
                 turn.pendingTerrainSteps, turn.terrainEffectRate);
  // Only an order the player set: the scenario's default is read again at every load.
  const bool customOrder = turn.invOrder && (turn.invOrderFlags & kInvOrderCustom);
  if (customOrder && !WriteSizedWordArraySW(f, turn.invOrder.get(), "INVORDER: "))
    PrintMessage("ERROR (SaveGameDat): Failed to write user inventory order");
  if (!writer.Commit()) {
    PrintMessage("ERROR (SaveGameDat): Could not write file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  return 1;
}

int CGame::LoadGameDat(int* damaged) {
  if (damaged) *damaged = 0;
  const std::string path = SaveDatPath(dataSet);
  CTextReader reader;
  if (!reader.Open(path.c_str())) {
    if (ReportUnreadableFile("LoadGameDat", path.c_str()) && damaged) *damaged = 1;
    return 0;
  }
  // The line of a record that lacked values, while no record has followed it: a file cut there.
  int shortLine = 0;
  while (const char* token = reader.NextToken()) {
    const int line = reader.GetLine();
    if (*token) shortLine = 0;
    if (std::strcmp(token, "INVORDER:") == 0) {
      if (turn.invOrder) {
        PrintMessage("WARNING (LoadGameDat): Inventory order already defined; deleting existing list");
        turn.invOrder.reset();
      }
      // The order's reader takes the values from the file itself.
      turn.invOrder.reset(LoadInvOrder(reader.GetFile(), scenario.itemDefs.get()));
      if (turn.invOrder) {
        turn.invOrderFlags |= kInvOrderCustom;
      } else {
        turn.invOrderFlags &= static_cast<std::uint8_t>(~kInvOrderCustom);
        PrintMessage("ERROR (LoadGameDat): Failed to load inventory order");
      }
      reader.SkipLine();
      continue;
    }
    const std::string keyword = token;
    const char* rest = reader.ReadLine();
    CLineCursor values(rest ? rest : "");
    reader.SkipLine();
    SaveDatLoad load{*this, {"LoadGameDat", reader.GetPath(), line, keyword.c_str()}};
    const int result = DispatchKeyword(kSaveDatRules, keyword.c_str(), load, values);
    if (result == kShortRecord) shortLine = line;
    // DATAID: is written for people reading the file; the load takes the data set it runs.
    if (result == kKeywordUnknown && !keyword.empty() && keyword != "DATAID:")
      ReportUnknownKeyword("LoadGameDat", reader.GetPath(), line, keyword.c_str());
  }
  if (shortLine) {
    ReportBadLine("LoadGameDat", reader.GetPath(), shortLine, "Incomplete record");
    if (damaged) *damaged = 1;
  }
  return 1;
}
