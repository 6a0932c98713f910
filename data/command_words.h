// The command words of the script language and their ids. The ids select the handlers, so
// they are fixed; the word is turned into its id once, when a script is loaded.
#pragma once
#include <cstddef>
#include <cstdint>

struct ScriptCommandWord {
  const char* word;
  std::uint16_t id;
};

extern const ScriptCommandWord kScriptCommandWords[];
extern const std::size_t kScriptCommandWordCount;

// Exact and case-sensitive; 0 for a word that is no command.
std::uint16_t GetScriptCommandID(const char* word);
