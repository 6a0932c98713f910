// The demo's road as a player meets it, seeded: the default warrior with Ilsa the Mage at her
// side fights the first howl's wolf and then three encounters drawn from the overworld's table,
// each on the zoom map it opens, without a rest between them. The party fights by a fixed
// sensible rule: a mage mends whoever is badly hurt and sparks a foe in reach, anyone beside a
// foe strikes it, the warrior closes in, the mage waits. Nearly every seed must see the party
// through; a road that kills a fair party is a fault of the demo's tables. The Deep Cellar's
// rats, fought in first person on its second level, are held to the same rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/map.h"
#include "data/pc.h"
#include "framework/random.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr std::uint16_t kRat = 1;
constexpr std::uint16_t kWolf = 6;
constexpr std::uint16_t kBandit = 7;
constexpr std::uint16_t kYoungWolf = 10;
constexpr std::uint16_t kHowl = 6;  // script 6: the first howl's wolf
constexpr std::uint16_t kMageClass = 2;
constexpr std::uint16_t kLand = 5;
constexpr std::uint16_t kCellarLevel2 = 4;
constexpr int kSeeds = 24;
constexpr int kSlots = 4;  // the demo's PARTY
constexpr int kRoadEncounters = 3;
constexpr int kDecisionLimit = 400;  // keys of one fight before it counts as stuck

// Mend Wounds laid on the member of a slot.
std::string MendKeys(int slot) {
  std::string keys = "C1{RETURN}Y";
  keys += std::to_string(slot);
  return keys;
}

bool IsFoe(const CGCreature* c) {
  return c && c->state != 1 &&
         (c->defId == kRat || c->defId == kWolf || c->defId == kBandit || c->defId == kYoungWolf);
}

class DemoRoadBalanceTest : public WalkerGameTest {
 protected:
  void TearDown() override {
    ResetRandom();
    WalkerGameTest::TearDown();
  }
  // Keys of one decision, and Home after them: a key no command takes, which answers the key
  // waits of a death. The end menu of a lost play stays shut: the game tells its control of
  // it, and that is the test's own (the next play starts a new game).
  // Escape last: it cancels a prompt the decision left open (a spark whose target the cursor
  // did not reach).
  // The mode the game sets in its control (the first-person view's, in the cellar) picks the
  // key handler.
  void Act(const std::string& keys) {
    ui->control->mode = game->displays.control->mode;
    Play(keys + "{HOME}{HOME}{HOME}{ESCAPE}");
  }
  CGPC* Active() const { return game->turn.currentPC; }
  // The party by slot, or the warrior alone before anyone joined (slot 1).
  CGPC* Member(int slot) const {
    if (!game->turn.party) return slot == 1 ? game->turn.currentPC : nullptr;
    return slot <= game->turn.party->GetCount() ? GetPartyMember(game->turn.party.get(), slot) : nullptr;
  }
  bool Alive(const CGPC* m) const { return m && m->creature && m->creature->state != 1 && m->creature->hp > 0; }
  // The living member worst hurt, when below half its hit points.
  int WorstHurtSlot() const {
    int worst = 0, lowest = 100;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const CGPC* m = Member(slot);
      if (!Alive(m)) continue;
      const int percent = m->creature->hp * 100 / m->creature->def->hp;
      if (percent < 50 && percent < lowest) {
        lowest = percent;
        worst = slot;
      }
    }
    return worst;
  }
  // The nearest foe; one that flees counts only when none stands its ground.
  CGCreature* NearestFoe(int* distance) const {
    CGCreature* best = nullptr;
    *distance = 1 << 20;
    bool bestFlees = true;
    CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos) {
      CGCreature* c = list->At(pos);
      if (!IsFoe(c)) continue;
      const int d = std::abs(c->x - game->world.partyX) + std::abs(c->y - game->world.partyY);
      const bool flees = c->aiMode == kAIRetreat;
      if ((bestFlees && !flees) || (flees == bestFlees && d < *distance)) {
        bestFlees = flees;
        *distance = d;
        best = c;
      }
    }
    return best;
  }
  // A foe on a side of the party's cell: it is struck first, fleeing or not.
  CGCreature* Beside() const {
    CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos)
      if (CGCreature* c = list->At(pos); IsFoe(c) && !KeyTowards(c).empty()) return c;
    return nullptr;
  }
  // The target cursor's keys from the party to a creature.
  std::string CursorTo(const CGCreature* c) const {
    std::string keys;
    for (int dx = c->x - game->world.partyX; dx != 0; dx += dx < 0 ? 1 : -1) keys += dx < 0 ? "{LEFT}" : "{RIGHT}";
    for (int dy = c->y - game->world.partyY; dy != 0; dy += dy < 0 ? 1 : -1) keys += dy < 0 ? "{UP}" : "{DOWN}";
    return keys;
  }
  // One decision of the acting member.
  std::string Decide() const {
    const CGPC* me = Active();
    const bool mage = me->classId == kMageClass;
    int distance = 0;
    const CGCreature* foe = NearestFoe(&distance);
    if (mage && me->sp >= 3)
      if (const int hurt = WorstHurtSlot()) return MendKeys(hurt);
    if (const CGCreature* beside = Beside()) return std::string("A").append(KeyTowards(beside));
    if (mage && foe && me->sp >= 2 && distance <= 4 && !sparkFailed) return std::string("C2{RETURN}").append(CursorTo(foe)).append("{RETURN}");
    if (!mage && foe) return StepTowards(foe);
    return "=";
  }
  // Brings a creature of def beside the party and waits for its blow to open the fight, then
  // fights it out. False when the party died or the fight did not end.
  bool FightEncounter(std::uint16_t def, bool howl) {
    if (howl) {
      EXPECT_EQ(game->RunScriptByID(kHowl, kScriptTypeRenc), 1) << AllText();
    } else {
      // East of the party, else west: the road runs east and west.
      WriteTextFile("DATA1/script-bring.dat",
                    "SCRIPT: 6\n10 Pos PC -XOS 1 -NB -EMPTY -SETTARGET\n20 CheckState INC 40\n30 GOTO 60\n"
                    "40 Pos PC -XOS -1 -NB -EMPTY -SETTARGET\n50 CheckState INC 0\n60 MakeMapObj C " +
                        std::to_string(def) + " T T -ENEMY\nEND\n");
      EXPECT_EQ(game->RunScriptByName("script-bring.dat", 0), 1) << AllText();
    }
    for (int turns = 0; !game->turn.inZoomMap && game->turn.running && turns < 30; ++turns) {
      int distance = 0;
      const CGCreature* foe = NearestFoe(&distance);
      Act(foe && distance > 1 && turns > 3 ? StepTowards(foe) : "=");
    }
    if (!game->turn.inZoomMap) return false;
    sparkFailed = false;
    for (int step = 0; game->turn.inZoomMap && game->turn.running && step < kDecisionLimit; ++step) {
      const std::string keys = Decide();
      const CGPC* me = Active();
      const int sp = me->sp;
      Act(keys);
      // A spark that spent nothing was cancelled: the mage does not try it again this fight.
      if (keys.rfind("C2", 0) == 0 && me->sp == sp) sparkFailed = true;
    }
    return game->turn.running && !game->turn.inZoomMap && AllAlive();
  }
  bool AllAlive() const {
    for (int slot = 1; slot <= kSlots; ++slot)
      if (const CGPC* m = Member(slot); m && !Alive(m)) return false;
    return true;
  }
  // The cellar's fight is seen in first person: each member strikes the cell ahead of it.
  // The way to a foe in first person: "A" when it is ahead and beside the member, an advance
  // when it is further along the facing, else the turn towards it (the longer way first).
  std::string Towards(const CGCreature* c) const {
    const int dx = c->x - game->world.partyX, dy = c->y - game->world.partyY;
    const int ahead = std::abs(dx) >= std::abs(dy) ? (dx > 0 ? 1 : 3) : (dy > 0 ? 2 : 0);
    const int turn = (ahead - game->world.facing + 4) % 4;
    if (turn == 0) return std::abs(dx) + std::abs(dy) == 1 ? "A" : "{UP}";
    return turn == 3 ? "{LEFT}" : "{RIGHT}";
  }
  // One decision in first person: a mage mends whoever is badly hurt and otherwise waits; the
  // warrior strikes the foe ahead, turns to one beside her, or waits for them to come.
  std::string DecideInFirstPerson() const {
    const CGPC* me = Active();
    if (me->classId == kMageClass) {
      if (const int hurt = me->sp >= 3 ? WorstHurtSlot() : 0) return MendKeys(hurt);
      return "=";
    }
    int distance = 0;
    const CGCreature* beside = Beside();
    const CGCreature* foe = beside ? beside : NearestFoe(&distance);
    return foe ? Towards(foe) : "=";
  }
  // Down the cellar's steps onto its second level, on to its rat until it attacks, and the
  // fight fought out in the room built around the party. False when a member died or the
  // fight did not end.
  bool FightInTheCellar() {
    if (game->GotoMap(kCellarLevel2) != 1) return false;
    for (int steps = 0; !game->turn.inZoomMap && game->turn.running && steps < 8; ++steps) Act("{UP}");
    if (!game->turn.inZoomMap) return false;
    for (int step = 0; game->turn.inZoomMap && game->turn.running && step < kDecisionLimit; ++step)
      Act(DecideInFirstPerson());
    return game->turn.running && !game->turn.inZoomMap && AllAlive() && MapId() == kCellarLevel2;
  }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  bool sparkFailed = false;
  // Each seed plays a new game of the default warrior through `play`, which answers whether the
  // party came through; the seeds lost are listed in `lost`. The game's end of play goes to a
  // control of the play's own, so the next play starts a new game.
  template <typename Play>
  int PlaysWon(std::string* lost, Play play) {
    int won = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(seed);
      ui->FreeGame();
      SeedRandomWith(static_cast<unsigned>(seed) * 7919u);
      if (!StartWithDefaultCharacter()) {
        ADD_FAILURE() << AllText();
        return won;
      }
      CGameUIControl ended = *ui->control;
      game->displays.control = &ended;
      if (play())
        ++won;
      else
        lost->append(" ").append(std::to_string(seed));
      game->displays.control = ui->control.get();
    }
    return won;
  }
  bool JoinIlsa() {
    WriteTextFile("DATA1/script-join.dat", "SCRIPT: 1\n10 Party -ADDPC ilsa.dat 5\nEND\n");
    const int joined = game->RunScriptByName("script-join.dat", 0);
    EXPECT_EQ(joined, 1) << AllText();
    return joined == 1;
  }
  // Between fights the mage mends whoever is badly hurt while her spell points last.
  void MendAfterTheFight() {
    for (int casts = 0; casts < 3; ++casts) {
      const int hurt = WorstHurtSlot();
      const CGPC* ilsa = Member(2);
      if (!hurt || !Alive(ilsa) || ilsa->sp < 3) return;
      Act("P2");
      Act(MendKeys(hurt));
      Act("P1");
    }
  }
};

TEST_F(DemoRoadBalanceTest, AFairPartySurvivesTheRoadInNearlyEveryPlay) {
  std::string lost;
  const int survived = PlaysWon(&lost, [this] {
    // The warrior meets the first howl's wolf alone; Ilsa joins from her own file, as in the
    // inn, before the road.
    bool alive = FightEncounter(kYoungWolf, true) && JoinIlsa();
    for (int i = 0; alive && i < kRoadEncounters; ++i) {
      MendAfterTheFight();
      const std::uint16_t def = game->GetRandomEncCreatureByID(1, kLand);
      EXPECT_TRUE(def == kWolf || def == kBandit) << def;
      alive = FightEncounter(def, false);
    }
    return alive;
  });
  // Nearly every play: at most one in twelve may be lost.
  EXPECT_GE(survived * 12, kSeeds * 11) << survived << " of " << kSeeds << " plays survived; lost:" << lost;
}

TEST_F(DemoRoadBalanceTest, AFairPartyWinsTheCellarsFirstPersonFightInNearlyEveryPlay) {
  std::string lost;
  const int won = PlaysWon(&lost, [this] { return JoinIlsa() && FightInTheCellar(); });
  EXPECT_GE(won * 12, kSeeds * 11) << won << " of " << kSeeds << " plays won; lost:" << lost;
}

}  // namespace
