// The map-buffer record's free order and the routine that empties the memory-buffer list.
#include "game/map_buffer.h"

#include "data/map.h"
#include "data/map_data.h"
#include "framework/cell_array.h"
#include "framework/vpi_list.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/zm_enc_list.h"

CGMapBuffer::CGMapBuffer() = default;

CGMapBuffer::~CGMapBuffer() {
  // The objects go before the map they stand on; definitions are the scenario's.
  creatures.reset();
  vehicles.reset();
  locations.reset();
  items.reset();
  FreeZMEncList(zmEncInfo);
}

void FreeMapBuffers(CVPIList* list) {
  if (!list) return;
  for (int slot = 0; slot < list->GetCount(); ++slot) {
    delete static_cast<CGMapBuffer*>(list->GetAt(slot));
    list->RemoveAt(slot);
  }
}
