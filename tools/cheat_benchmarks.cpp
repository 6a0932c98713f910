// The cheat menu's benchmarks: many cheat moves or real moves, a sound played again and again,
// tile look-ups, and the random number generator's spread.
#include <cstdint>
#include <vector>

#include "display/tile_set.h"
#include "framework/console.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "game/game.h"
#include "tools/cheat_actions.h"
#include "tools/cheat_input.h"

namespace {

// Values a spread counts at most: the generator draws 15 bits.
constexpr std::int64_t kMaxSpread = 32768;

// The clock is read inside this call, so the time shown is the moment of printing. A start time
// must therefore be formatted into its own buffer before the work begins.
void PrintTime(const char* label) {
  char text[64];
  AFormatTime(text, sizeof text);
  PrintMessage("%s: %s", label, text);
}

}  // namespace

// Gives 1 when a benchmark has run, a question was cancelled or the choice is unknown, and 0 only
// when a sound or tile number does not fit 16 bits.
int CGame::CheatBenchmarks() {
  PrintMessage("*** Benchmarks ***");
  PrintMessage("1) Multi-freemove (East)");
  PrintMessage("2) Multi-move");
  PrintMessage("3) Sound");
  PrintMessage("4) Tileset access");
  std::int32_t choice = 0, n = 0;
  if (!CheatAskNumber("Choice: ", &choice)) return 1;
  switch (choice) {
    case 1:
    case 2: {
      if (!CheatAskNumber("Moves? ", &n)) return 1;
      char start[64];
      AFormatTime(start, sizeof start);
      // A count of 0 or less makes no move and still prints both times. The quit check lets a long
      // run end early when the program is closing.
      for (std::int32_t i = 0; i < n && !AIsQuitting(); ++i) {
        // Choice 2 steps east on even turns and west on odd ones, so 3 moves go east, west, east
        // and the party stays near its square.
        if (choice == 1)
          CheatMove(1, 0, "EAST");
        else if (i % 2 == 0)
          Move(1, 0, "EAST");
        else
          Move(-1, 0, "WEST");
      }
      PrintMessage("Start time: %s", start);
      PrintTime("End time");
      return 1;
    }
    case 3: {
      std::int32_t id = 0;
      if (!CheatAskNumber("Sound? ", &id)) return 1;
      // Checked before the cast below, which would otherwise wrap 65537 to sound 1.
      if (!CheatValueFits(id, 0, UINT16_MAX)) return 0;
      if (!CheatAskNumber("Repeat? ", &n)) return 1;
      char start[64];
      AFormatTime(start, sizeof start);
      for (std::int32_t i = 0; i < n; ++i) PlaySound(static_cast<std::uint16_t>(id), 1);
      PrintMessage("Start time: %s", start);
      PrintTime("End time");
      return 1;
    }
    case 4: {
      std::int32_t tile1 = 0, tile2 = 0;
      if (!CheatAskNumber("Iterations? ", &n)) return 1;
      CheatAskNumber("Tile 1? ", &tile1);
      CheatAskNumber("Tile 2? ", &tile2);
      // Tile 0 is turned away here with a message and result 1; a negative number or one past
      // 65535 gets as far as the range check and gives 0.
      if (tile1 == 0 || tile2 == 0) {
        PrintMessage("Invalid tile");
        return 1;
      }
      if (!CheatValueFits(tile1, 1, UINT16_MAX) || !CheatValueFits(tile2, 1, UINT16_MAX)) return 0;
      char start[64];
      AFormatTime(start, sizeof start);
      int index = 0;
      // Tile 2 is looked up first, then the two alternate, so successive look-ups differ when the
      // tiles do. The index found is not used. Without a tile set the loop does nothing.
      for (std::int32_t i = 0; i < n && displays.ohTileSet; ++i)
        displays.ohTileSet->FindIndex(static_cast<std::uint16_t>(i % 2 == 0 ? tile2 : tile1), &index);
      PrintMessage("Start time: %s", start);
      PrintTime("End time");
      return 1;
    }
    default:
      return 1;
  }
}

int UtilityBenchmark() {
  PrintMessage("*** Utility Benchmarks ***");
  PrintMessage("1) Random number generator");
  std::int32_t choice = 0, n = 0, low = 0, high = 0;
  if (!CheatAskNumber("Choice: ", &choice) || choice != 1) return 1;
  CheatAskNumber("Iterations? ", &n);
  if (n <= 0) {
    PrintMessage("Out of range");
    return 1;
  }
  CheatAskNumber("Min roll? ", &low);
  if (low < 0) {
    PrintMessage("Out of range");
    return 1;
  }
  CheatAskNumber("Max roll? ", &high);
  if (high <= low) {
    PrintMessage("Max must be greater than min");
    return 1;
  }
  // Both ends count, so 1 to 6 gives 6. The sum is widened first because 0 to 2147483647 gives
  // 2147483648, past 32 bits.
  const std::int64_t spread = static_cast<std::int64_t>(high) - low + 1;
  if (spread > kMaxSpread) {
    PrintMessage("Out of range");
    return 1;
  }
  // 64-bit counts: a value drawn more than 65535 times still counts right.
  std::vector<std::int64_t> counts(static_cast<std::size_t>(spread));
  do {
    counts.assign(counts.size(), 0);
    for (std::int32_t i = 0; i < n; ++i) {
      const int r = RandomInt(low, high);
      // This also guards the count below: r - low would index outside the vector.
      if (r < low || r > high) {
        PrintMessage("A result was out of range: %d", r);
        return 1;
      }
      ++counts[static_cast<std::size_t>(r - low)];
    }
    PrintMessage("Results:");
    // There are at least two counts here, since high is above low.
    std::int64_t lowest = counts[0], highest = counts[0];
    for (std::size_t i = 0; i < counts.size(); ++i) {
      PrintPrompt("%d: %lld  ", low + static_cast<int>(i), static_cast<long long>(counts[i]));
      if (counts[i] < lowest) lowest = counts[i];
      if (counts[i] > highest) highest = counts[i];
    }
    PrintNewLine();
    PrintMessage("Lowest: %lld, Highest: %lld", static_cast<long long>(lowest), static_cast<long long>(highest));
    // Another round keeps the same iterations and bounds and starts from cleared counts.
    PrintPrompt("Again? ");
  } while (AskYesNo() && !AIsQuitting());
  return 1;
}
