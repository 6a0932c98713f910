// The one path routine behind every file the engine opens, and the checked join for names
// that come from outside the program (data files, saves, scripts, plug-ins, the player).
#pragma once
#include <map>
#include <set>
#include <string>

namespace plat {

// Turns "\" into "/"; when the name does not exist as written, finds each component
// case-insensitively (scenarios made for a case-insensitive file system play unchanged).
// A name with no match comes back as written, with "/" separators (for creating files).
// exists (optional) tells whether the name found is there.
std::string ResolvePath(const char* path, bool* exists = nullptr);

// 1 when name is a relative name that stays inside its base: not empty, not absolute, no
// drive letter ("C:"), no ".." component (either separator).
int IsContainedName(const char* name);

// base + "/" + name after IsContainedName(name); 0 (out untouched) when the name is refused,
// or when a link inside base takes the name out of it. An empty base is the working
// directory: the name itself, under the same check of its links.
int JoinContainedPath(const char* base, const char* name, std::string* out);

// The absolute path of an existing file or directory with every link followed, after
// ResolvePath; 0 (out untouched) when there is none.
int RealPath(const char* path, std::string* out);
// RealPath(path) when it lies below RealPath(dir) with every link followed, so no link inside
// dir leads out of it; 0 (out untouched) when it does not, or when either does not exist.
int ContainedRealPath(const char* dir, const char* path, std::string* out);

// The names of one directory, read once: where many files go into one directory (a copy, an
// unpack), each is matched as ResolvePath would match it, without reading the directory
// again for every file.
class CDirNames {
 public:
  // dir as ResolvePath gives it; missing: no names. read false: a directory just made, which
  // holds none yet.
  explicit CDirNames(const std::string& dir, bool read = true);
  // dir + "/" + the entry named name, or else the one that differs only in case (the first
  // in sorted order), or else name as given; *existed tells which. The name is known from then on.
  std::string PathOf(const std::string& name, bool* existed);

 private:
  std::string dir_;
  std::set<std::string> names_;
  std::map<std::string, std::string> byFoldedName_;  // lower case -> the first such entry
};

}  // namespace plat
