/*
 * Frees a trade record's two owned texts, either of which may be nullptr.
 */
#include "data/store_item.h"

CGStoreItem::~CGStoreItem() {
  delete[] name;
  delete[] message;
}
