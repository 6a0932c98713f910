// The game object's routines that this build does not have yet.
#include "game/game.h"

#include "framework/not_built_yet.h"

int CGame::Init(CGameUIControl*, CMDisplay*, std::uint16_t) {
  return NotBuiltYet("CGame::Init");
}

int CGame::Start() {
  return NotBuiltYet("CGame::Start");
}

int CGame::SetTextDisplays(CTextDisplay*, CTextDisplay*, CTextDisplay*) {
  return NotBuiltYet("CGame::SetTextDisplays");
}

int CGame::SetFPDisplay(CVMDisplay*) {
  return NotBuiltYet("CGame::SetFPDisplay");
}

int CGame::SetVMDisplay(CMDisplay*, CTileSet*) {
  return NotBuiltYet("CGame::SetVMDisplay");
}

int CGame::SetVMAltGeometry(CBArraySet*, int, int, int, int) {
  return NotBuiltYet("CGame::SetVMAltGeometry");
}

int CGame::SetImageDisplay(CImageDisplay*) {
  return NotBuiltYet("CGame::SetImageDisplay");
}

int CGame::NewGameDChar() {
  return NotBuiltYet("CGame::NewGameDChar");
}

int CGame::NewGameCreate() {
  return NotBuiltYet("CGame::NewGameCreate");
}

int CGame::CheckSaveVersion(const char*) {
  return NotBuiltYet("CGame::CheckSaveVersion");
}

int CGame::LoadCurrentGame() {
  return NotBuiltYet("CGame::LoadCurrentGame");
}

int CGame::LoadGame(const char*) {
  return NotBuiltYet("CGame::LoadGame");
}

int CGame::ConvertAndLoadOldSave(const char*) {
  return NotBuiltYet("CGame::ConvertAndLoadOldSave");
}

int CGame::RestartFromSave(const char*) {
  return NotBuiltYet("CGame::RestartFromSave");
}

int CGame::ReloadCurrentGame() {
  return NotBuiltYet("CGame::ReloadCurrentGame");
}

int CGame::PromptLoadNamedGame() {
  return NotBuiltYet("CGame::PromptLoadNamedGame");
}

int CGame::SaveNamedGame() {
  return NotBuiltYet("CGame::SaveNamedGame");
}

int CGame::AskSaveOnQuit() {
  return NotBuiltYet("CGame::AskSaveOnQuit");
}

int CGame::SetSaveAllowed(int) {
  return NotBuiltYet("CGame::SetSaveAllowed");
}

int CGame::SetLoadName(const char*) {
  return NotBuiltYet("CGame::SetLoadName");
}

int CGame::SetSaveName(const char*) {
  return NotBuiltYet("CGame::SetSaveName");
}

const char* CGame::GetSaveName() {
  NotBuiltYet("CGame::GetSaveName");
  return nullptr;
}

int CGame::EndCommand() {
  NothingThereYet("CGame::EndCommand");
  return 1;
}

int CGame::TextPause() {
  NothingThereYet("CGame::TextPause");
  return 1;
}

int CGame::BlankDisplay() {
  return NotBuiltYet("CGame::BlankDisplay");
}

int CGame::SetDisplayOn(int) {
  return NotBuiltYet("CGame::SetDisplayOn");
}

int CGame::ApplyAnimation(int) {
  return NotBuiltYet("CGame::ApplyAnimation");
}

int CGame::Help(CTextDisplay*) {
  return NotBuiltYet("CGame::Help");
}

int CGame::SaveHelpToFile() {
  return NotBuiltYet("CGame::SaveHelpToFile");
}

int CGame::ToggleSound() {
  return NotBuiltYet("CGame::ToggleSound");
}

int CGame::ToggleTextPause() {
  return NotBuiltYet("CGame::ToggleTextPause");
}

int CGame::ToggleRedrawDebug() {
  return NotBuiltYet("CGame::ToggleRedrawDebug");
}

int CGame::InventoryOptions() {
  return NotBuiltYet("CGame::InventoryOptions");
}

int CGame::ReorderKnownSpellList() {
  return NotBuiltYet("CGame::ReorderKnownSpellList");
}

int CGame::DoBugFixOption(int) {
  return NotBuiltYet("CGame::DoBugFixOption");
}

int CGame::CheatsEnabled() {
  return NotBuiltYet("CGame::CheatsEnabled");
}
