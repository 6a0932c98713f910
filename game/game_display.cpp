// The game object's layer over the active map display: the overhead display on overhead maps,
// the first-person engine on first-person maps. Redraws, blanking, focus, overlay and sounds.
#include <cstdint>

#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"

// Sends each map operation to the display that serves the current map's type. Methods test for the
// first-person type themselves and otherwise ask ActiveMap, which gives the overhead display only
// for the overhead type and nullptr for the rest. RedrawAll, BlankDisplay and SetDisplayOn share
// the displayOn switch, and the locked cell links DisplayMoveLocked with the line of sight in
// RedrawAll.
CMDisplay* CGame::ActiveMap() const {
  return displays.displayType == kDisplayOverhead ? displays.overhead : nullptr;
}

// Builds the overhead picture in a fixed order: map tiles, party, second layer, line of sight,
// then rendering. The first step that fails skips the rest. While the display is off it reports
// success but leaves redrawNeeded as it is, and so does a failed redraw, which returns 0.
int CGame::RedrawAll() {
  if (turn.redrawTrace) PrintMessage("RedrawAll");
  if (!displays.displayOn) return 1;
  int drawn = 0;
  if (displays.displayType == kDisplayFirstPerson) {
    drawn = displays.firstPerson ? displays.firstPerson->FullRedraw() : 0;
  } else if (CMDisplay* d = displays.overhead) {
    drawn = d->CreateSTMap();
    if (drawn && turn.splitTurn) DrawPartyMembers();
    // Until there is a party there is no party tile to draw.
    if (drawn && displays.partyMarkerShown && turn.partyTile) {
      // With this flag the view need not be centred on the party, so the tile goes to the party's
      // map position; otherwise it goes at offset 0, 0.
      if (displays.screenLockDrawing)
        d->SetScreenTileAt(world.partyX, world.partyY, turn.partyTile);
      else
        d->SetScreenTileRel(0, 0, turn.partyTile);
    }
    drawn = drawn && d->CreateSFMap();
    // Under screen lock the party can stand away from the centre, so sight is worked out from its
    // locked cell. Cheat mode skips the step and shows everything drawn.
    if (drawn && settings.visibility && !turn.cheatMode)
      drawn = displays.screenLock ? d->ApplyLOSFrom(displays.lockCol, displays.lockRow) : d->ApplyLOS();
    drawn = drawn && d->RenderFSBuffer() && d->Display();
  }
  if (!drawn) {
    PrintMessage("ERROR: Could not redraw");
    return 0;
  }
  displays.redrawNeeded = 0;
  return 1;
}

int CGame::BlankDisplay() {
  if (!displays.displayOn) return 1;
  if (displays.displayType == kDisplayFirstPerson)
    return displays.firstPerson ? displays.firstPerson->ClearAndDisplay() : 0;
  CMDisplay* d = ActiveMap();
  return d ? d->Blank() : 1;
}

int CGame::SetDisplayOn(int flag) {
  if (flag) {
    // Set before the redraw, because RedrawAll returns at once while displayOn is 0.
    displays.displayOn = 1;
    return RedrawAll();
  }
  // Blanked while displayOn is still set; after the switch BlankDisplay would return without
  // touching the screen.
  BlankDisplay();
  displays.displayOn = 0;
  return 1;
}

int CGame::ApplyAnimation(int flag) {
  const int on = flag && settings.animate ? 1 : 0;
  if (displays.overhead) displays.overhead->SetAnimate(on);
  if (displays.firstPerson) displays.firstPerson->SetAnimate(on);
  // The view map needs its own setting as well as the general one: with animate on and vmAnimate
  // off, only the two main displays animate.
  if (displays.viewMap) displays.viewMap->SetAnimate(on && settings.vmAnimate);
  return 1;
}

int CGame::TextPause() {
  if (settings.textPause && !turn.cheatMode && displays.mainText) displays.mainText->SetAutoPause(1);
  return 1;
}

int CGame::SetMapUIMode() {
  if (displays.control) displays.control->mode = displays.displayType == kDisplayFirstPerson ? kUIModeFirstPerson : kUIModeOverhead;
  return 1;
}

int CGame::DisplayMove(int x, int y) {
  if (displays.displayType == kDisplayFirstPerson)
    return displays.firstPerson ? displays.firstPerson->SetPos(x, y, world.facing) : 0;
  CMDisplay* d = ActiveMap();
  return d ? d->SetFocus(x, y) : 0;
}

// Keeps the view still while the party's new position is on screen and only moves the locked cell.
// Once the position falls outside, the view is refocused on it and the lock starts again from the
// view centre.
int CGame::DisplayMoveLocked(int x, int y) {
  CMDisplay* d = ActiveMap();
  if (!displays.screenLock || !d) return DisplayMove(x, y);
  int col = 0, row = 0;
  if (d->MapToScreen(&col, &row, x, y)) {
    SetLockedCell(col, row);
    return 1;
  }
  if (!DisplayMove(x, y)) return 0;
  d->GetViewCenter(&col, &row);
  SetLockedCell(col, row);
  return 1;
}

int CGame::SetMapOnDisplay(CMap* map) {
  // Cleared together with the display's blank state, so that a new map does not start dark because
  // the last one was.
  displays.dark = 0;
  if (displays.displayType == kDisplayFirstPerson) {
    CVMDisplay* fp = displays.firstPerson;
    if (!fp) return 0;
    fp->SetBlank(0);
    return fp->SetMap(map);
  }
  CMDisplay* d = ActiveMap();
  if (!d) return 0;
  d->SetBlank(0);
  return d->SetMap(map);
}

int CGame::CreateOverlay() {
  if (displays.displayType == kDisplayFirstPerson)
    return displays.firstPerson && displays.firstPerson->CreateOL() ? 1 : 0;
  CMDisplay* d = ActiveMap();
  return d && d->CreateOL() ? 1 : 0;
}

CBArray* CGame::DetachActiveOverlay() {
  if (displays.displayType == kDisplayFirstPerson) {
    CVMDisplay* fp = displays.firstPerson;
    if (!fp) return nullptr;
    // The pointer is fetched before DetachOL, since the display lets go of the layer there.
    // AttachActiveOverlay can take it back later.
    CBArray* layer = fp->GetOL();
    fp->DetachOL();
    return layer;
  }
  CMDisplay* d = ActiveMap();
  if (!d) return nullptr;
  CBArray* layer = d->GetOL();
  d->DetachOL();
  return layer;
}

int CGame::AttachActiveOverlay(CBArray* layer) {
  if (displays.displayType == kDisplayFirstPerson)
    return displays.firstPerson ? displays.firstPerson->AttachOL(layer) : 0;
  CMDisplay* d = ActiveMap();
  return d ? d->AttachOL(layer) : 0;
}

int CGame::SetDark(int flag) {
  displays.dark = flag ? 1 : 0;
  if (displays.displayType == kDisplayFirstPerson)
    return displays.firstPerson ? displays.firstPerson->SetBlank(displays.dark) : 0;
  CMDisplay* d = ActiveMap();
  return d ? d->SetBlank(displays.dark) : 0;
}

// Callers pass a tile for both display types, and only the one for the current type is used.
int CGame::SetOverlayTile(int x, int y, std::uint16_t ohTile, std::uint16_t fpTile) {
  if (displays.displayType == kDisplayFirstPerson)
    return displays.firstPerson ? displays.firstPerson->SetOLTile(x, y, fpTile) : 0;
  CMDisplay* d = ActiveMap();
  return d ? d->SetOLTile(x, y, ohTile) : 0;
}

int CGame::DisplayMoveTile(int x1, int y1, int x2, int y2) {
  if (displays.displayType == kDisplayFirstPerson)
    return displays.firstPerson ? displays.firstPerson->MoveOLTile(x1, y1, x2, y2) : 0;
  CMDisplay* d = ActiveMap();
  return d ? d->MoveOLTile(x1, y1, x2, y2) : 0;
}

int CGame::PlaySound(std::uint16_t id, int mode) {
  // Sound switched off counts as success, so callers need not test for it.
  if (!sound.soundOn) return 1;
  return PlaySoundByID(scenario.soundSet.get(), id, mode);
}

int CGame::SetStepSound() {
  sound.stepSound = displays.displayType == kDisplayFirstPerson ? 0 : 2;
  return 2;
}
