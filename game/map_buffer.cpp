// The map-buffer record and the routines that empty and free the memory-buffer list.
#include "game/map_buffer.h"

#include "data/map.h"
#include "data/map_data.h"
#include "framework/cell_array.h"
#include "framework/vpi_list.h"
#include "game/qmap.h"
#include "rules/enc_table.h"

CGMapBuffer::CGMapBuffer() = default;
CGMapBuffer::~CGMapBuffer() = default;

void FreeMapBuffers(CMapBufferList* list) {
  if (!list) return;
  for (int slot = 0; slot < list->GetCount(); ++slot) {
    delete list->GetAt(slot);
    list->RemoveAt(slot);
  }
}

void DeleteMapBufferList(CMapBufferList* list) {
  FreeMapBuffers(list);
  delete list;
}
