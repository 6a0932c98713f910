// Fixture for tests of the party: the walker's game with the saved party of the fixtures
// loaded from the current save, four members in slots 1 to 4:
//   1 Wren, main, active, 12/12 HP, holds the game's flag list (flag 3 set);
//   2 Ash, PC ID 2, dead (0/8), creature type 5;
//   3 Bryn, PC ID 3, 6/6 HP and SP 3/4, poisoned, creature type 5;
//   4 Cole, main, 10/10 HP, level 2, carries gold 50, rations 5, a readied short sword and
//     three torches, one of them used down to 40 charges.
#pragma once
#include <string>

#include "support/walker_game_fixture.h"

class CGPC;

class PartyGameTest : public WalkerGameTest {
 protected:
  // Starts the walker (map1 as StartWalker takes it) and loads the party; nullptr on failure.
  CGame* StartParty(const std::string& map1 = "");
  CGPC* Member(int slot) const;
  // Bryn's poison goes: she is then the one member who may be removed.
  void CureBryn();
  // The map in closest-enemy targeting, its game data allowing saves, its mode as given.
  void MakeTacticalMap(int mapMode);
};
