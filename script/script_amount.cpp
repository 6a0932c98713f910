// The one reader of script amounts.
#include "script/script_amount.h"

#include <cstddef>
#include <cstring>

#include "framework/number_reader.h"
#include "framework/number_utils.h"
#include "rules/dice_roll.h"

namespace {

// The number at the start of *text after blanks, as "%d" reads it; *text moves behind it.
// Past the int range it saturates: the C read's overflow was undefined, and a huge amount
// must stay huge rather than wrap into a small or negative one.
bool ReadNumber(const char** text, std::int32_t* value) {
  std::size_t used = 0;
  const FileNumber number = LeadingNumber(*text, &used);
  if (!used) return false;
  *value = number.Clamped();
  *text += used;
  return true;
}

}  // namespace

int ParseScriptAmount(const char* text, unsigned forms, ScriptAmount* out) {
  if (!out) return 0;
  *out = ScriptAmount{};
  if (!text) return 0;
  if ((forms & kAmountDeath) && std::strcmp(text, "DEATH") == 0) {
    out->kind = ScriptAmountKind::kDeath;
    return 1;
  }
  if ((forms & kAmountMax) && std::strcmp(text, "MAX") == 0) {
    out->kind = ScriptAmountKind::kMax;
    return 1;
  }
  const char* at = text;
  if (!ReadNumber(&at, &out->number)) return 0;
  if (*at == '%' && (forms & kAmountPercent)) {
    out->kind = ScriptAmountKind::kPercent;
    return 1;
  }
  if (*at == 'd' && (forms & kAmountDice)) {
    ++at;
    // Dice without their sides are rolled by no command.
    if (!ReadNumber(&at, &out->sides)) return 0;
    if (*at == '+') {
      ++at;
      ReadNumber(&at, &out->add);  // none: 0
    }
    out->kind = ScriptAmountKind::kDice;
    return 1;
  }
  if (forms & kAmountNumber) {
    out->kind = ScriptAmountKind::kNumber;
    return 1;
  }
  return 0;
}

std::int32_t ResolveScriptAmount(const ScriptAmount& amount, std::int32_t maximum) {
  switch (amount.kind) {
    case ScriptAmountKind::kNumber:
      return amount.number;
    case ScriptAmountKind::kPercent: {
      const int points = TruncToInt(PercentOfFloat(static_cast<float>(maximum), static_cast<float>(amount.number)));
      return points < 1 ? 1 : points;
    }
    case ScriptAmountKind::kDice:
      return DiceRoll(amount.number, amount.sides, amount.add);
    default:
      return 0;
  }
}
