// CMapBorder: an edge record owns its message.
#include "data/map_border.h"

#include "framework/text_utils.h"

CMapBorder::~CMapBorder() { delete[] message; }

int CMapBorder::SetMessage(const char* text) {
  if (!text) {
    delete[] message;
    message = nullptr;
    return 1;
  }
  char* copy = AllocString(text);
  if (!copy) return 0;
  delete[] message;
  message = copy;
  return 1;
}
