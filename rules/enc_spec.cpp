/*
 * Makes and frees spec lists; a list whose Init fails is freed before nullptr is returned.
 */
#include "rules/enc_spec.h"

#include <memory>
#include <new>

CEncSpecList* CreateEncSpecList(int n) {
  std::unique_ptr<CEncSpecList> list(new (std::nothrow) CEncSpecList);
  if (!list || !list->Init(n)) return nullptr;
  return list.release();
}

void FreeEncSpecList(CEncSpecList* list) {
  DeleteListAndItems(list);
}
