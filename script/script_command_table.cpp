// The list of command groups and the table from id to handler built from it. The groups are
// listed here, not registered by themselves: the tests link a static archive, whose members
// nothing references would be dropped.
#include "script/script_command_table.h"

#include <array>
#include <iterator>

#include "framework/not_built_yet.h"
#include "data/command_words.h"
#include "script/script_command_groups.h"
#include "script/script_engine.h"
#include "data/script_line.h"
#include "script/script_state.h"

namespace {

const ScriptCommandGroup* const kGroups[] = {
    &kMessageCommands,   &kFlagCommands,       &kIteratorCommands, &kTriggerCallCommands, &kPositionCommands,
    &kWorldCommands,     &kTileCommands,       &kMapObjectCommands, &kCreatureCommands,   &kZoomMapCommands,
    &kTargetingCommands, &kPartyCommands,      &kItemCommands,     &kConditionCommands,   &kStoreCommands,
    &kAdvancementCommands, &kFrameCommands,    &kDefinitionCommands, &kVectorCommands,
};

using Table = std::array<ScriptCommandHandler, kScriptCommandIdLimit>;

void Build(Table& table) {
  table.fill(nullptr);
  for (const ScriptCommandGroup* group : kGroups)
    for (std::size_t i = 0; i < group->count; ++i)
      if (group->entries[i].id < kScriptCommandIdLimit) table[group->entries[i].id] = group->entries[i].handler;
}

Table& TheTable() {
  static Table table = [] {
    Table built;
    Build(built);
    return built;
  }();
  return table;
}

const char* WordOf(std::uint16_t id) {
  for (std::size_t i = 0; i < kScriptCommandWordCount; ++i)
    if (kScriptCommandWords[i].id == id) return kScriptCommandWords[i].word;
  return "Unknown command";
}

}  // namespace

ScriptCommandHandler GetScriptCommandHandler(std::uint16_t id) {
  return id < kScriptCommandIdLimit ? TheTable()[id] : nullptr;
}

int ScriptCommandNotBuilt(CGame&, CScriptEngine& engine, CScriptLine& line) {
  NotBuiltYet(WordOf(line.GetCommandID()));
  engine.resultState = kScriptError;
  engine.ReportLine();
  return 0;
}

const ScriptCommandGroup* const* GetScriptCommandGroups(std::size_t* count) {
  if (count) *count = std::size(kGroups);
  return kGroups;
}

ScriptCommandHandler SetScriptCommandHandler(std::uint16_t id, ScriptCommandHandler handler) {
  if (id >= kScriptCommandIdLimit) return nullptr;
  ScriptCommandHandler old = TheTable()[id];
  TheTable()[id] = handler;
  return old;
}

void ResetScriptCommandTable() { Build(TheTable()); }
