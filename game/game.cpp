// The game object's life cycle: its defaults, what it frees and in which order, and how the
// application object hands it the displays.
#include "game/game.h"

#include <new>

#include "commands/party_list.h"
#include "data/class_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/save_swap.h"
#include "data/vehicle.h"
#include "data/word_list.h"
#include "display/image_display.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/console.h"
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
#include "script/undo_list.h"

CGameTurnState::CGameTurnState() = default;
CGameTurnState::~CGameTurnState() = default;

void CGameTurnState::SetSoloPC(CGPC* pc) {
  soloPC.reset(pc);
  currentPC = pc;
}

// The picture's array frees the cells it loaded itself.
CGameServices::CGameServices() = default;
CGameServices::~CGameServices() = default;

CGame::~CGame() {
  DropAPIGame(this);
  // The sets outlive the game: they get back what its scripts replaced on this map.
  CGProcessTCRevList();
  // A list the walk could not take frees its saved sounds itself: the set lets go of them.
  LetGoOfSavedSounds(scenario.soundSet.get(), services.undoList.get());
  // A view map still shown holds the overhead display's overlay, which is not its own.
  if (displays.viewMap) displays.viewMap->DetachOL();
  // Nor may the image display keep the picture a script left up: the game frees it.
  if (displays.image && services.picture) displays.image->SetImage(nullptr);
  // The rest goes with the members, the last declared first.
}

int CGame::Init(CGameUIControl* control, CMDisplay* display, std::uint16_t set) {
  displays.control = control;
  displays.overhead = display;
  dataSet = set;
  world.memoryBuffers.reset(new (std::nothrow) CMapBufferList);
  if (!world.memoryBuffers || !world.memoryBuffers->Init(256, 0)) {
    world.memoryBuffers.reset();
    return 0;
  }
  if (!turn.pcMorale) {
    turn.pcMorale.reset(new (std::nothrow) CPCMorale);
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

