#include "support/play_game_test.h"

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/shell.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "platform/headless.h"
#include "platform/messages.h"

void PlayGameTest::SetUp() {
  DemoGameTest::SetUp();
  ui->input.reset(input);  // borrowed, let go of before the object dies
  ASetMessageHandler(ui.get());
}

void PlayGameTest::TearDown() {
  ASetMessageHandler(nullptr);
  ui->FreeGame();
  (void)ui->input.release();
  DemoGameTest::TearDown();
}

CGame* PlayGameTest::StartWalker(const std::string& map1) {
  if (!map1.empty()) WriteTextFile("DATA1/map1.dat", map1);
  if (!ui->InitGame()) return nullptr;
  game = ui->GetGame();
  auto* pc = new CGPC;
  pc->Init();
  pc->baseTile = 100;
  pc->baseTerrain = 1000;
  pc->level = 1;
  pc->weightCapacity = 100000;
  pc->flags = new CBList;
  pc->flags->Init(64);
  CGCreatureDef* def = pc->creature->def;
  def->SetName("Wren");
  def->tile = 100;
  def->terrain = 1000;
  def->hp = 12;
  pc->creature->hp = 12;
  game->turn.currentPC = pc;
  game->turn.partyTile = 100;
  if (!ui->StartGame()) return nullptr;
  return game;
}

void PlayGameTest::Play(const std::string& keys) {
  ScriptKeys(keys);
  while (plat::ScriptStepsLeft() > 0 && !AIsQuitting()) APumpMessage();
  // A key with Ctrl is one step of several messages: serve those still queued, without
  // waiting (a wait with the script used up would close the window).
  plat::Message msg;
  while (!AIsQuitting() && plat::PeekMessage(&msg)) {
    if (msg.message == plat::kMsgQuit) {
      AQuit();
      break;
    }
    plat::TranslateMessage(msg);
    plat::DispatchMessage(msg);
  }
}

CGPC* PlayGameTest::Wren() const { return game ? game->turn.currentPC : nullptr; }
