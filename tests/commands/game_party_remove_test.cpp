// The removal of a member from the saved party of the fixtures: every refusal, the member
// left waiting on the map as a creature that owns its record and is saved to its
// "pcid%d.dat", and a failure at each step leaving the party and the map as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/party_list.h"
#include "commands/party_menu.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "platform/faults.h"
#include "support/party_game_fixture.h"

namespace {

// Plays the party menu's removal option with scripted keys and checks the printed text, the
// party's slots and the map square where the removed member should stand. SetUp starts the saved
// party and puts it on (10, 10); Remove types the keys and returns what follows the options menu;
// CreaturesOnTheMap and Waiting then read the map. Bryn in slot 3 is refused as dying until
// CureBryn is called, so the tests that really remove her call it first.
const std::string kList = "1: Wren\n2: Ash\n3: Bryn\n4: Cole\n";
// Remove compares this text with the start of the raw output before Flat, so its line breaks must
// match the menu exactly.
const std::string kOptions =
    "PARTY -- OPTIONS\nO: Reorder party\nR: Remove character from party\nD: Disband party\nC: Create party\n"
    "X: Delete character from party\nWhich? R\n";  // the option's echo
// Shared ending of the refusals over a main character, a dead or dying one and a missing type ID;
// the other refusals do not offer deletion.
const std::string kDeleteInstead = "You may delete it from the party (although it will be lost if you do so)\n";

class GamePartyRemoveTest : public PartyGameTest {
 protected:
  // The party's square is set last, over the one the start gave, because Waiting looks at (10,
  // 10).
  void SetUp() override {
    PartyGameTest::SetUp();
    WriteTestMapSet("");
    ASSERT_NE(StartParty(DemoMapFile("")), nullptr) << AllText();
    MakeTacticalMap(0);
    game->world.partyX = game->world.partyY = 10;
  }
  // What the option shows after the options menu, long lines read whole (Flat).
  std::string Remove(const std::string& keys) {
    // Without this the text of an earlier call would stand before the menu and the prefix test
    // below would fail.
    display->Clear();
    Play("POR" + keys);
    const std::string text = AllText();
    // When the option refuses before or instead of the menu, the whole text is kept behind "(no
    // menu) ", so a failed comparison shows what was printed.
    return Flat(text.compare(0, kOptions.size(), kOptions) == 0 ? text.substr(kOptions.size()) : "(no menu) " + text);
  }
  // Slots start at 1 and may be null, so GetCount is an upper bound and not the number of
  // creatures.
  int CreaturesOnTheMap() const {
    int count = 0;
    for (int pos = 1; pos <= game->world.creatures->GetCount(); ++pos)
      if (game->world.creatures->At(pos)) ++count;
    return count;
  }
  // Looks at the top entry of the party's square and gives null when the square holds none.
  CGCreature* Waiting() const {
    const CQMapEntry* top = game->world.qmap->GetHead(10, 10, 0);
    return top ? game->GetQMapCreature(top) : nullptr;
  }
};

TEST_F(GamePartyRemoveTest, RefusalsWhereAndWhom) {
  // Bryn has 6 hit points both before and after CureBryn, so the same check serves all the
  // refusals below: she keeps them, stays in her slot, and no creature is left on the map.
  const auto refused = [&](const std::string& keys, const std::string& text) {
    EXPECT_EQ(Remove(keys), Flat(text)) << keys;
    EXPECT_EQ(Member(3)->creature->hp, 6);
    EXPECT_NE(Member(3), nullptr);
    EXPECT_EQ(CreaturesOnTheMap(), 0);
  };
  // The lambda reads member 3, so the case without a party calls Remove directly and puts the
  // party back afterwards.
  auto party = std::move(game->turn.party);
  EXPECT_EQ(Remove(""), "No party CMD:");
  game->turn.party = std::move(party);
  // One condition is broken at a time and then restored, so that each message can come from that
  // condition alone.
  game->turn.splitTurn = 1;
  refused("", "Not when party is split\nCMD:");
  game->turn.splitTurn = 0;
  game->world.mapData->saveAllowed = 0;
  refused("", "Not here (this map is not saved)\nCMD:");
  game->world.mapData->saveAllowed = 1;
  game->turn.closestEnemyTargeting = 0;
  refused("", "Not here\nCMD:");
  game->turn.closestEnemyTargeting = 1;
  // The rat would upset the lambda's count of zero creatures, so this case also calls Remove
  // itself and takes the rat away before going on.
  CGCreature* rat = game->CreateApplyCreature(1, 10, 15, 0);
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(Remove(""), "Not when danger nearby CMD:");
  game->RemoveCreature(rat);

  refused("{RETURN}", kList + "Which?\nCMD:");
  // 65539 is 65536 + 3: cut to 16 bits it would pick Bryn in slot 3, so the number must be checked
  // at its full width.
  refused("65539{RETURN}", kList + "Which? 65539\nCould not get character 65539\nCMD:");
  refused("4{RETURN}", kList + "Which? 4\nYou may not remove a main character\n" + kDeleteInstead + "CMD:");
  refused("2{RETURN}", kList +
                           "Which? 2\nThis character is dead or going to die without help and therefore cannot be "
                           "removed from the party\n" +
                           kDeleteInstead + "CMD:");
  refused("3{RETURN}", kList +
                           "Which? 3\nThis character is dead or going to die without help and therefore cannot be "
                           "removed from the party\n" +
                           kDeleteInstead + "CMD:");
  // From here the dying check no longer answers first, and the later refusals for slot 3 can be
  // reached.
  CureBryn();
  Member(3)->creature->defId = 0;
  refused("3{RETURN}", kList +
                           "Which? 3\nThis character cannot be removed from the party (missing creature type ID)\n" +
                           kDeleteInstead + "CMD:");
  Member(3)->creature->defId = 5;
  // The file name is made from pcId, so two characters with ID 3 would both be saved to pcid3.dat.
  Member(4)->pcId = 3;
  refused("3{RETURN}", kList +
                           "Which? 3\nAnother character carries the same ID (3); this character cannot be removed "
                           "from the party\nCMD:");
  Member(4)->pcId = 0;
  refused("3{RETURN}N", kList + "Which? 3\nAre you sure you wish to remove Bryn from the party? NO\nCMD:");
  // The active member is refused before the question is asked, so no answer key is typed.
  game->SetActiveChar(3);
  refused("3{RETURN}", kList + "Which? 3\nYou may not remove the active character\nCMD:");
}

TEST_F(GamePartyRemoveTest, TheMemberWaitsOnTheMapAndIsSavedToItsFile) {
  CureBryn();
  // Kept from before the removal, because the slot is empty afterwards; the creature must carry
  // this same record, not a copy.
  CGPC* bryn = Member(3);
  EXPECT_EQ(Remove("3{RETURN}Y"),
            Flat(kList + "Which? 3\nAre you sure you wish to remove Bryn from the party? YES\nDone\nCMD:"));
  EXPECT_EQ(Member(3), nullptr);
  CGCreature* waiting = Waiting();
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->defId, 5);
  // The mask leaves the other state bits out of the comparison.
  EXPECT_EQ(waiting->stateFlags & 0xE0, kCreatureOwnsDef | kCreatureSavesPC | kCreatureMet);
  ASSERT_NE(waiting->def, nullptr);
  // The creature's definition is given Bryn's record, which in the scenario's shared definition
  // would reach whatever else uses type 5.
  EXPECT_NE(waiting->def, ListItemAt<CGCreatureDef>(game->scenario.creatureDefs.get(), 5)) << "a private copy";
  // On the map she goes by the name of creature type 5; the name Bryn stays in her own record, as
  // the loaded file shows below.
  EXPECT_STREQ(waiting->def->name, "Old Sage");
  EXPECT_EQ(waiting->def->pc, bryn);
  EXPECT_EQ(waiting->def->defFlags & kDefCarriesPC, kDefCarriesPC);
  // SaveCreaturePCData acts on this flag: with it cleared at the end of the test, the call
  // succeeds without writing.
  EXPECT_EQ(game->turn.partyFileFlags, kPartyFileSaveCreaturePCs);

  const std::string path = "save/Default1/pcid3.dat";
  EXPECT_EQ(game->SaveCreaturePCData(), 1);
  ASSERT_TRUE(std::filesystem::exists(path));
  CGPC loaded;
  loaded.Init();
  ASSERT_EQ(LoadPC(&loaded, path.c_str(), 16), 1);
  EXPECT_STREQ(loaded.creature->def->name, "Bryn");
  EXPECT_EQ(loaded.pcId, 3);
  EXPECT_EQ(loaded.maxSp, 4);

  // Bryn waits here: Cole under the same ID could not leave the party beside her.
  Member(4)->pcId = 3;
  // The ID and type 5 together bring Cole past the main character refusal he met in the first
  // test.
  Member(4)->creature->defId = 5;
  // The list shows slot numbers, so with slot 3 empty Cole is still 4.
  EXPECT_EQ(Remove("4{RETURN}"), Flat("1: Wren\n2: Ash\n4: Cole\nWhich? 4\nAnother character carries the same ID (3); "
                                      "this character cannot be removed from the party\nCMD:"));

  // The file has to go first, since a directory cannot be made under a name already taken.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // a directory cannot be written over
  display->Clear();
  EXPECT_EQ(game->SaveCreaturePCData(), 0);
  EXPECT_NE(AllText().find("ERROR (SaveCreaturePCData): Save failed for save"), std::string::npos) << AllText();
  game->turn.partyFileFlags = 0;
  EXPECT_EQ(game->SaveCreaturePCData(), 1) << "nothing to save without the flag";
}

TEST_F(GamePartyRemoveTest, AFailureAtAnyStepLeavesThePartyAndTheMapAsTheyWere) {
  CureBryn();
  // The creature and place sites print the same message, so that text alone does not tell which
  // step failed.
  const struct {
    plat::FaultSite site;
    const char* text;
  } cases[] = {
      {plat::FaultSite::kPartyRemoveCreature, "ERROR: Could not add creature to map\n"},
      {plat::FaultSite::kPartyRemoveDefinition, "ERROR: Could not create def object\n"},
      {plat::FaultSite::kPartyRemoveCopy, "ERROR: Copy def failed\n"},
      {plat::FaultSite::kPartyRemovePlace, "ERROR: Could not add creature to map\n"},
      {plat::FaultSite::kPartyRemoveSlot, "Could not remove character from party\n"},
  };
  // Read once before the loop, so a mark left by one failure is also seen in the cases after it.
  const std::uint16_t overlay = OverlayAt(10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CGPC* bryn = Member(3);
    plat::ArmFault(c.site, 1);
    EXPECT_EQ(Remove("3{RETURN}Y"),
              Flat(kList + "Which? 3\nAre you sure you wish to remove Bryn from the party? YES\n" + c.text + "CMD:"));
    // The same pointer must be back in the slot; another record with equal values would not do.
    // The next case then starts from this state, so an incomplete undo also shows there.
    EXPECT_EQ(Member(3), bryn);
    EXPECT_EQ(CreaturesOnTheMap(), 0);
    EXPECT_EQ(Waiting(), nullptr);
    EXPECT_EQ(OverlayAt(10, 10), overlay);
    EXPECT_EQ(game->turn.partyFileFlags, 0);
  }
  // A creature type the scenario does not define fails for real at the first step.
  Member(3)->creature->defId = 99;
  // Searched for rather than compared whole, so other output may come before this message.
  const std::string text = Remove("3{RETURN}Y");
  EXPECT_NE(text.find("ERROR: Could not add creature to map CMD:"), std::string::npos) << text;
  EXPECT_NE(Member(3), nullptr);
  EXPECT_EQ(CreaturesOnTheMap(), 0);
}

}  // namespace
