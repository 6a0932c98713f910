// The zoom maps' encounter lists are not built yet: saving one writes nothing, as for an
// empty list.
#include "rules/zm_enc_list.h"

#include "framework/not_built_yet.h"

int SaveZMEncList(int, std::uint16_t, const CVPList*) {
  NothingThereYet("SaveZMEncList");
  return 1;
}
