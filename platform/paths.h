// The one path routine behind every file the engine opens, and the checked join for names
// that come from outside the program (data files, saves, scripts, plug-ins, the player).
#pragma once
#include <string>

namespace plat {

// Turns "\" into "/"; when the name does not exist as written, finds each component
// case-insensitively (scenarios made for a case-insensitive file system play unchanged).
// A name with no match comes back as written, with "/" separators (for creating files).
std::string ResolvePath(const char* path);

// 1 when name is a relative name that stays inside its base: not empty, not absolute, no
// drive letter ("C:"), no ".." component (either separator).
int IsContainedName(const char* name);

// base + "/" + name after IsContainedName(name); 0 (out untouched) when the name is refused.
// An empty base gives the name itself.
int JoinContainedPath(const char* base, const char* name, std::string* out);

}  // namespace plat
