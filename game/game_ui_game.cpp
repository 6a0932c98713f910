// The application object's game: building it with its sets, displays and key maps, starting
// and freeing it, and the text-only switch and quick help that re-lay the main text display.
#include <memory>
#include <new>
#include <string>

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
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/out_ptr.h"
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
  SwitchTextDisplay(textDisplay.get());
  textDisplay->Clear();
  if (game) return 1;
  PrintPrompt("Initializing game ... ");

  auto fail = [this] {
    PrintMessage("ERROR: Failed to initialize game");
    FreeGame();
    PressAnyKey();
    SwitchTextDisplay(fsTextDisplay.get());
    return 0;
  };

  if (!AStartGameTimer(static_cast<unsigned>(timerPeriod))) {
    PrintMessage("ERROR: Failed to set game timer");
    return fail();
  }
  if (!LoadCreateFSAndTSByDataID(Into(ohTileSet), Into(ohFrameSet), dataSet, nullptr)) {
    // The loaders stay silent for a missing file (an optional set may be missing): name it here.
    const std::string path = DataSetDir(dataSet) + "/TILESET.dat";
    PrintMessage("ERROR: Failed to create frame set and/or tile set from %s", ShownPath(path.c_str()).c_str());
    return fail();
  }
  TileRationScale();
  // A map area larger than any window would make display buffers of gigabytes.
  if (!SetPosition()) return fail();
  if (fpScale == 0) fpScale = scale;
  if (vmScale == 0) vmScale = scale;

  ohDisplay.reset(new (std::nothrow) CMDisplay());
  if (!ohDisplay || !ohDisplay->SetScreen(screenPosX, screenPosY, screenWidth, screenHeight, scale) ||
      !ohDisplay->SetSets(ohTileSet.get(), ohFrameSet.get()) || (fsbDrawing && !ohDisplay->SetFSBMode(1)) ||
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

  game.reset(new (std::nothrow) CGame());
  if (!game || !game->Init(control.get(), ohDisplay.get(), dataSet)) return fail();
  // The overhead display does not hand out its set and scale; the game needs both.
  game->displays.ohTileSet = ohTileSet.get();
  game->displays.ohScale = scale;
  game->SetTextDisplays(textDisplay.get(), fsTextDisplay.get(), sbTextDisplay.get());
  // A scenario may lack first-person or view-map data.
  CreateFPEngine();
  CreateVMDisplay();
  CreateImageDisplay();
  if (!LoadCreateKMLists(dataSet, Into(unusedKeys), Into(overrideKeys))) return fail();
  if (loadName) {
    game->SetLoadName(loadName.get());
    game->SetSaveName(loadName.get());
  }
  PrintMessage("Done");
  return 1;
}

void CGameUI::FreeGame() {
  AStopGameTimer();
  // The next game starts with its map shown and the main text display in its place.
  if (textOnly) LeaveTextOnly();
  game.reset();
  sbTextDisplay.reset();
  ohDisplay.reset();
  ohTileSet.reset();
  ohFrameSet.reset();
  FreeFPEngine();
  FreeVMDisplay();
  FreeImageDisplay();
  unusedKeys.reset();
  overrideKeys.reset();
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
  const int loaded = LoadCreateFPSets(Into(fpTileSet), Into(fpFrameSet), dataSet);
  // The game reads tiles from the set on first-person maps, as from the overhead one.
  if (game) game->displays.fpTileSet = fpTileSet.get();
  if (!loaded) return 0;
  fpEngine.reset(new (std::nothrow) CVMDisplay());
  int x = 0, y = 0;
  if (!fpEngine || !LoadCVMDisplayConfig(fpEngine.get(), dataSet) ||
      !fpEngine->GetSize(&fpImageWidth, &fpImageHeight) ||
      !GetDisplayPosition(&x, &y, std::int64_t{fpScale} * fpImageWidth, std::int64_t{fpScale} * fpImageHeight) ||
      !fpEngine->Init(x, y, fpScale) || !fpEngine->SetSets(fpTileSet.get(), fpFrameSet.get()) ||
      !fpEngine->SetAnimFreq(fpAnimFreq) || !game || !game->SetFPDisplay(fpEngine.get())) {
    PrintMessage("ERROR: Could not create FP engine");
    return 0;
  }
  return 1;
}

void CGameUI::FreeFPEngine() {
  if (game) game->displays.fpTileSet = nullptr;
  fpEngine.reset();
  fpTileSet.reset();
  fpFrameSet.reset();
}

int CGameUI::CreateVMDisplay() {
  FreeVMDisplay();
  if (!LoadCreateFSAndTSByDataID(Into(vmTileSet), Into(vmFrameSet), dataSet, "VM")) return 0;
  int fw = 0, fh = 0, cellSize = 0;
  if (!vmFrameSet || !vmFrameSet->GetSize(&fw, &fh, &cellSize)) return 0;
  int x = 0, y = 0;
  const std::int64_t cells = kViewMapCells;
  if (!GetDisplayPosition(&x, &y, std::int64_t{vmScale} * fw * cells, std::int64_t{vmScale} * fh * cells)) return 0;
  vmDisplay.reset(new (std::nothrow) CMDisplay());
  if (!vmDisplay || !vmDisplay->SetScreen(x, y, kViewMapCells, kViewMapCells, vmScale) ||
      !vmDisplay->SetSets(vmTileSet.get(), vmFrameSet.get()) || !vmDisplay->SetFSBMode(1) ||
      !vmDisplay->SetAnimFreq(vmAnimFreq))
    return 0;
  if (LoadCreateTSByDataID(Into(vmaTileSet), dataSet, "VMA")) LoadCreateFSByDataID(Into(vmaFrameSet), dataSet, "VMA");
  if (!game || !game->SetVMDisplay(vmDisplay.get(), vmaTileSet.get())) return 0;
  // The view-map sets go back onto the view map when a map's display type changes.
  game->displays.vmTileSet = vmTileSet.get();
  game->displays.vmFrameSet = vmFrameSet.get();
  if (vmaFrameSet) {
    int aw = 0, ah = 0;
    if (!vmaFrameSet->GetSize(&aw, &ah, &cellSize) || aw <= 0 || ah <= 0) return 0;
    // The alternative view covers the same pixels with its own frame size; the view map
    // above fits the window, so these fit an int.
    const int cx = static_cast<int>(fw * cells / aw);
    const int cy = static_cast<int>(fh * cells / ah);
    if (!GetDisplayPosition(&x, &y, std::int64_t{cx} * vmScale * aw, std::int64_t{cy} * vmScale * ah) ||
        !game->SetVMAltGeometry(vmaFrameSet.get(), x, y, cx, cy))
      return 0;
  }
  return 1;
}

void CGameUI::FreeVMDisplay() {
  vmDisplay.reset();
  vmTileSet.reset();
  vmFrameSet.reset();
  vmaTileSet.reset();
  vmaFrameSet.reset();
}

int CGameUI::CreateImageDisplay() {
  FreeImageDisplay();
  int x = 0, y = 0;
  // 258, not 256: the picture area has a one-pixel frame each side.
  if (!GetDisplayPosition(&x, &y, std::int64_t{scale} * 258, std::int64_t{scale} * 128)) return 0;
  imageDisplay.reset(new (std::nothrow) CImageDisplay());
  if (!imageDisplay || !imageDisplay->Init(x, y, scale)) return 0;
  if (game) game->SetImageDisplay(imageDisplay.get());
  return 1;
}

void CGameUI::FreeImageDisplay() { imageDisplay.reset(); }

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
  if (!game || mode < kUIModeOverhead || mode > kUIModeImage || !textDisplay) return 0;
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
  const int helped = game->Help(nullptr);
  if (switched) {
    PressAnyKey();
    ToggleTextOnly();
  }
  game->EndCommand();
  return helped ? 1 : 0;
}
