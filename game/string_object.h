// CStringObject: one owned copy of a text, set once. A border's message is kept in one
// across a map change, which frees the border record before the message is printed.
#pragma once
#include <string>

class CStringObject {
 public:
  // Stores a copy when empty and returns it; else "ERROR (CStringObject::Alloc): Value
  // already set" and nullptr. nullptr stores nothing and gives nullptr.
  const char* Alloc(const char* text);
  const char* Get() const { return set_ ? text_.c_str() : nullptr; }

 private:
  std::string text_;
  bool set_ = false;
};
