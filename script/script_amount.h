// Amounts of hit, hull and spell points or damage as script commands write them: "DEATH",
// "MAX", a number n, n followed by "%" (of a maximum the command names), and dice written
// count "d" sides, then optionally "+" and an addend ("2d6+1", "3d4"). Each command takes
// its own forms; a text is read only as one of them.
//
//   ScriptAmount amount;
//   if (!ParseScriptAmount(text, kAmountNumber | kAmountPercent | kAmountDice, &amount)) ...
//   const std::int32_t damage = ResolveScriptAmount(amount, maxHP);
//   hp = SaturateS16(std::int64_t{hp} - damage);  // framework/number_utils.h
#pragma once
#include <cstdint>

enum class ScriptAmountKind : std::uint8_t {
  kNone,  // refused: no form the command takes
  kDeath,
  kMax,
  kPercent,
  kNumber,
  kDice,
};

// The forms a command takes, or-ed together.
enum ScriptAmountForm : std::uint8_t {
  kAmountDeath = 1,
  kAmountMax = 2,
  kAmountPercent = 4,
  kAmountNumber = 8,
  kAmountDice = 16,
};

struct ScriptAmount {
  ScriptAmountKind kind = ScriptAmountKind::kNone;
  // n of n and n%, the count of dice; for a refused text the number it begins with (0 when
  // none), which some commands report.
  std::int32_t number = 0;
  std::int32_t sides = 0;
  std::int32_t add = 0;  // 0 when the dice have none
};

inline constexpr ScriptAmount kScriptAmountRefused{};

// Reads text as the first of the forms it takes: the exact words "DEATH" and "MAX", then the
// number at its start (blanks and a sign allowed): a "%" right behind it makes a percentage, a
// "d" dice, which need their sides; anything else behind a number is left unread, as the
// scripts have always had it ("5x" is 5, "2d6-1" is 2d6). Each number saturates at the int
// range. 1 with *out filled; 0 when refused (*out is then kind kNone with the number read).
int ParseScriptAmount(const char* text, unsigned forms, ScriptAmount* out);

// The points an amount stands for against maximum: n; a percentage of maximum in single
// precision, truncated, at least 1; dice rolled by DiceRoll, whose limits give 0 with its
// ERROR line. "DEATH" and "MAX" set a value rather than add one, so they are the command's:
// like a refused amount they give 0.
std::int32_t ResolveScriptAmount(const ScriptAmount& amount, std::int32_t maximum);
