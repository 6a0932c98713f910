// Names of the live text displays, for the headless text dump.
#include "framework/text_display_registry.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/text_display.h"
#include "platform/backend.h"

namespace {

// In registration order, so a dump lists the displays the same way every time.
std::vector<std::pair<CTextDisplay*, std::string>>& Registry() {
  // Built on the first call, so a display registered while other globals are still being
  // initialised finds it ready.
  static std::vector<std::pair<CTextDisplay*, std::string>> displays;
  return displays;
}

}  // namespace

void RegisterTextDisplay(CTextDisplay* display, const char* name) {
  if (display == nullptr) return;
  std::string label = name != nullptr ? name : "";
  bool found = false;
  for (auto& entry : Registry()) {
    if (entry.first == display) {
      // Renaming keeps the entry's place in the dump order.
      entry.second = label;
      found = true;
    }
  }
  if (!found) Registry().emplace_back(display, std::move(label));
  plat::SetTextDumpProvider(DumpAllTextDisplays);
}

// The registry holds bare pointers that the dump dereferences, so a display must leave it before
// its memory goes.
void UnregisterTextDisplay(CTextDisplay* display) {
  auto& displays = Registry();
  for (auto it = displays.begin(); it != displays.end();) {
    if (it->first == display)
      it = displays.erase(it);
    else
      ++it;
  }
}

std::string DumpAllTextDisplays() {
  std::string out;
  for (const auto& [display, name] : Registry()) {
    out += "== " + name + " ==\n";
    for (int i = 0; i < display->GetRows(); ++i) {
      std::string row = display->GetVisibleRowText(i);
      // For "AB  " the last non-blank is at 1, so erasing starts at 2; an all-blank row gives
      // npos, whose + 1 wraps to 0 and empties the row.
      row.erase(row.find_last_not_of(' ') + 1);
      out += row + "\n";
    }
  }
  return out;
}
