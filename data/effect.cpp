/*
 * Keeps the one object an effect may own, a power or an ID list, behind an untyped pointer. The
 * setters store the object with the kind it came under, and DeleteObject casts by that stored
 * kind, as the public kind can be changed at any time.
 */
#include "data/effect.h"

#include "data/power.h"
#include "data/word_list.h"
#include "framework/console.h"

CGEffect::~CGEffect() {
  if (object_ && objectKind_ != kind)
    PrintMessage("ERROR (CGEffect destructor): No delete for ref object with game ID %d", kind);
  DeleteObject();
  delete[] message;
}

// Clearing both fields lets it run again without a second delete.
void CGEffect::DeleteObject() {
  if (objectKind_ == kEffectPower)
    delete static_cast<CGPower*>(object_);
  else if (objectKind_ == kEffectMulti)
    delete static_cast<CWList*>(object_);
  object_ = nullptr;
  objectKind_ = 0;
}

// A null power still sets the kind and drops the old object. The object already held must not be
// passed in, as it is deleted first.
void CGEffect::SetPower(CGPower* power) {
  DeleteObject();
  kind = kEffectPower;
  if (!power) return;
  object_ = power;
  objectKind_ = kEffectPower;
}

void CGEffect::SetMultiList(CWList* ids) {
  DeleteObject();
  kind = kEffectMulti;
  if (!ids) return;
  object_ = ids;
  objectKind_ = kEffectMulti;
}

CGPower* CGEffect::GetPower() const {
  return kind == kEffectPower && objectKind_ == kEffectPower ? static_cast<CGPower*>(object_)
                                                            : nullptr;
}

CWList* CGEffect::GetMultiList() const {
  return kind == kEffectMulti && objectKind_ == kEffectMulti ? static_cast<CWList*>(object_)
                                                            : nullptr;
}
