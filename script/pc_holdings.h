// What the item, store and cargo commands read of the active character's holdings: its items
// and money, and the quantities and prices they compute. Quantities are worked in 64 bits and
// held well inside that range, so that factors and amounts multiplied in never wrap; a count
// that reaches an inventory or a hold must still fit its signed 32-bit field.
#pragma once
#include <cstdint>

class CGame;
class CGInventory;
class CGItem;
class ScriptArgView;

CGInventory* PCInventory(const CGame& game);
// The character's instance of an item definition, when it holds at least one unit; else
// nullptr (an inventory keeps an instance of quantity 0 after its last unit went).
CGItem* HeldItem(const CGame& game, int id);
// The first CURRENCY item; nullptr when there is none.
CGItem* PCMoney(const CGame& game);
std::int64_t PCMoneyHeld(const CGame& game);

// Products and sums of quantities, held at +-2^62.
std::int64_t WideProduct(std::int64_t a, std::int64_t b);
// A rounded price or quantity cut toward zero as the rules cut them, held at +-2^62.
std::int64_t WideCut(double value);
// A count the inventory, a container or a payment can take: 1 to 2^31 - 1.
inline bool IsCount(std::int64_t n) { return n >= 1 && n <= INT32_MAX; }
inline int CountOf(std::int64_t n) { return static_cast<int>(n); }  // for an IsCount n

// n x factor + 0.5, cut: a buy price, or a quantity paid for.
std::int64_t TimesPriceFactor(std::int64_t n, double factor);
// n / factor + 0.5, cut: a sell price. A factor at or below 0 (high attributes, a large
// percentage) has no such price: 0.
int DividedByPriceFactor(std::int64_t n, double factor, std::int64_t* out);

// A command whose routine failed and printed its own reason: ERROR and the line report; 0.
int FailedQuietly(const ScriptArgView& args);
