/*
 * Frees an info's spec list and walks such lists for a total or a definition, passing over empty
 * positions.
 */
#include "rules/zm_enc_info.h"

ZMEncInfo::~ZMEncInfo() { FreeEncSpecList(specs); }

int CountSpecs(const CEncSpecList* specs) {
  int sum = 0;
  for (int pos = 1; specs && pos <= specs->GetCount(); ++pos)
    if (const CEncSpec* spec = specs->At(pos)) sum += spec->amount;
  return sum;
}

// When two specs share a definition, the one at the lower position is returned.
CEncSpec* FindSpec(const CEncSpecList* specs, std::uint16_t defId) {
  for (int pos = 1; specs && pos <= specs->GetCount(); ++pos) {
    CEncSpec* spec = specs->At(pos);
    if (spec && spec->defId == defId) return spec;
  }
  return nullptr;
}
