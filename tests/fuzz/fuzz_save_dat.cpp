// Reads arbitrary bytes as a save's game state: the input, cut at a line "=====", is the
// current save's save.dat and then its version.dat. Whatever they hold, reading must not
// crash, overrun or leak; what was read saves again, and that saves back the same.
#include <cstdint>
#include <string>

#include "data/item_def.h"
#include "data/save_version.h"
#include "framework/typed_lists.h"
#include "fuzz/fuzz_console.h"
#include "game/game.h"

namespace {

// Item definitions 1 .. 6, for the inventory order.
void GiveItemDefs(CGame& game) {
  auto* defs = new CVPListOf<CGItemDef>;
  if (!defs->Init(8)) __builtin_trap();
  for (int id = 1; id <= 6; ++id) defs->SetAt(id, new CGItemDef);
  game.scenario.itemDefs.reset(defs);
}

std::string SavedText() {
  std::FILE* file = std::fopen("save/Default1/save.dat", "rb");
  if (!file) __builtin_trap();
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  FreshSaveDir("save/Default1");
  const std::vector<std::string> parts = FuzzInputParts(data, size, 2);
  if (!WriteFuzzText("save/Default1/save.dat", parts[0]) ||
      !WriteFuzzText("save/Default1/version.dat", parts.size() > 1 ? parts[1] : ""))
    return 0;

  std::string version;
  if (ReadSaveVersion("save/Default1", &version) != 1) __builtin_trap();
  if (WarnSaveVersion("save/Default1", "HM-1.0") != 1) __builtin_trap();  // no player to answer: go on
  if (!version.empty()) {
    if (SaveVersionFileDir("save/Default1", version.c_str()) != 1) __builtin_trap();
    std::string again;
    ReadSaveVersion("save/Default1", &again);
    if (again != version) __builtin_trap();
  }

  // What is read saves again; read and saved once more it stays the same.
  CGame first;
  GiveItemDefs(first);
  if (first.LoadGameDat() != 1 || first.SaveGameDat() != 1) __builtin_trap();
  const std::string saved = SavedText();
  CGame second;
  GiveItemDefs(second);
  if (second.LoadGameDat() != 1 || second.SaveGameDat() != 1 || SavedText() != saved) __builtin_trap();
  return 0;
}
