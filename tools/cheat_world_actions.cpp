// The cheat menu's actions on the world: the creatures' AI, tiles, darkness, light and wind,
// the caches of spells and zoom-map encounters, saving, visibility, the displays, zoom maps and
// what the map and its tiles are.
#include <cctype>
#include <cstdint>
#include <string>

#include "commands/directions.h"
#include "data/cspell.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/script_file.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/number_reader.h"
#include "framework/shell.h"
#include "game/game.h"
#include "game/tile_info.h"
#include "platform/keys.h"
#include "rules/zm_enc_list.h"
#include "tools/cheat_actions.h"
#include "tools/cheat_input.h"

namespace {

// The border records N, E, S, W of a position word, any case; -1 for another word.
int BorderSlotOf(const std::string& word) {
  // One letter only: "N" and "n" match, "north" does not.
  if (word.size() != 1) return -1;
  // The cast matters because toupper is undefined for a negative char, which a typed character
  // above 127 can be.
  switch (std::toupper(static_cast<unsigned char>(word[0]))) {
    case 'N':
      return kEdgeN;
    case 'E':
      return kEdgeE;
    case 'S':
      return kEdgeS;
    case 'W':
      return kEdgeW;
    default:
      return -1;
  }
}

}  // namespace

int CheatAngerDefenders(CGame& game, CCheatRun&) { return game.ProvokeGroup(0, 0); }

int CheatToggleAI(CGame& game, CCheatRun&) {
  // The message below reads the state back after the setter, so it shows the new setting.
  game.SetCreaturesMove(!game.turn.creaturesMove);
  PrintMessage("NPC AI: %d", game.turn.creaturesMove);
  return 1;
}

int CheatAIMoveType(CGame&, CCheatRun&) {
  PrintMessage("NYI");
  return 1;
}

int CheatAlterTile(CGame& game, CCheatRun& run) {
  PrintPrompt("Tile ID? ");
  const std::string line = InputLine(0);
  if (line.empty()) return 1;
  std::size_t used = 0;
  const FileNumber typed = LeadingNumber(line.c_str(), &used);
  // The range is checked before the cast to 16 bits: 70000 is refused instead of wrapping to 4464.
  if (!CheatValueFits(typed.Clamped(), 0, UINT16_MAX)) return 0;
  const auto tile = static_cast<std::uint16_t>(typed.value);
  std::string word;
  // Takes the first word after the number and ignores the rest: "300 n x" gives tile 300 and the
  // word "n". Without a word the tile goes under the party.
  for (std::size_t i = used; i < line.size(); ++i) {
    if (line[i] == ' ' || line[i] == '\t') {
      if (!word.empty()) break;
      continue;
    }
    word.push_back(line[i]);
  }
  run.redraw = 1;
  if (word.empty()) {
    const CGameMapState& w = game.world;
    std::uint16_t* cells = w.Cells();
    // The party's place is tested against the map's size because the index below is computed
    // without any check of its own.
    if (!cells || w.partyX < 0 || w.partyY < 0 || w.partyX >= w.Width() || w.partyY >= w.Height()) return 0;
    // Cells lie row by row: at x 3, y 2 on a map 40 wide the index is 2 * 40 + 3 = 83.
    cells[w.partyY * w.Width() + w.partyX] = tile;
    return 1;
  }
  const int slot = BorderSlotOf(word);
  if (slot < 0) {
    PrintMessage("ERROR (CheatAlterTile): Unknown position: %s", word.c_str());
    return 0;
  }
  // A border without a record is left alone, none is created, and the action still returns 1.
  if (game.world.map && game.world.map->borders[slot]) game.world.map->borders[slot]->fillTile = tile;
  return 1;
}

int CheatDarkness(CGame& game, CCheatRun& run) {
  CGMapData* data = game.world.mapData.get();
  if (!data) return 0;
  // The map data keeps the switch and SetDark receives the same value, so the two agree after each
  // toggle.
  data->darkness = data->darkness ? 0 : 1;
  run.redraw = 1;
  return game.SetDark(data->darkness);
}

int CheatEmptyCSpellCache(CGame& game, CCheatRun&) {
  if (CGCSpellList* spells = game.scenario.cspells.get()) {
    DeleteScript(spells->script);
    // The pointer is cleared right after the script is freed, or the list would keep pointing at
    // freed memory and a second call would free it again. The value stored beside it is reset too.
    spells->script = nullptr;
    spells->value = 0;
  }
  return 1;
}

int CheatEncumbrance(CGame& game, CCheatRun&) {
  game.SetWeightsInUse(!game.settings.weightsInUse);
  PrintMessage("%s", game.settings.weightsInUse ? "ON" : "OFF");
  return 1;
}

int CheatEmptyZMList(CGame& game, CCheatRun&) {
  game.turn.zmEncInfo.reset();
  return 1;
}

int CheatSetAI(CGame& game, CCheatRun&) {
  PrintMessage("D: Toggle diagonal (%d)", game.settings.aiDiagonal);
  PrintMessage("M: Move type (%d)", game.settings.aiMoveType);
  const int key = CheatAskKey("? ");
  if (key == plat::LetterKey('D')) {
    game.SetAIDiagonal(!game.settings.aiDiagonal);
  } else if (key == plat::LetterKey('M')) {
    std::int32_t value = 0;
    // An empty answer becomes 0, which the check below refuses, so the move type keeps its old
    // setting.
    if (!CheatAskNumber("Value? ", &value)) value = 0;
    if (CheatValueFits(value, 1, 255)) {
      game.SetAIMoveType(static_cast<std::uint8_t>(value));
    }
  }
  return 1;
}

int CheatSetLight(CGame& game, CCheatRun& run) {
  // Remaining points decide which way the toggle goes: above zero the light is put out, otherwise
  // it is lit.
  if (game.turn.lightPoints > 0) {
    PrintMessage("LIGHT OFF");
    game.SetLight(0, 0);
    return game.LightTick();
  }
  PrintMessage("LIGHT ON");
  std::int32_t points = 0;
  if (!CheatAskNumber("Points? ", &points)) points = 0;
  // Zero is refused because a light with no points would count as off at the next call.
  if (!CheatValueFits(points, 1, INT16_MAX)) return 0;
  game.SetLight(static_cast<std::int16_t>(points), 0);
  run.redraw = 1;
  return game.SetDark(0);
}

int CheatSetWind(CGame& game, CCheatRun&) {
  static constexpr struct {
    char key;
    const char* label;
  } kWinds[] = {{'N', "N: North"}, {'E', "E: East"}, {'S', "S: South"}, {'W', "W: West"}, {'C', "C: Calm"}};
  PrintMessage("T: Toggle On/Off");
  for (const auto& wind : kWinds) PrintMessage("%s", wind.label);
  const int key = CheatAskKey("? ");
  // A reference, not a copy: the test of currentWind near the end must see what the SetWind calls
  // changed.
  const CGameTurnState& turn = game.turn;
  // The wind code is the table position plus one: N 1, E 2, S 3, W 4, C 5. Code 0 is left for no
  // wind, so reordering kWinds would change the codes.
  for (std::uint8_t i = 0; i < 5; ++i)
    if (key == plat::LetterKey(kWinds[i].key)) game.SetWind(static_cast<std::uint8_t>(i + 1));
  if (key == plat::LetterKey('T')) {
    CGMapData* data = game.world.mapData.get();
    if (turn.currentWind) {
      // The wind is kept in the map data before it is cleared, so that the next T can bring it
      // back: wind 3 is stored as 3, set to 0, then read again as 3. Clearing first would store 0.
      if (data) data->wind = turn.currentWind;
      game.SetWind(0);
      game.DrawStatusPanel();
      game.SetWindOn(0);
    } else {
      game.SetWindOn(1);
      game.SetWind(data ? data->wind : 0);
    }
  }
  // Reached after any key, so a wind already in force gets its counter set to 10 again even when
  // the key matched nothing.
  if (turn.currentWind) {
    game.SetWindCounter(10);
    game.DrawStatusPanel();
  }
  return 1;
}

int CheatAllowSave(CGame& game, CCheatRun&) {
  if (!game.world.mapData) return 0;
  game.world.mapData->saveAllowed = 1;
  return 1;
}

int CheatVisibility(CGame& game, CCheatRun& run) {
  game.SetVisibility(!game.settings.visibility);
  run.redraw = 1;
  return 1;
}

int CheatTextLines(CGame&, CCheatRun&) {
  std::int32_t n = 0;
  if (!CheatAskNumber("How many? ", &n)) return 1;
  // Counts down to 1: 3 prints 3, 2, 1, while zero or a negative number prints nothing.
  for (std::int32_t left = n; left >= 1; --left) PrintMessage("Amount remaining: %d", left);
  return 1;
}

int CheatRedraw(CGame& game, CCheatRun&) { return game.RedrawAll(); }

int CheatRefresh(CGame&, CCheatRun&) { return ARedrawWindow(); }

int CheatRemoveAll(CGame& game, CCheatRun& run) {
  run.redraw = 1;
  return game.RemoveAllCreatures();
}

int CheatZoomEnter(CGame& game, CCheatRun&) {
  game.SetZoomEncounter(0);
  std::int32_t file = 0;
  if (!CheatAskNumber("Def file ID (return for 0)? ", &file)) file = 0;
  if (!CheatValueFits(file, 0, UINT16_MAX)) return 0;
  const int x = game.world.partyX, y = game.world.partyY;
  // The first-person display enters a dynamic zoom map, which takes no def file, so the typed ID
  // matters only for the static one below.
  if (game.displays.displayType == kDisplayFirstPerson) return game.EnterDynamicZoomMap(x, y, 0, kZMEntryPartyAttack);
  return game.DoStaticZoomMap(x, y, 0, 0, kZMEntryPartyAttack, static_cast<std::uint16_t>(file), nullptr);
}

int CheatZoomWin(CGame& game, CCheatRun&) {
  game.DefeatZoomGroup();
  // The group is defeated first, so that the attack result is worked out on the beaten group. Any
  // nonzero result is reported as 1.
  if (!game.ZoomAttackResult(0)) return 0;
  return 1;
}

int CheatViewMap(CGame& game, CCheatRun&) {
  const std::uint8_t mode = game.turn.cheatMode;
  // A cheat mode already on is kept, and only mode 0 is raised to 2. The old value is remembered
  // for the case where the view does not open.
  if (!mode) game.SetCheatMode(2);
  if (game.ShowVM()) return 1;
  // A view map that did not open leaves no cheat view behind.
  game.SetCheatMode(mode);
  PrintMessage("- INVALID SELECTION");
  return 0;
}

int CheatMapInfo(CGame& game, CCheatRun&) {
  const CMap* map = game.world.map.get();
  if (!map) return 0;
  PrintMessage("ID: %d", map->mapId);
  PrintMessage("%s", game.displays.displayType == kDisplayFirstPerson ? "Display: FP" : "Display: OH");
  PrintMessage("Start: %d %d %s", map->startX, map->startY, GetDirName(map->startFacing));
  return 1;
}

int CheatTileInfo(CGame& game, CCheatRun&) {
  const int x = game.world.partyX, y = game.world.partyY;
  const std::uint16_t tile = game.GetTileId(x, y);
  PrintMessage("Tile ID: %d", tile);
  // Tile 0 is treated as no tile, so no definition is looked up for it.
  if (tile) {
    CTileInfo info;
    if (game.GetTileInfo(tile, &info))
      PrintMessage("Name: %s, View: %s, Terrain: %d", info.name ? info.name : "", GetBlockName(info.view), info.terrain);
    else
      PrintMessage("Tile object undefined");
  }
  const CMDisplay* display = game.displays.overhead;
  // The overlay is consulted only while the overhead display is in use and its object exists. In
  // any other case the pointer is null and the overlay line is skipped.
  const CBArray* overlay = game.displays.displayType == kDisplayOverhead && display ? display->GetOL() : nullptr;
  std::uint16_t olTile = 0;
  if (overlay && overlay->GetCell(&olTile, x, y) && olTile) PrintMessage("OL tile ID: %d", olTile);
  return 1;
}
