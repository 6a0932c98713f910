// The keys of a full-screen menu printed as one column, and its prompt.
#pragma once
#include <cstddef>
#include <string>

#include "framework/text_display.h"

// Each row with a label as "K: label", in one column from the margin the first one sets (the
// others are keys the menu does not list), then an empty line and "CHOICE: ".
template <typename Row, std::size_t N>
void PrintMenuColumn(CTextDisplay* d, const Row (&rows)[N]) {
  bool first = true;
  for (const Row& row : rows) {
    if (!row.label) continue;
    const std::string item = std::string(1, static_cast<char>(row.key)) + ": " + row.label;
    if (first)
      d->PrintAtFractionMargin(0.5f, item.c_str(), 1);
    else
      d->Print(item.c_str(), 1);
    first = false;
  }
  d->NewLine();
  d->Print("CHOICE: ", 0);
}
