// CPCMorale: spending, gaining, matching and showing a PC's morale.
#include "rules/pc_morale.h"

#include <string>

#include "data/pc.h"
#include "framework/console.h"
#include "framework/data_buffer.h"
#include "framework/number_utils.h"

namespace {

// Null can mean no PC, no buffer or a buffer without its array; Update and Display test the buffer
// first to tell these apart.
std::int16_t* Categories(const CGPC* pc) {
  return pc && pc->moraleCategories ? static_cast<std::int16_t*>(pc->moraleCategories->data) : nullptr;
}

int CategoryCount(const CGPC* pc) { return pc && pc->moraleCategories ? pc->moraleCategories->count : 0; }

}  // namespace

// Use lowers only the total, so the categories may add up to more than it until this runs. The
// categories are then cut down to the total, not the other way round.
int CPCMorale::Update(CGPC* pc) {
  if (!pc || !pc->moraleCategories) {
    PrintMessage("ERROR (CPCMorale::Update): Missing parameter");
    return 0;
  }
  std::int16_t* category = Categories(pc);
  if (!category) {
    PrintMessage("ERROR (CPCMorale::Update): List not initialized");
    return 0;
  }
  const int count = CategoryCount(pc);
  long sum = 0;
  for (int i = 0; i < count; ++i) sum += category[i];
  if (sum == pc->morale) return 1;
  // The total drops to the sum and this call fails, but the next one finds the two equal and
  // succeeds.
  if (sum < pc->morale) {
    PrintMessage("ERROR (CPCMorale::Update): Categories less than total; resetting total");
    pc->morale = static_cast<std::int16_t>(sum);
    return 0;
  }
  long excess = sum - pc->morale;
  if (sum > 0) {
    // First every positive category gives its share of the excess, then the rest is taken
    // from the categories in order.
    const float keep = 1.0f - static_cast<float>(pc->morale) / static_cast<float>(sum);
    for (int i = 0; i < count; ++i) {
      if (category[i] <= 0) continue;
      long share = TruncToInt(keep * static_cast<float>(category[i]) + 0.5f);
      if (share > excess) share = excess;
      // Rounding may give 0; at least 1 is taken so that each positive category reached
      // contributes.
      if (share < 1) share = 1;
      // Never takes more than the category holds, so a positive category does not fall below zero.
      const long taken = share < category[i] ? share : category[i];
      category[i] = static_cast<std::int16_t>(category[i] - taken);
      excess -= taken;
      if (excess < 1) return 1;
    }
    // Takes what rounding left over. Three categories of 14 with a total of 38 have an excess of
    // 4; each gives 1 above, and the first gives the last one here.
    for (int i = 0; i < count; ++i) {
      if (category[i] <= 0) continue;
      const long taken = excess < category[i] ? excess : category[i];
      category[i] = static_cast<std::int16_t>(category[i] - taken);
      excess -= taken;
      if (excess < 1) return 1;
    }
  }
  // Reached only with a total below zero, since otherwise the positive categories can cover the
  // excess.
  PrintMessage("ERROR (CPCMorale::Update): Could not reduce category morale to match total; resetting total to 0");
  pc->morale = 0;
  return 0;
}

int CPCMorale::Add(CGPC* pc, int k, int points, int cap) {
  // Earlier spending must be settled first; after that the category and the total rise by the same
  // gain and stay matched.
  if (!Update(pc)) return 0;
  const int count = CategoryCount(pc);
  if (k < 0 || k >= count) {
    PrintMessage("ERROR (CPCMorale::Add): Category out of range (selection %d, range 0-%d)", k, count);
    return 0;
  }
  if (points <= 0) {
    PrintMessage("ERROR (CPCMorale::Add): Amount must be 1 or greater (given: %d)", points);
    return 0;
  }
  std::int16_t* category = Categories(pc);
  long gain = points;
  // With a cap of 50, a category at 47 offered 5 gains 3. One already at or above the cap gains 0
  // and is not lowered, and the call still succeeds.
  if (cap > 0 && category[k] + gain > cap) gain = category[k] >= cap ? 0 : cap - category[k];
  category[k] = static_cast<std::int16_t>(category[k] + gain);
  pc->morale = static_cast<std::int16_t>(pc->morale + gain);
  PrintMessage("You have gained %d points of morale (category %d)", static_cast<int>(gain), k);
  return 1;
}

int CPCMorale::Use(CGPC* pc) {
  if (!pc) {
    PrintMessage("ERROR (CPCMorale::Use): Missing parameter");
    return 0;
  }
  if (pc->morale <= 0) return 0;
  // At 10 percent and a maximum of 5, a total of 30 spends 3, a total of 80 spends 5 instead of 8,
  // and a total of 4 spends 1 instead of 0.
  int spent = TruncToInt(PercentOfFloat(usePercent, pc->morale));
  if (spent <= 0)
    spent = 1;
  else if (spent > maxUse)
    spent = maxUse;
  pc->morale = static_cast<std::int16_t>(pc->morale - spent);
  return spent;
}

int CPCMorale::Display(const CGPC* pc) {
  if (!pc || !pc->moraleCategories) return 1;
  const std::int16_t* category = Categories(pc);
  if (!category) {
    PrintMessage("ERROR (CPCMorale::Display): List not initialized");
    return 0;
  }
  std::string line = "Morale: " + std::to_string(pc->morale);
  if (pc->morale > 0) {
    line += " (";
    for (int i = 0; i < CategoryCount(pc); ++i) {
      if (i > 0) line += ' ';
      line += std::to_string(category[i]);
    }
    line += ')';
  }
  PrintMessage("%s", line.c_str());
  return 1;
}

// Zeroes the total even when there are no categories. With both at zero, the next Update finds
// them equal.
int CPCMorale::Clear(CGPC* pc) {
  if (!pc) {
    PrintMessage("ERROR (CPCMorale::Clear): Missing parameter");
    return 0;
  }
  pc->morale = 0;
  std::int16_t* category = Categories(pc);
  for (int i = 0; category && i < CategoryCount(pc); ++i) category[i] = 0;
  return 1;
}
