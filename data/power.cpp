#include "data/power.h"

#include <new>

#include "data/script_file.h"
#include "framework/percent_check.h"

CGPower::~CGPower() {
  delete[] name;
  delete[] message;
  delete[] idRanges;
  if (script) DeleteScript(script);
}

int CGPower::RollChance() const { return PercentCheck(chance); }

int CGPower::InitIdRanges(int count) {
  if (count < 0 || count > 65535) return 0;
  std::uint16_t* fresh = nullptr;
  if (count > 0 && !(fresh = new (std::nothrow) std::uint16_t[2 * count]())) return 0;
  delete[] idRanges;
  idRanges = fresh;
  idRangeCount = static_cast<std::uint16_t>(count);
  return 1;
}
