// ZMEncInfo: the make-up of an enemy group that chased the party out of a zoom map, kept on
// the main map under the encounter creature's instance ID until its next zoom map.
#pragma once
#include <cstdint>

#include "rules/enc_spec.h"

class ZMEncInfo {
 public:
  ZMEncInfo() = default;
  ~ZMEncInfo();  // frees its list of encounter entries
  ZMEncInfo(const ZMEncInfo&) = delete;
  ZMEncInfo& operator=(const ZMEncInfo&) = delete;

  CEncSpecList* specs = nullptr;  // owned; nullptr when the info has none
  std::int16_t initialTotal = 0;  // the group's size when its first fight opened
};

// The sum of the amounts of the specs (0 without a list).
int CountSpecs(const CEncSpecList* specs);
// The spec of definition defId, or nullptr.
CEncSpec* FindSpec(const CEncSpecList* specs, std::uint16_t defId);
