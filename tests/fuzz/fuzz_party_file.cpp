// Reads arbitrary bytes as a saved party: the input, cut at each line "=====", is party.dat
// and then the member files pc.dat, pc2.dat, pc3.dat ... of the current save. Whatever they
// hold, loading the party must not crash, overrun or leak, and a loaded party saves again.
#include <cstdint>
#include <filesystem>
#include <string>

#include "commands/party_list.h"
#include "fuzz/fuzz_console.h"
#include "game/game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  std::error_code error;
  std::filesystem::remove_all("save", error);
  std::filesystem::create_directories("save/Default1", error);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string separator = "\n=====\n";
  std::size_t start = 0;
  for (int part = 0; start <= input.size() && part < 9; ++part) {
    std::size_t end = input.find(separator, start);
    if (end == std::string::npos) end = input.size();
    const std::string name = part == 0   ? "party.dat"
                             : part == 1 ? "pc.dat"
                                         : "pc" + std::to_string(part) + ".dat";
    const std::string text = input.substr(start, end - start);
    if (!WriteFuzzInput("save/Default1/" + name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
      return 0;
    start = end + separator.size();
  }
  CGame game;
  CPartyList* party = game.LoadParty();
  if (!party) return 0;
  game.turn.party = party;
  if (!game.SaveParty(party)) __builtin_trap();
  return 0;
}
