/*
 * Decides whether a text may name a save, returning nullptr for yes and a short reason for no. The
 * tests go from general to particular: presence, length, characters, then the names the game keeps
 * for itself. Those last comparisons ignore case, so a different spelling does not get through.
 */
#include "data/save_name.h"

#include <cctype>
#include <cstring>

#include "data/save_dirs.h"

namespace {

bool SameLetters(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsNameChar(unsigned char c) { return std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.'; }

// word followed by one or more digits and nothing else, in any case.
bool IsNumberedName(const char* name, const char* word) {
  const std::size_t length = std::strlen(word);
  // The length test comes first, so SameLetters stays inside name and at least one digit must
  // follow: "Buffer" is no match, "buffer12" is.
  if (std::strlen(name) <= length || !SameLetters(name, word, length)) return false;
  for (const char* c = name + length; *c; ++c)
    if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
  return true;
}

bool EndsWith(const char* name, const char* suffix) {
  const std::size_t n = std::strlen(name), s = std::strlen(suffix);
  return n >= s && SameLetters(name + n - s, suffix, s);
}

}  // namespace

const char* SaveNameRefusal(const char* name) {
  if (!name || !*name) return "no name";
  if (std::strlen(name) > static_cast<std::size_t>(kMaxSaveNameLength)) return "longer than 64 characters";
  // Slashes, backslashes and colons fail here, which keeps the name a single path component.
  for (const char* c = name; *c; ++c)
    if (!IsNameChar(static_cast<unsigned char>(*c))) return "only letters, digits, blanks, \"-\", \"_\" and \".\"";
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return "not a name";
  // The path layer finds names in any case, so the game's own names are refused in any case.
  if (IsNumberedName(name, "Default") || IsNumberedName(name, "Buffer") || (std::strlen(name) == 8 && SameLetters(name, "game.dat", 8)))
    return "the game's own name";
  for (const char* suffix : {kSaveKeptSuffix, kSaveStagedSuffix, kSaveConvSuffix, kSaveDoomedSuffix})
    if (EndsWith(name, suffix)) return "the game's own name";
  return nullptr;
}
