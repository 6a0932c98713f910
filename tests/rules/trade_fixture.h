// Fixture of the talk and store tests: the demo game on an overworld that holds Tobin, the
// gate guard, Hale, the sage and a rat around the start (20,30), and Hale's boat.
#pragma once
#include <cstdint>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/demo_game_fixture.h"

class TradeTest : public DemoGameTest {
 protected:
  enum : int { kTobin = 1, kGuard, kHale, kSage, kRat };
  enum : int { kGoldItem = 1, kRationsItem = 2, kSwordItem = 3, kTorchItem = 6, kKeyItem = 7 };

  void SetUp() override {
    DemoGameTest::SetUp();
    WriteTextFile("DATA1/map1.dat", DemoMapFile("CLIST: 8\n"
                                                "C: 1 4 21 30; 0 1 MERCHANT\n"
                                                "C: 2 3 19 30; 0 3 STATIC\n"
                                                "C: 3 8 14 31; 0 4 STATIC\n"
                                                "C: 4 5 20 31; 0 2 STATIC\n"
                                                "C: 5 1 24 34; 0 0 HOSTILE\n"
                                                "END\n"
                                                "VLIST: 4\n"
                                                "V: 1 1 12 30 10\n"
                                                "END\n"));
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
    pc = game->turn.currentPC;
    ASSERT_NE(pc, nullptr);
    game->world.firstTurn = 0;  // as after the first turn on the map
    display->Clear();
  }
  CGCreature* Creature(int id) const { return game->world.creatures->At(id); }
  CGItem* Held(int id) const { return pc->inventory->GetCreateItem(id); }
  std::int32_t Gold() const { return pc->inventory->GetInvQuantity(kGoldItem); }
  // INT, CHA and PCATTRIBMOD that give the price factor 1.0.
  void PlainPrices() {
    pc->attributes[3] = pc->attributes[5] = 0;
    game->settings.pcAttribMod = 0;
  }
  CGPC* pc = nullptr;
};
