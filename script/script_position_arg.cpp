/*
 * Turns a script's position argument into x and y. The named words are tried first and use up one
 * argument; otherwise two numbers are read, so the index returned moves on by one or two.
 */
#include "script/script_position_arg.h"

#include <cstdint>

#include "game/game.h"
#include "script/script_arg_view.h"

namespace {

enum PositionWord : std::int32_t { kAtParty = 1, kAtTarget };
constexpr ScriptWordEntry kPositionWordList[] = {{"PC", kAtParty}, {"TARGET", kAtTarget}};
constexpr ScriptWordTable kPositionWords = WordTable(kPositionWordList, nullptr);

}  // namespace

bool ScriptNamedPosition(const CGame& game, const ScriptArgView& args, int i, int* x, int* y) {
  const ScriptWordEntry* named = kPositionWords.Find(args.Text(i));
  // *x and *y stay untouched here, so the caller can go on to read numbers.
  if (!named) return false;
  *x = named->value == kAtParty ? game.world.partyX : game.context.targetX;
  *y = named->value == kAtParty ? game.world.partyY : game.context.targetY;
  return true;
}

int ReadScriptPosition(const CGame& game, const ScriptArgView& args, int i, int* x, int* y) {
  if (ScriptNamedPosition(game, args, i, x, y)) return i + 1;
  if (!args.Has(i + 1)) return args.Underrun();
  *x = args.S32(i);
  *y = args.S32(i + 1);
  // Both are already written when a number is refused, so after 0 they must not be used.
  return args.Failed() ? 0 : i + 2;
}
