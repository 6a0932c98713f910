// The game object's THEFT power: one unit of the first held item among the power's item IDs,
// tried from a random start and wrapping through the ranges.
#include <cstdint>
#include <vector>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "game/game.h"
#include "rules/power_rules.h"

namespace {

struct IdRange {
  std::uint16_t low;
  std::uint16_t high;
};

// Counted in 32 bits: 65535 ranges of 65535 IDs do not fit 16.
std::int64_t RangeSize(const IdRange& range) {
  return range.high >= range.low ? static_cast<std::int64_t>(range.high) - range.low + 1 : 0;
}

// A place in the ranges: the range and the offset in it.
struct IdCursor {
  std::size_t range = 0;
  std::int64_t offset = 0;
};

// The position-th ID (0-based) counting through the ranges in order.
IdCursor CursorAt(const std::vector<IdRange>& ranges, std::int64_t position) {
  IdCursor at;
  while (at.range < ranges.size() && position >= RangeSize(ranges[at.range])) position -= RangeSize(ranges[at.range++]);
  at.offset = position;
  return at;
}

std::uint16_t IdAt(const std::vector<IdRange>& ranges, const IdCursor& at) {
  return at.range < ranges.size() ? static_cast<std::uint16_t>(ranges[at.range].low + at.offset) : 0;
}

// The next ID: on to the next range, after the last back to the first.
void Advance(const std::vector<IdRange>& ranges, IdCursor* at) {
  if (++at->offset < RangeSize(ranges[at->range])) return;
  at->offset = 0;
  do {
    at->range = (at->range + 1) % ranges.size();
  } while (RangeSize(ranges[at->range]) == 0);
}

}  // namespace

int CGame::DoPowerTheft(CGPower* power, CGCreature* thief, CGCreature* target) {
  if (!target && turn.currentPC) target = turn.currentPC->creature;
  CGPC* pc = PCOfCreature(*this, target);
  if (!pc || !pc->inventory) return 1;
  if (!power) {
    PrintMessage("ERROR (DoPowerTheft): No power defined");
    return 0;
  }
  std::vector<IdRange> ranges;
  if (power->idRangeCount && power->idRanges) {
    for (int i = 0; i < power->idRangeCount; ++i) ranges.push_back({power->idRanges[2 * i], power->idRanges[2 * i + 1]});
  } else if (power->param[0] || power->param[1]) {
    ranges.push_back({power->param[0], power->param[1]});
  } else {
    PrintMessage("ERROR (DoPowerTheft): No range defined");
    return 0;
  }

  if (power->save && target) {
    const int save = GetPowerSave(power, kSaveRef, target, 1);
    if (save == kPowerSaveError) return 0;
    DebugMessage("Theft save=%d (%d)", save, power->save);
    if (save >= power->save) {
      PrintMessage("%s evaded!", PowerName(power));
      PlayEvadedSound(*this);
      return 1;
    }
  }

  std::int64_t count = 0;
  for (const IdRange& range : ranges) count += RangeSize(range);
  if (count == 0) {
    PrintMessage("ERROR (DoPowerTheft): List size 0");
    return 0;
  }
  IdCursor at;
  if (power->idRangeCount) {
    const int drawMax = static_cast<int>(count < INT32_MAX ? count : INT32_MAX);
    at = CursorAt(ranges, RandomInt(1, drawMax) - 1);
    if (IdAt(ranges, at) == 0) {
      PrintMessage("ERROR (DoPowerTheft): Invalid ID 0");
      return 0;
    }
  } else {
    at.offset = RandomInt(ranges[0].low, ranges[0].high) - ranges[0].low;
  }

  CActingPC acting(*this, pc);
  for (std::int64_t tried = 0; tried < count; ++tried, Advance(ranges, &at)) {
    const std::uint16_t id = IdAt(ranges, at);
    CGItem* item = id ? pc->inventory->GetItem(id) : nullptr;
    if (!item || item->quantity <= 0) continue;
    const char* itemName = item->def && item->def->name ? item->def->name : "";
    RemoveInvItemOne(item);
    if (!thief)
      PrintMessage("%s was stolen!", itemName);
    else if (settings.messageLevel <= 1)
      PrintMessage("A %s stole something!", CreatureName(thief));
    else
      PrintMessage("%s stole %s!", CreatureName(thief), itemName);
    ShowPartyFX(power->fx[0], power->fx[1]);
    break;
  }
  return 1;
}
