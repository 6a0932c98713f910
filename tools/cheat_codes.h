// The cheat menu's codes as data: each row a key, the word echoed when it is typed, and either
// the rows of the next key or the action the code runs. The actions live in tools/ by family
// (tools/cheat_actions.h).
#pragma once
#include <cstddef>
#include <cstdint>

class CGame;

// What an action asks of the menu's ending.
struct CCheatRun {
  std::uint8_t redraw = 0;  // a full redraw before the prompt
};

// 1 done (or cancelled), 0 failed ("ERROR: Command failed"), 2 answered no.
using CheatAction = int (*)(CGame& game, CCheatRun& run);

struct CCheatCode;

// The rows of one key. other: the echo of a key none of them takes, which then ends the code
// without an action; nullptr makes such a key "- INVALID SELECTION".
struct CCheatCodes {
  const CCheatCode* rows = nullptr;
  std::size_t count = 0;
  const char* other = nullptr;
};

// Bits of CCheatCode::flags.
constexpr std::uint8_t kCheatLeavesQuietly = 1;  // on success only the text pause follows

struct CCheatCode {
  int key;           // virtual-key code
  const char* echo;  // nullptr: nothing
  CCheatCodes next;  // empty at the code's last key
  CheatAction action;
  std::uint8_t flags;
};

template <std::size_t N>
constexpr CCheatCodes CheatCodes(const CCheatCode (&rows)[N], const char* other = nullptr) {
  return CCheatCodes{rows, N, other};
}

// The rows of the first key.
const CCheatCodes& CheatCodeTable();
// The lines of the F1 help list, in order; *count gets their number.
const char* const* CheatHelpLines(std::size_t* count);
// The row of key among codes, or nullptr.
const CCheatCode* FindCheatCode(const CCheatCodes& codes, int key);
