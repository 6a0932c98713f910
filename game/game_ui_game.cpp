// The application object's game: building it with its sets, displays and key maps, starting
// and freeing it, and the text-only switch and quick help that re-lay the main text display.
#include <new>

#include "display/image_display.h"
#include "display/map_display.h"
#include "display/frame_set_loader.h"
#include "display/tile_set.h"
#include "display/tile_set_loader.h"
#include "display/vframe_set.h"
#include "display/vm_display.h"
#include "display/vtile_set.h"
#include "framework/cell_buffer_set.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "game/key_map.h"

namespace {

// The view map is 64 x 64 cells.
constexpr int kViewMapCells = 64;

}  // namespace

int CGameUI::InitGame() {
  SwitchTextDisplay(textDisplay);
  textDisplay->Clear();
  if (game) return 1;
  PrintPrompt("Initializing game ... ");

  auto fail = [this] {
    PrintMessage("ERROR: Failed to initialize game");
    FreeGame();
    PressAnyKey();
    SwitchTextDisplay(fsTextDisplay);
    return 0;
  };

  if (!AStartGameTimer(static_cast<unsigned>(timerPeriod))) {
    PrintMessage("ERROR: Failed to set game timer");
    return fail();
  }
  if (!LoadCreateFSAndTSByDataID(&ohTileSet, &ohFrameSet, dataSet, nullptr)) {
    PrintMessage("ERROR: Failed to create frame set and/or tile set");
    return fail();
  }
  TileRationScale();
  SetPosition();
  if (fpScale == 0) fpScale = scale;
  if (vmScale == 0) vmScale = scale;

  ohDisplay = new (std::nothrow) CMDisplay();
  if (!ohDisplay || !ohDisplay->SetScreen(screenPosX, screenPosY, screenWidth, screenHeight, scale) ||
      !ohDisplay->SetSets(ohTileSet, ohFrameSet) || (fsbDrawing && !ohDisplay->SetFSBMode(1)) ||
      !ohDisplay->SetAnimFreq(ohAnimFreq))
    return fail();

  if (!CreateSidebar()) PrintMessage("ERROR: Failed to create text sidebar");
  if (tdAutoPosition) textDisplay->Blank();
  TextAutoPosition();
  TDSBAutoPosition();
  if (tdAutoPosition) {
    int charW = 0, charH = 0;
    if (sbTextDisplay) sbTextDisplay->GetCellSize(&charW, &charH);
    mainTextMaxWidth = sidebarX - charW;
    textDisplay->AutoTextSize(mainTextMaxWidth > 0 ? mainTextMaxWidth : 0, 0);
    textDisplay->SetPauseLinesFromRows();
    textDisplay->Redraw();
  }

  game = new (std::nothrow) CGame();
  if (!game || !game->Init(control, ohDisplay, dataSet)) return fail();
  // The overhead display does not hand out its set and scale; the game needs both.
  game->displays.ohTileSet = ohTileSet;
  game->displays.ohScale = scale;
  game->SetTextDisplays(textDisplay, fsTextDisplay, sbTextDisplay);
  // A scenario may lack first-person or view-map data.
  CreateFPEngine();
  CreateVMDisplay();
  CreateImageDisplay();
  if (!LoadCreateKMLists(dataSet, &unusedKeys, &overrideKeys)) return fail();
  if (loadName) {
    game->SetLoadName(loadName);
    game->SetSaveName(loadName);
  }
  PrintMessage("Done");
  return 1;
}

void CGameUI::FreeGame() {
  AStopGameTimer();
  // The next game starts with its map shown and the main text display in its place.
  if (textOnly) LeaveTextOnly();
  delete game;
  game = nullptr;
  delete sbTextDisplay;
  sbTextDisplay = nullptr;
  delete ohDisplay;
  ohDisplay = nullptr;
  delete ohTileSet;
  ohTileSet = nullptr;
  delete ohFrameSet;
  ohFrameSet = nullptr;
  FreeFPEngine();
  FreeVMDisplay();
  FreeImageDisplay();
  FreeKMList(unusedKeys);
  FreeKMList(overrideKeys);
  unusedKeys = overrideKeys = nullptr;
}

int CGameUI::StartGame() {
  if (!game || !game->Start()) {
    PrintMessage("ERROR: Failed to start game");
    return 0;
  }
  return 1;
}

int CGameUI::CreateFPEngine() {
  FreeFPEngine();
  if (!LoadCreateFPSets(&fpTileSet, &fpFrameSet, dataSet)) return 0;
  fpEngine = new (std::nothrow) CVMDisplay();
  int x = 0, y = 0;
  if (!fpEngine || !LoadCVMDisplayConfig(fpEngine, dataSet) || !fpEngine->GetSize(&fpImageWidth, &fpImageHeight) ||
      !GetDisplayPosition(&x, &y, fpScale * fpImageWidth, fpScale * fpImageHeight) ||
      !fpEngine->Init(x, y, fpScale) || !fpEngine->SetSets(fpTileSet, fpFrameSet) ||
      !fpEngine->SetAnimFreq(fpAnimFreq) || !game || !game->SetFPDisplay(fpEngine)) {
    PrintMessage("ERROR: Could not create FP engine");
    return 0;
  }
  return 1;
}

void CGameUI::FreeFPEngine() {
  delete fpEngine;
  fpEngine = nullptr;
  FreeVTileSet(fpTileSet);
  fpTileSet = nullptr;
  FreeVFrameSet(fpFrameSet);
  fpFrameSet = nullptr;
}

int CGameUI::CreateVMDisplay() {
  FreeVMDisplay();
  if (!LoadCreateFSAndTSByDataID(&vmTileSet, &vmFrameSet, dataSet, "VM")) return 0;
  int fw = 0, fh = 0, cellSize = 0;
  if (!vmFrameSet || !vmFrameSet->GetSize(&fw, &fh, &cellSize)) return 0;
  int x = 0, y = 0;
  if (!GetDisplayPosition(&x, &y, vmScale * fw * kViewMapCells, vmScale * fh * kViewMapCells)) return 0;
  vmDisplay = new (std::nothrow) CMDisplay();
  if (!vmDisplay || !vmDisplay->SetScreen(x, y, kViewMapCells, kViewMapCells, vmScale) ||
      !vmDisplay->SetSets(vmTileSet, vmFrameSet) || !vmDisplay->SetFSBMode(1) || !vmDisplay->SetAnimFreq(vmAnimFreq))
    return 0;
  if (LoadCreateTSByDataID(&vmaTileSet, dataSet, "VMA")) LoadCreateFSByDataID(&vmaFrameSet, dataSet, "VMA");
  if (!game || !game->SetVMDisplay(vmDisplay, vmaTileSet)) return 0;
  // The view-map sets go back onto the view map when a map's display type changes.
  game->displays.vmTileSet = vmTileSet;
  game->displays.vmFrameSet = vmFrameSet;
  if (vmaFrameSet) {
    int aw = 0, ah = 0;
    if (!vmaFrameSet->GetSize(&aw, &ah, &cellSize) || aw <= 0 || ah <= 0) return 0;
    // The alternative view covers the same pixels with its own frame size.
    const int cx = fw * kViewMapCells / aw;
    const int cy = fh * kViewMapCells / ah;
    if (!GetDisplayPosition(&x, &y, cx * vmScale * aw, cy * vmScale * ah) ||
        !game->SetVMAltGeometry(vmaFrameSet, x, y, cx, cy))
      return 0;
  }
  return 1;
}

void CGameUI::FreeVMDisplay() {
  delete vmDisplay;
  vmDisplay = nullptr;
  delete vmTileSet;
  delete vmFrameSet;
  delete vmaTileSet;
  delete vmaFrameSet;
  vmTileSet = vmaTileSet = nullptr;
  vmFrameSet = vmaFrameSet = nullptr;
}

int CGameUI::CreateImageDisplay() {
  FreeImageDisplay();
  int x = 0, y = 0;
  // 258, not 256: the picture area has a one-pixel frame each side.
  if (!GetDisplayPosition(&x, &y, scale * 258, scale * 128)) return 0;
  imageDisplay = new (std::nothrow) CImageDisplay();
  if (!imageDisplay || !imageDisplay->Init(x, y, scale)) return 0;
  if (game) game->SetImageDisplay(imageDisplay);
  return 1;
}

void CGameUI::FreeImageDisplay() {
  delete imageDisplay;
  imageDisplay = nullptr;
}

void CGameUI::RelayoutMainText() {
  if (tdAutoPosition) textDisplay->AutoTextSize(mainTextMaxWidth > 0 ? mainTextMaxWidth : 0, 0);
  textDisplay->SetPauseLinesFromRows();
  textDisplay->Redraw();
  textDisplay->ShowCaret();
}

void CGameUI::LeaveTextOnly() {
  textOnly = 0;
  if (textDisplay) {
    textDisplay->HideCaret();
    textDisplay->Blank();
    textDisplay->SetOrigin(tdPosX, tdPosY);
    RelayoutMainText();
  }
  mapDisplayShown = 1;
}

int CGameUI::ToggleTextOnly() {
  const int mode = GetMode();
  if (!game || mode < 2 || mode > 5 || !textDisplay) return 0;
  if (!textOnly) {
    textOnly = 1;
    mapDisplayShown = 0;
    game->SetDisplayOn(0);
    textDisplay->HideCaret();
    textDisplay->Blank();
    textDisplay->SetOrigin(0, 0);
    RelayoutMainText();
    game->ApplyAnimation(0);
  } else {
    LeaveTextOnly();
    game->SetDisplayOn(1);
    game->ApplyAnimation(1);
  }
  return 1;
}

int CGameUI::QuickHelp() {
  if (!game) return 0;
  const bool switched = !textOnly;
  if (switched) ToggleTextOnly();
  const int helped = game->Help(textDisplay);
  if (switched) {
    PressAnyKey();
    ToggleTextOnly();
  }
  game->EndCommand();
  return helped ? 1 : 0;
}
