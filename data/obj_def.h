// The head of every definition record: name, ID, look text, kind value and tiles.
// Definition records are plain classes; delete one through its own type.
#pragma once
#include <cstdint>

class CGObjDef {
 public:
  CGObjDef() = default;
  ~CGObjDef();
  CGObjDef(const CGObjDef&) = delete;
  CGObjDef& operator=(const CGObjDef&) = delete;

  // Frees the old name; nullptr leaves none, else a heap copy. 1, or 0 out of memory.
  int SetName(const char* text);

  char* name = nullptr;  // owned
  std::uint16_t id = 0;  // its position in the definition list
  char* look = nullptr;  // owned
  // A creature's or vehicle's plain number, an item's type, a location's kind.
  std::uint16_t kind = 0;
  std::uint16_t tile = 0;   // overhead tile
  std::uint16_t vtile = 0;  // vector tile of the first-person view
};

// Replaces *text with a heap copy of src (nullptr for nullptr); the old text is freed. 1/0.
int ReplaceOwnedText(char** text, const char* src);
