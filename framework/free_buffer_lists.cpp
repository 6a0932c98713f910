/*
 * Deletes a list's records slot by slot, then the list itself. The loops run to capacity, so
 * unused slots must hold null.
 */
#include "framework/free_buffer_lists.h"

#include "framework/data_buffer.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"

void FreeBufferList(CVPList* list) {
  if (!list) return;
  for (int i = 0; i < list->capacity; ++i) delete static_cast<CDataBuffer*>(list->items[i]);
  delete list;
}

void FreeBufferIList(CVPIList* list) {
  if (!list) return;
  for (int i = 0; i < list->capacity; ++i) delete static_cast<CDataBuffer*>(list->items[i]);
  delete list;
}
