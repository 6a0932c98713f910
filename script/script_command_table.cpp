// The list of command groups, the table from id to row built from it, and the rows one game
// dispatches through. The groups are listed here, not registered by themselves: the tests link
// a static archive, whose members nothing references would be dropped.
#include "script/script_command_table.h"

#include <cstring>
#include <iterator>

#include "data/command_words.h"
#include "script/engine_commands.h"
#include "script/script_arg_view.h"
#include "script/script_command_groups.h"
#include "script/script_engine.h"
#include "script/script_number.h"
#include "script/script_state.h"

namespace {

const ScriptCommandGroup* const kGroups[] = {
    &kEngineCommands,
    &kMessageCommands,   &kFlagCommands,       &kIteratorCommands, &kTriggerCallCommands, &kPositionCommands,
    &kWorldCommands,     &kTileCommands,       &kMapObjectCommands, &kCreatureCommands,   &kZoomMapCommands,
    &kTargetingCommands, &kPartyCommands,      &kItemCommands,     &kConditionCommands,   &kStoreCommands,
    &kAdvancementCommands, &kFrameCommands,    &kDefinitionCommands, &kVectorCommands,
};

using Rows = std::array<const ScriptCommandEntry*, kScriptCommandIdLimit>;

const Rows& DeclaredRows() {
  static const Rows rows = [] {
    Rows built{};
    for (const ScriptCommandGroup* group : kGroups)
      for (std::size_t i = 0; i < group->count; ++i)
        if (group->entries[i].id < kScriptCommandIdLimit) built[group->entries[i].id] = &group->entries[i];
    return built;
  }();
  return rows;
}

}  // namespace

namespace {

// The keys tell most words apart (option words share their "-" and often more letters):
// only words of one key and of eight letters or more are compared on.
bool SameWord(const ScriptWordEntry& entry, std::uint64_t key, const char* word) {
  if (entry.key != key) return false;
  return (key >> 56) == 0 || std::strcmp(entry.word + 8, word + 8) == 0;
}

}  // namespace

const ScriptWordEntry* ScriptWordTable::Find(const char* word) const {
  if (!word || (initial && !word[0])) return nullptr;
  if (initial) {
    for (std::uint8_t i = 0; i < count; ++i)
      if (words[i].word[0] == word[0]) return &words[i];
    return nullptr;
  }
  const std::uint64_t key = ScriptWordKey(word);
  for (std::uint8_t i = 0; i < count; ++i)
    if (SameWord(words[i], key, word)) return &words[i];
  return nullptr;
}

int ScriptWordTable::ValueOf(const char* text, std::int32_t* value) const {
  if (negatable && text && text[0] == '!') ++text;
  if (const ScriptWordEntry* word = Find(text)) {
    *value = word->value;
    return 1;
  }
  if (invalid) return 0;
  *value = numbers ? ScriptInt(text) : kScriptNoWord;
  return 1;
}

const ScriptCommandEntry* GetScriptCommandRow(std::uint16_t id) {
  return id < kScriptCommandIdLimit ? DeclaredRows()[id] : nullptr;
}

const char* GetScriptCommandWord(std::uint16_t id) {
  // The first word of an id is its own; the aliases follow it.
  for (std::size_t i = 0; i < kScriptCommandWordCount; ++i)
    if (kScriptCommandWords[i].id == id) return kScriptCommandWords[i].word;
  return "Unknown command";
}

const ScriptCommandGroup* const* GetScriptCommandGroups(std::size_t* count) {
  if (count) *count = std::size(kGroups);
  return kGroups;
}

ScriptCommandTable::ScriptCommandTable() { Reset(); }

int ScriptCommandTable::Install(const ScriptCommandEntry& row) {
  const ScriptCommandEntry* declared = GetScriptCommandRow(row.id);
  if (!declared || !declared->handler.game || !row.handler.game) return 0;
  for (const std::unique_ptr<ScriptCommandEntry>& own : installed_) {
    if (own->id == row.id) {
      *own = row;
      return 1;
    }
  }
  installed_.push_back(std::make_unique<ScriptCommandEntry>(row));
  rows_[row.id] = installed_.back().get();
  return 1;
}

int ScriptCommandTable::SetHandler(std::uint16_t id, GameCommandHandler handler) {
  const ScriptCommandEntry* current = Get(id);
  if (!current) return 0;
  ScriptCommandEntry row = *current;
  row.handler = handler;
  return Install(row);
}

void ScriptCommandTable::Reset() {
  rows_ = DeclaredRows();
  installed_.clear();
}
