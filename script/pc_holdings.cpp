// The active character's holdings and the wide quantity arithmetic of the item and store
// commands.
#include "script/pc_holdings.h"

#include <cmath>

#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "game/game.h"
#include "script/script_arg_view.h"
#include "script/script_engine.h"
#include "script/script_state.h"

namespace {

// A power of two, so it converts to double exactly and the comparisons in WideCut are sharp. It
// also leaves room to add an ordinary quantity to a held value.
constexpr std::int64_t kWideLimit = std::int64_t{1} << 62;

std::int64_t HoldWide(std::int64_t n) { return n > kWideLimit ? kWideLimit : n < -kWideLimit ? -kWideLimit : n; }

}  // namespace

CGInventory* PCInventory(const CGame& game) { return game.turn.currentPC ? game.turn.currentPC->inventory : nullptr; }

CGItem* HeldItem(const CGame& game, int id) {
  const CGInventory* inventory = PCInventory(game);
  CGItem* item = inventory ? inventory->GetItem(id) : nullptr;
  // An entry whose quantity is zero or less counts as not held.
  return item && item->quantity > 0 ? item : nullptr;
}

CGItem* PCMoney(const CGame& game) {
  const CGInventory* inventory = PCInventory(game);
  return inventory ? inventory->FindByType(kItemCurrency) : nullptr;
}

std::int64_t PCMoneyHeld(const CGame& game) {
  const CGItem* money = PCMoney(game);
  return money && money->quantity > 0 ? money->quantity : 0;
}

std::int64_t WideProduct(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  // The overflowed product is useless, so the signs of the factors decide which limit to return.
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? -kWideLimit : kWideLimit;
  return HoldWide(product);
}

// The tests must precede the cast, which is undefined for NaN and for values outside the integer's
// range.
std::int64_t WideCut(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(kWideLimit)) return kWideLimit;
  if (value <= -static_cast<double>(kWideLimit)) return -kWideLimit;
  return static_cast<std::int64_t>(value);
}

// Adding a half before the cut rounds: 7 at 1.5 is 10.5, then 11.
std::int64_t TimesPriceFactor(std::int64_t n, double factor) { return WideCut(static_cast<double>(n) * factor + 0.5); }

int DividedByPriceFactor(std::int64_t n, double factor, std::int64_t* out) {
  *out = 0;
  // Written as a negation so that NaN is refused along with zero and negative factors.
  if (!(factor > 0.0)) return 0;
  *out = WideCut(static_cast<double>(n) / factor + 0.5);
  return 1;
}

// Sets the error state and reports the line, but adds no message.
int FailedQuietly(const ScriptArgView& args) {
  args.Engine().resultState = kScriptError;
  args.Engine().ReportLine();
  return 0;
}
