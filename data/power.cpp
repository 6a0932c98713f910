/*
 * Copies and frees powers, which own their name, message, ID ranges and script. CopyPower gives
 * the copy its own range array and script, so either power can be deleted without the other.
 */
#include "data/power.h"

#include <algorithm>
#include <memory>
#include <new>

#include "data/obj_def.h"
#include "data/script_file.h"
#include "framework/percent_check.h"

CGPower::~CGPower() {
  delete[] name;
  delete[] message;
  delete[] idRanges;
  if (script) DeleteScript(script);
}

CGPower* CopyPower(const CGPower* source) {
  if (!source) return nullptr;
  // On a later failure the destructor frees the parts already copied.
  std::unique_ptr<CGPower> copy(new (std::nothrow) CGPower);
  if (!copy) return nullptr;
  CGPower& c = *copy;
  const CGPower& s = *source;
  c.effectId = s.effectId;
  c.kind = s.kind;
  c.range = s.range;
  c.checkLos = s.checkLos;
  c.duration = s.duration;
  c.level = s.level;
  c.saveType = s.saveType;
  c.frequency = s.frequency;
  c.turnRate = s.turnRate;
  c.save = s.save;
  c.resItem = s.resItem;
  c.repItem = s.repItem;
  c.resItemCount = s.resItemCount;
  c.rid = s.rid;
  std::copy(s.dice, s.dice + 3, c.dice);
  std::copy(s.fx, s.fx + 2, c.fx);
  std::copy(s.rifx, s.rifx + 2, c.rifx);
  c.rangeColor = s.rangeColor;
  std::copy(s.param, s.param + 2, c.param);
  c.chance = s.chance;
  c.flags = s.flags;
  if (!ReplaceOwnedText(&c.name, s.name) || !ReplaceOwnedText(&c.message, s.message)) return nullptr;
  if (s.idRanges && s.idRangeCount > 0) {
    if (!c.InitIdRanges(s.idRangeCount)) return nullptr;
    // Two numbers per range, so 3 ranges copy 6 values.
    std::copy(s.idRanges, s.idRanges + 2 * s.idRangeCount, c.idRanges);
  }
  if (s.script && !(c.script = CopyScript(s.script))) return nullptr;
  return copy.release();
}

int CGPower::RollChance() const { return PercentCheck(chance); }

// Makes zeroed room for count ranges and drops the old ones; 0 just empties the list. The limit is
// what the 16-bit idRangeCount can hold.
int CGPower::InitIdRanges(int count) {
  if (count < 0 || count > 65535) return 0;
  std::uint16_t* fresh = nullptr;
  if (count > 0 && !(fresh = new (std::nothrow) std::uint16_t[2 * count]())) return 0;
  // Freed only after the new array exists, so a failure keeps the old ranges.
  delete[] idRanges;
  idRanges = fresh;
  idRangeCount = static_cast<std::uint16_t>(count);
  return 1;
}
