/*
 * Sets up a demo game with one hand-built walker on small grass maps and drives it with scripted
 * keys. SetUp patches the data files first; StartWalker then initialises the game, fills in the
 * character and starts play, giving nullptr at the first step that fails. Play routes messages to
 * the application object until the scripted steps run out, and TearDown undoes that routing before
 * the base fixture goes. The key helpers work from the party's current cell, so their answer holds
 * for one step only.
 */
#include "support/walker_game_fixture.h"

#include <cstdlib>

#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/pc.h"
#include "framework/cell_array.h"
#include "framework/shell.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "platform/headless.h"
#include "platform/messages.h"

void WalkerGameTest::SetUp() {
  DemoGameTest::SetUp();
  // The walker's class takes the thicket; the tiles the tests need beside the demo's.
  WriteTextFile("DATA1/Terrain.dat", "LIST: 2\nTG: 1000 5 3 101\nTG: 1001 6 3\n");
  std::string tiles = ReadTextFile("DATA1/TILESET.dat");
  // A length of 0 makes replace insert, so both rows land ahead of tile 1's row. That row must
  // exist: otherwise find gives npos and replace throws std::out_of_range.
  tiles.replace(tiles.find("T: 1 1 ;"), 0, "T: 50 7 ; UNBLOCKED 101 0 \"Thicket\"\nT: 51 9 ; UNBLOCKED UNBLOCKED 0 \"Bridge\"\n");
  WriteTextFile("DATA1/TILESET.dat", tiles);
  WriteMapCells("walk", 20, 30, [](int, int) { return kGrass; });
}

void WalkerGameTest::TearDown() {
  // Needed only once PlayThroughTheGame has run. The handler comes off before the game is freed,
  // so no message is sent to it afterwards, and release() lets go of the borrowed input without
  // deleting it.
  if (playing_) {
    ASetMessageHandler(nullptr);
    ui->FreeGame();
    (void)ui->input.release();
  }
  DemoGameTest::TearDown();
}

CGame* WalkerGameTest::StartWalker(const std::string& map1) {
  if (!map1.empty()) WriteTextFile("DATA1/map1.dat", map1);
  if (!ui->InitGame()) return nullptr;
  game = ui->GetGame();
  pc = new CGPC;
  // Handed over before Init, so the game owns the character even when a later step returns
  // nullptr.
  game->turn.SetSoloPC(pc);
  if (!pc->Init()) return nullptr;
  // Bound to the scenario's items as a loaded character is, so treasure reaches it.
  if (!game->scenario.itemDefs || !pc->inventory->items.Init(game->scenario.itemDefs->GetCount()) ||
      !pc->inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get()))
    return nullptr;
  pc->baseTile = 22;
  pc->baseTerrain = 1000;
  pc->level = 1;
  pc->weightCapacity = 100000;
  pc->flags = new CBList;
  pc->flags->Init(64);
  // The flag has to be in place before StartGame, and the list must have its size before Set.
  if (firstHowlHeard) pc->flags->Set(kFirstHowlFlag, 1);
  CGCreatureDef* def = pc->creature->def;
  def->SetName("Wren");
  def->tile = 22;
  def->terrain = 1000;
  def->hp = 12;
  pc->creature->hp = 12;
  game->turn.partyTile = 22;
  if (!ui->StartGame()) return nullptr;
  return game;
}

CGPC* WalkerGameTest::JoinParty(const char* name, int hp, int maxHp) {
  CPartyList* party = game->turn.party.get();
  // The first join turns solo play into a party: release() moves Wren out of soloPC into slot 1,
  // so she never has two owners.
  if (!party) {
    game->turn.party.reset(party = new CPartyList);
    party->Init(4);
    party->SetAt(1, game->turn.soloPC.release());
  }
  // Stops at the first empty slot: with only Wren in slot 1, the new member gets slot 2, and pcId
  // is set to the same number.
  int slot = 1;
  while (slot <= party->GetCount() && party->At(slot)) ++slot;
  auto* member = new CGPC;
  member->Init();
  member->creature->def->SetName(name);
  member->creature->def->hp = static_cast<std::uint16_t>(maxHp);
  member->creature->hp = static_cast<std::int16_t>(hp);
  member->pcId = static_cast<std::uint16_t>(slot);
  party->SetAt(slot, member);
  return member;
}

void WalkerGameTest::PlayThroughTheGame() {
  // A second reset with the same pointer would delete the input and leave ui holding it.
  if (playing_) return;
  playing_ = true;
  ui->input.reset(input);  // borrowed, let go of before the object dies
  ASetMessageHandler(ui.get());
}

void WalkerGameTest::Play(const std::string& keys) {
  PlayThroughTheGame();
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

void WriteMapCells(const std::string& name, int width, int height,
                   const std::function<std::uint16_t(int, int)>& tile) {
  CBArray cells;
  // Cells are 2 bytes wide to match the std::uint16_t whose address SetCell is given.
  cells.Create(width, height, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint16_t id = tile(x, y);
      cells.SetCell(&id, x, y);
    }
  cells.Save(("DATA1/" + name + ".map").c_str());
}

void WriteTestMapSet(const std::string& map1Lines) {
  // The given lines follow map 1's row directly and so belong to it; the line break after them
  // means the last one need not end with its own.
  WriteTextFile("DATA1/MAPSET.dat", "M: 1 walk ; 5 5 2\n" + map1Lines +
                                        "\nM: 2 harrowmere ; 15 20 0\nB: ALL ; FILL 1 ; EXIT 1 0 1 2\n"
                                        "BMESSAGE: You leave Harrowmere.\n"
                                        "M: 3 walk ; 2 2 0\nB: ALL ; FILL 1\n"
                                        "M: 10 clearing ; 10 10 0\nB: ALL ; FILL 6 ; EXIT\n"
                                        "M: 11 field ; 10 10 0\nB: ALL ; FILL 1 ; EXIT\n");
}

std::string WalkerGameTest::KeyTowards(const CGCreature* c) const {
  const int dx = c->x - game->world.partyX, dy = c->y - game->world.partyY;
  // The two distances must add up to 1: a creature diagonally off (1 + 1 = 2) or on the party's
  // own cell (0) gives no key.
  if (std::abs(dx) + std::abs(dy) != 1) return "";
  return dx < 0 ? "{LEFT}" : dx > 0 ? "{RIGHT}" : dy < 0 ? "{UP}" : "{DOWN}";
}

std::string WalkerGameTest::StepTowards(const CGCreature* c) const {
  const int dx = c->x - game->world.partyX, dy = c->y - game->world.partyY;
  // A tie goes sideways: offsets (3, -3) give {RIGHT}, while (-1, 4) gives {DOWN}. On the party's
  // own cell the answer is {RIGHT}, so callers should have a distance to cover.
  if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? "{LEFT}" : "{RIGHT}";
  return dy < 0 ? "{UP}" : "{DOWN}";
}
