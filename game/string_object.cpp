/*
 * Keeps the first non-null text given, even an empty one, and refuses later calls.
 */
#include "game/string_object.h"

#include "framework/console.h"

const char* CStringObject::Alloc(const char* text) {
  if (set_) {
    PrintMessage("ERROR (CStringObject::Alloc): Value already set");
    return nullptr;
  }
  if (!text) return nullptr;
  text_ = text;
  set_ = true;
  return text_.c_str();
}
