// Rolling an enemy group into creature counts.
#include "rules/egroup.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <new>

#include "framework/console.h"
#include "framework/number_utils.h"
#include "framework/random.h"
#include "rules/dice_roll.h"

namespace {

// Rolls the entries of an enemy group into a list of creature specs. ProcessEGroup walks the
// entries in order and asks CEGroupState for each amount; the first entry is the primary, and its
// roll is remembered because percentage entries are shares of it. Subtractive entries move
// creatures out of the primary's spec, and an optional adjustment rescales the finished list.
// SpecListOwner holds the list until the end, so a failure on the way frees it and leaves the
// caller nullptr and 0.
struct SpecListFree {
  void operator()(CEncSpecList* list) const { FreeEncSpecList(list); }
};
using SpecListOwner = std::unique_ptr<CEncSpecList, SpecListFree>;

// Appends {def, amount}; nullptr when the list has no room left.
CEncSpec* AppendSpec(CEncSpecList* list, std::uint16_t def, int amount) {
  std::unique_ptr<CEncSpec> spec(new (std::nothrow) CEncSpec);
  if (!spec) return nullptr;
  spec->defId = def;
  spec->amount = static_cast<std::int16_t>(amount);
  // A spec the list refuses is still owned here and freed on return; once accepted it is the
  // list's, and the caller only borrows the pointer.
  if (!list->AddFree(nullptr, spec.get())) return nullptr;
  return spec.release();
}

// The adjustment T spread over the specs in proportion, each keeping at least 1; what the
// rounding leaves goes to the first.
void ScaleSpecs(CEncSpecList* list, std::int64_t total, int target) {
  std::int64_t sum = 0;
  CEncSpec* first = nullptr;
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    CEncSpec* spec = list->At(pos);
    if (!spec) continue;
    if (!first) first = spec;
    // Multiplying before dividing, in 64 bits, keeps the proportion. Amounts 5 and 2 (total 7)
    // with target 10 become 7 and 2, and the missing 1 goes to the first, giving 8 and 2. total
    // must not be 0.
    const std::int64_t scaled = std::max<std::int64_t>(1, std::int64_t{spec->amount} * target / total);
    spec->amount = static_cast<std::int16_t>(std::min<std::int64_t>(scaled, kMaxEGroupTotal));
    sum += spec->amount;
  }
  if (first && sum < target)
    first->amount = static_cast<std::int16_t>(std::min<std::int64_t>(first->amount + (target - sum), kMaxEGroupTotal));
}

}  // namespace

int CEGroupState::GetAmount(const CEGroupEntry& entry, int isPrimary, int* amount) {
  *amount = 0;
  // A chance of 0 or of 100 and more skips the roll, so the entry is always used. A missed chance
  // is a success with amount 0, not an error.
  if (!isPrimary && entry.chance >= 1 && entry.chance <= 99 && RandomInt(1, 100) > entry.chance) return 1;
  switch (entry.type) {
    case kEGroupFixed:
      *amount = entry.add;
      break;
    case kEGroupDice:
      *amount = DiceRoll(entry.count, entry.sides, entry.add);
      break;
    case kEGroupPercent: {
      if (isPrimary) {
        PrintMessage("ERROR (GetAmount): Entry type 3 not allowed for primary entry");
        return 0;
      }
      // A flag of its own is needed because a primary may rightly roll 0.
      if (!primaryDone) {
        PrintMessage("ERROR (GetAmount): Primary entry not yet processed");
        return 0;
      }
      const int dice = DiceRoll(entry.count, entry.sides, entry.add);
      // Adding 0.5 makes the cut to int round a positive share: 2.5 becomes 3. The clamp comes
      // first because converting a double outside int's range is undefined.
      const double share = static_cast<double>(PercentOfFloat(static_cast<float>(primaryAmount),
                                                              static_cast<float>(dice))) + 0.5;
      *amount = std::max(1, static_cast<int>(std::clamp(share, double{INT_MIN}, double{INT_MAX})));
      break;
    }
    default:
      PrintMessage("ERROR (GetAmount): Entry type %d not defined", entry.type);
      return 0;
  }
  if (isPrimary) {
    primaryAmount = *amount;
    primaryDone = true;
  }
  return 1;
}

int ProcessEGroup(CEncSpecList** specs, int* total, const CEGroup* group, std::uint16_t defaultDef) {
  if (!specs || !total || !group) return 0;
  *specs = nullptr;
  *total = 0;
  // Each entry appends at most one spec, so room for the entry count is enough even when slots is
  // smaller.
  SpecListOwner list(CreateEncSpecList(std::max<int>(group->slots, static_cast<int>(group->entries.size()))));
  if (!list) return 0;
  CEGroupState state;
  CEncSpec* primary = nullptr;
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < group->entries.size(); ++i) {
    const CEGroupEntry& entry = group->entries[i];
    const int isPrimary = i == 0;
    if (isPrimary && entry.subtractive) {
      PrintMessage("ERROR (ProcessEGroup): Subtractive flag not allowed for primary entry");
      return 0;
    }
    int amount = 0;
    if (!state.GetAmount(entry, isPrimary, &amount)) return 0;
    // A negative roll (dice with a negative add) is no creature, as 0 is.
    if (amount < 1) continue;
    if (entry.subtractive) {
      if (!primary) continue;
      // The primary keeps at least 1: with 5 creatures and 7 to take, 4 move to the new spec. sum
      // is left alone, since the creatures only change kind.
      if (primary->amount - amount < 1) {
        amount = primary->amount - 1;
        primary->amount = 1;
      } else {
        primary->amount = static_cast<std::int16_t>(primary->amount - amount);
      }
      if (amount < 1) continue;
      if (!AppendSpec(list.get(), entry.defId, amount)) return 0;
      continue;
    }
    // Tested before AppendSpec narrows the amount to 16 bits.
    if (amount > kMaxEGroupTotal || sum + amount > kMaxEGroupTotal) {
      PrintMessage("ERROR (ProcessEGroup): Group total above %d", kMaxEGroupTotal);
      return 0;
    }
    CEncSpec* spec = AppendSpec(list.get(), isPrimary && !entry.defId ? defaultDef : entry.defId, amount);
    if (!spec) return 0;
    if (isPrimary) primary = spec;
    sum += amount;
  }
  if (group->adjAdd || group->adjCount || group->adjSides) {
    const int target = DiceRoll(group->adjCount, group->adjSides, group->adjAdd);
    // Only a real group is scaled, and only to a size it can have.
    if (sum > 0 && target > 0 && target != sum) {
      if (target > kMaxEGroupTotal) {
        PrintMessage("ERROR (ProcessEGroup): Group total above %d", kMaxEGroupTotal);
        return 0;
      }
      ScaleSpecs(list.get(), sum, target);
      sum = target;
    }
  }
  // A group that rolled no creatures is reported as a failure, and its list is freed.
  if (sum < 1) return 0;
  *specs = list.release();
  *total = static_cast<int>(sum);
  return 1;
}
