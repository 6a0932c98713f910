// Reads arbitrary bytes as a saved party: the input, cut at each line "=====", is party.dat
// and then the member files pc.dat, pc2.dat, pc3.dat ... of the current save. Whatever they
// hold, loading the party must not crash, overrun or leak, and a loaded party saves again.
#include <cstdint>
#include <string>

#include "commands/party_list.h"
#include "fuzz/fuzz_console.h"
#include "game/game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  FreshSaveDir("save/Default1");
  const std::vector<std::string> parts = FuzzInputParts(data, size, 9);
  for (std::size_t part = 0; part < parts.size(); ++part) {
    const std::string name = part == 0   ? "party.dat"
                             : part == 1 ? "pc.dat"
                                         : "pc" + std::to_string(part) + ".dat";
    if (!WriteFuzzText("save/Default1/" + name, parts[part])) return 0;
  }
  CGame game;
  CPartyList* party = game.LoadParty();
  if (!party) return 0;
  game.turn.party.reset(party);
  if (!game.SaveParty(party)) __builtin_trap();
  return 0;
}
