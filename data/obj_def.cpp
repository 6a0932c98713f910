/*
 * Owns a definition's heap texts and replaces them copy first, so running out of memory leaves the
 * old text standing.
 */
#include "data/obj_def.h"

#include "framework/text_utils.h"

CGObjDef::~CGObjDef() {
  delete[] name;
  delete[] look;
}

int CGObjDef::SetName(const char* text) { return ReplaceOwnedText(&name, text); }

int ReplaceOwnedText(char** text, const char* src) {
  char* copy = nullptr;
  if (src && !(copy = AllocString(src))) return 0;
  delete[] *text;
  *text = copy;
  return 1;
}
