// The rule utilities.
#include "rules/rule_utils.h"

#include <cstdio>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/effect.h"
#include "data/pc.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "framework/typed_lists.h"

namespace {

// AI states of a creature that is leaving the fight.
constexpr int kAIRetreat = 6;
constexpr int kAIEscaped = 10;
constexpr int kAICornered = 11;

}  // namespace

// For a 3, b 8 and c 2 the result is 2 + 3 * 4 = 14; a b of 0 or 1 still counts as one half-step,
// giving 5.
int MulHalfAdd(int a, int b, int c) {
  const int half = b / 2;
  return c + a * (half > 1 ? half : 1);
}

// Distances 5 and 3 give 5 + 1 = 6, the half being cut to a whole number. Callers pass absolute
// values, since the signs are not removed here.
int TileDistance(int dx, int dy) { return dx >= dy ? dx + dy / 2 : dy + dx / 2; }

int CalcPercent(int part, int whole) {
  if (part < 0 || whole <= 0) return 0;
  const float percent = static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
  // 7 of 9 is 77.7, returned as 77. A share past 32767 percent wraps negative in the 16-bit
  // result.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(TruncToInt(percent)));
}

int ApplyPercentMin1(std::uint16_t value, int percent) {
  const int result = TruncToInt(PercentOfFloat(value, static_cast<float>(percent)));
  return result < 1 ? 1 : static_cast<int>(result > 65535 ? 65535 : result);
}

// The step that passes the budget is counted too. With factor 1 and budget 10 the costs 2, 3, 4
// and 5 add up to 14 on the fourth step, so the result is 4; a budget of 0 gives 1.
int CountRisingSteps(std::int16_t budget, float factor) {
  if (budget < 0) return 0;
  int steps = 0;
  int spent = 0;
  do {
    ++steps;
    int cost = static_cast<std::uint8_t>(TruncToInt(static_cast<float>(steps + 1) * factor));
    // The minimum cost makes spent grow on each pass, without which a factor of 0 would loop
    // forever.
    if (cost < 1) cost = 1;
    spent += cost;
  } while (spent <= budget);
  return steps;
}

int IsRetreatMode(const CGCreature* creature) {
  if (!creature) return 0;
  const int mode = creature->aiMode;
  return mode == kAIRetreat || mode == kAIEscaped || mode == kAICornered ? 1 : 0;
}

int CalcCreaturePercent(const CGPC* pc, std::uint8_t percent) {
  if (!pc || !pc->classDef) return 0;
  const int share = percent == 0 ? 100 : percent;
  switch (pc->classDef->spellAttribute) {
    case 1:
      // An attribute of 17 at 50 percent gives 850 / 100 = 8.
      return share * pc->attributes[3] / 100;  // INT
    case 2:
      return share * pc->attributes[4] / 100;  // WIS
    default:
      return 0;
  }
}

const char* GetSHMsgText(std::uint16_t code) {
  static char text[32];
  if (code == 1) return "No effect";
  std::snprintf(text, sizeof text, "[Invalid SHMSG %d]", code);
  return text;
}

int GetEffectByGID(CGEffect** out, CGEffect* effect, std::int16_t kind, const CVPList* effects) {
  if (!out) {
    PrintMessage("ERROR (GetEffectByGID): Missing param(s)");
    return 0;
  }
  *out = nullptr;
  if (!effect) return 1;
  // Tested before the list is opened, so a search for the MULTI kind returns the effect itself.
  // The cast compares a negative kind by its 16 bits.
  if (effect->kind == static_cast<std::uint16_t>(kind)) {
    *out = effect;
    return 1;
  }
  if (effect->kind != kEffectMulti) return 1;
  const CWList* ids = effect->GetMultiList();
  if (!ids) {
    PrintMessage("ERROR (GetEffectByGID): MULTI effect missing list");
    return 0;
  }
  if (!ids->items) {
    PrintMessage("ERROR (GetEffectByGID): MULTI effect missing list array");
    return 0;
  }
  for (int i = 0; i < ids->count; ++i) {
    CGEffect* listed = ListItemAt<CGEffect>(effects, ids->items[i]);
    // An id that finds no effect is passed over and the search goes on.
    if (listed && listed->kind == static_cast<std::uint16_t>(kind)) {
      *out = listed;
      return 1;
    }
  }
  return 1;
}
