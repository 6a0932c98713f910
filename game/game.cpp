// The game object's life cycle: its defaults, what it frees and in which order, and how the
// application object hands it the displays. Also the markers of later modules' routines.
#include "game/game.h"

#include <new>

#include "commands/party_list.h"
#include "data/class_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/word_list.h"
#include "display/map_display.h"
#include "framework/console.h"
#include "framework/not_built_yet.h"
#include "framework/text_display.h"
#include "framework/text_utils.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/pc_morale.h"
#include "rules/zm_enc_list.h"
#include "script/plugin_manager.h"

CGame::~CGame() {
  DropAPIGame(this);
  // A view map still shown holds the overhead display's overlay, which is not its own.
  if (displays.viewMap) displays.viewMap->DetachOL();
  // The active character belongs to the party list when it is a member.
  if (GetPartyPos(turn.party, turn.currentPC) == 0) delete turn.currentPC;
  DeletePartyList(turn.party);
  // The objects go before the definitions they point to (freeing one reads its definition).
  world.creatures.reset();
  world.locations.reset();
  world.vehicles.reset();
  world.items.reset();
  world.triggers.reset();
  world.triggerZones.reset();
  world.encounters.reset();
  delete world.map;
  world.qmap.reset();
  world.mapData.reset();
  delete services.turnEngine;
  FreeMapBuffers(world.memoryBuffers);
  delete world.memoryBuffers;
  delete turn.zmVehicle;
  FreeZMEncList(turn.zmEncInfo);
  delete services.pluginManager;
  delete[] services.defaultSaveName;
  delete[] services.loadName;
  delete[] services.saveName;
  delete turn.invOrder;  // holds IDs, no objects
  if (services.undoList) NotBuiltYet("FreeTCRevList");
  UnloadScenarioData();
  if (services.scriptCache) NotBuiltYet("FreeScriptCache");
  delete turn.pcMorale;
  delete turn.noneClass;
}

int CGame::Init(CGameUIControl* control, CMDisplay* display, std::uint16_t set) {
  displays.control = control;
  displays.overhead = display;
  dataSet = set;
  auto* buffers = new (std::nothrow) CVPIList;
  if (!buffers || !buffers->Init(256, 0)) {
    delete buffers;
    return 0;
  }
  world.memoryBuffers = buffers;
  if (!turn.pcMorale) {
    turn.pcMorale = new (std::nothrow) CPCMorale;
    if (!turn.pcMorale) return 0;
  }
  return LoadScenarioData();
}

int CGame::SetTextDisplays(CTextDisplay* main, CTextDisplay* fullScreen, CTextDisplay* sidebar) {
  displays.mainText = main;
  displays.fullScreenText = fullScreen;
  displays.sidebarText = sidebar;
  if (main) main->SetAutoPause(settings.textPause);
  return 1;
}

int CGame::SetFPDisplay(CVMDisplay* display) {
  displays.firstPerson = display;
  return 1;
}

int CGame::SetVMDisplay(CMDisplay* display, CTileSet* altTileSet) {
  displays.viewMap = display;
  displays.vmaTileSet = altTileSet;
  if (display) display->SetAnimate(settings.vmAnimate);
  return 1;
}

int CGame::SetVMAltGeometry(CBArraySet* altFrameSet, int x, int y, int columns, int rows) {
  displays.vmaFrameSet = altFrameSet;
  displays.vmAltX = static_cast<std::int16_t>(x);
  displays.vmAltY = static_cast<std::int16_t>(y);
  displays.vmAltViewW = static_cast<std::int16_t>(columns);
  displays.vmAltViewH = static_cast<std::int16_t>(rows);
  displays.vmAltServes = kDisplayFirstPerson;
  return 1;
}

int CGame::SetImageDisplay(CImageDisplay* display) {
  displays.image = display;
  return 1;
}

int CGame::CheatsEnabled() {
  return NotBuiltYet("CGame::CheatsEnabled");
}
