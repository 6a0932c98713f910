/*
 * Puts a saved party in place of the single walker: the game is started first, the save files are
 * copied in, and the party is then loaded from them. The member helpers need that party, so they
 * come after a successful StartParty.
 */
#include "support/party_game_fixture.h"

#include <filesystem>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "game/game.h"

CGame* PartyGameTest::StartParty(const std::string& map1) {
  if (!StartWalker(map1)) return nullptr;
  // The files must be in place before LoadParty, and overwriting replaces those the save directory
  // may already hold.
  std::filesystem::create_directories("save/Default1");
  for (const char* name : {"party.dat", "pc.dat", "pc2.dat", "pc3.dat", "pc4.dat"})
    std::filesystem::copy_file(FixturePath(std::string("party/") + name), std::string("save/Default1/") + name,
                               std::filesystem::copy_options::overwrite_existing);
  pc = nullptr;  // the walker goes when the party's first member is loaded
  game->turn.party.reset(game->LoadParty());
  if (!game->turn.party.get()) return nullptr;
  pc = Member(1);
  return game;
}

CGPC* PartyGameTest::Member(int slot) const { return GetPartyMember(game->turn.party.get(), slot); }

void PartyGameTest::CureBryn() { Member(3)->creature->poisonEffect = 0; }

void PartyGameTest::MakeTacticalMap(int mapMode) {
  game->turn.closestEnemyTargeting = 1;
  // Map data already present is kept, and just the two fields below change.
  if (!game->world.mapData) game->world.mapData = std::make_unique<CGMapData>();
  game->world.mapData->saveAllowed = 1;
  game->world.mapData->hostile = static_cast<std::uint8_t>(mapMode);
}
