#include "platform/paths.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace plat {

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && b[i] == '\0';
}

// The entry of dir whose name equals component but for case; the first in sorted order
// when several do, so the answer does not depend on the directory's order. Components
// followed by more of the path must be directories.
bool FindIgnoringCase(const std::string& dir, const std::string& component, bool wantDirectory,
                      std::string* found, bool* opened = nullptr) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (opened) *opened = d != nullptr;
  if (!d) return false;
  std::vector<std::string> matches;
  while (struct dirent* entry = ::readdir(d)) {
    if (SameIgnoringCase(component, entry->d_name)) matches.emplace_back(entry->d_name);
  }
  ::closedir(d);
  std::sort(matches.begin(), matches.end());
  for (const std::string& name : matches) {
    const std::string full = dir.empty() ? name : (dir.back() == '/' ? dir + name : dir + "/" + name);
    if (!wantDirectory || IsDirectory(full)) {
      *found = name;
      return true;
    }
  }
  return false;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string Folded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::string ResolvePath(const char* path, bool* exists) {
  if (exists) *exists = false;
  if (!path) return std::string();
  std::string written(path);
  std::replace(written.begin(), written.end(), '\\', '/');
  if (written.empty()) return written;
  if (Exists(written)) {
    if (exists) *exists = true;
    return written;
  }

  // Most names that are not there as written are new files, or differ in case in their last
  // component only: when the directory holding it is there as written (it opens), only that one
  // is looked for, without a look at every directory on the way.
  const std::size_t lastSlash = written.rfind('/');
  if (lastSlash != std::string::npos && lastSlash > 0 && lastSlash + 1 < written.size()) {
    const std::string dir = written.substr(0, lastSlash + 1);
    std::string found;
    bool opened = false;
    if (FindIgnoringCase(dir, written.substr(lastSlash + 1), false, &found, &opened)) {
      std::string result = dir + found;
      if (exists) *exists = Exists(result);
      return result;
    }
    if (opened) return written;
  }

  // Walk the components; once one has no match the rest cannot exist either and is kept
  // as written, so a file can still be created in a directory found by its case.
  std::string result;
  std::size_t pos = 0;
  if (written[0] == '/') {
    result = "/";
    pos = 1;
  }
  bool matching = true;
  bool asWritten = true;  // result is written's own beginning so far
  while (pos <= written.size()) {
    std::size_t slash = written.find('/', pos);
    const bool last = slash == std::string::npos;
    if (last) slash = written.size();
    const std::string component = written.substr(pos, slash - pos);
    std::string candidate = result + component;
    // The whole name as written is known to be missing.
    if (matching && !component.empty() && ((last && asWritten) || !Exists(candidate))) {
      std::string found;
      if (FindIgnoringCase(result, component, !last, &found)) {
        asWritten = asWritten && found == component;
        candidate = result + found;
      } else {
        matching = false;
      }
    }
    result = candidate;
    if (last) break;
    result += '/';
    pos = slash + 1;
  }
  if (exists) *exists = matching && Exists(result);
  return result;
}

int IsContainedName(const char* name) {
  if (!name || name[0] == '\0') return 0;
  if (IsSeparator(name[0])) return 0;
  if (std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return 0;
  const char* start = name;
  for (const char* p = name;; ++p) {
    if (*p == '\0' || IsSeparator(*p)) {
      if (p - start == 2 && start[0] == '.' && start[1] == '.') return 0;
      if (*p == '\0') break;
      start = p + 1;
    }
  }
  return 1;
}

namespace {

// What the components of path after its first `from` characters are, each looked at without
// following it: all there and none a link, one a link (the first met), or one missing.
enum class Components { kPlain, kLink, kMissing };

Components LookAtComponents(std::size_t from, const std::string& path) {
  for (std::size_t start = from; start < path.size();) {
    if (path[start] == '/') {
      ++start;
      continue;
    }
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    struct stat st;
    if (::lstat(path.substr(0, end).c_str(), &st) != 0) return Components::kMissing;
    if (S_ISLNK(st.st_mode)) return Components::kLink;
    start = end;
  }
  return Components::kPlain;
}

// A link inside base may lead out of it: the deepest part of the joined path that exists,
// with every link followed, must still lie below base. A base that does not exist holds no links.
bool StaysInsideWithLinks(const char* base, const std::string& joined) {
  // The name has no ".." (IsContainedName): only a link below base can take it out. Most names
  // are there as written with no link among their own components, which settles it without
  // resolving the path; else the resolved name's components are looked at the same way, and
  // only when one is a link is the whole path followed. A backslash is a separator to every
  // open: a name that holds one is never taken as written.
  if (joined.find('\\') == std::string::npos && LookAtComponents(std::strlen(base), joined) == Components::kPlain)
    return true;
  std::string part = ResolvePath(joined.c_str());
  const std::size_t baseLength = ResolvePath(base).size();
  const bool link = LookAtComponents(baseLength, part) == Components::kLink;
  if (!link) return true;
  std::string realBase;
  if (!RealPath(base[0] != '\0' ? base : ".", &realBase)) return true;
  if (realBase.back() != '/') realBase += '/';
  while (part.size() > baseLength) {
    std::string real;
    if (RealPath(part.c_str(), &real)) return (real + '/').compare(0, realBase.size(), realBase) == 0;
    struct stat st;
    if (::lstat(part.c_str(), &st) == 0) return false;  // a dangling link: its target is unknown
    const std::size_t cut = part.find_last_of('/');
    if (cut == std::string::npos) break;
    part.resize(cut);
  }
  return true;
}

}  // namespace

int JoinContainedPath(const char* base, const char* name, std::string* out) {
  if (!out || !IsContainedName(name)) return 0;
  if (!base) base = "";
  // An empty base is the working directory, whose links may lead out as any other base's.
  std::string joined(base);
  if (!joined.empty() && !IsSeparator(joined.back())) joined += '/';
  joined += name;
  if (!StaysInsideWithLinks(base, joined)) return 0;
  *out = joined;
  return 1;
}

int RealPath(const char* path, std::string* out) {
  if (!path || !out) return 0;
  const std::string resolved = ResolvePath(path);
  if (resolved.empty()) return 0;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(resolved.c_str(), nullptr), &std::free);
  if (!real) return 0;
  *out = real.get();
  return 1;
}

int ContainedRealPath(const char* dir, const char* path, std::string* out) {
  std::string realDir, realPath;
  if (!out || !RealPath(dir, &realDir) || !RealPath(path, &realPath)) return 0;
  if (realDir.back() != '/') realDir += '/';
  if (realPath.size() <= realDir.size() || realPath.compare(0, realDir.size(), realDir) != 0) return 0;
  *out = realPath;
  return 1;
}

CDirNames::CDirNames(const std::string& dir, bool read) : dir_(dir) {
  if (DIR* d = read ? ::opendir(dir.empty() ? "." : dir.c_str()) : nullptr) {
    while (struct dirent* entry = ::readdir(d)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names_.insert(name);
    }
    ::closedir(d);
  }
  // In sorted order, so the first entry of each folded name is the one ResolvePath takes.
  for (const std::string& name : names_) byFoldedName_.emplace(Folded(name), name);
}

std::string CDirNames::PathOf(const std::string& name, bool* existed) {
  std::string found = name;
  bool known = names_.count(name) > 0;
  if (!known) {
    auto match = byFoldedName_.find(Folded(name));
    if (match != byFoldedName_.end()) {
      found = match->second;
      known = true;
    }
  }
  if (!known) {
    names_.insert(name);
    byFoldedName_.emplace(Folded(name), name);
  }
  if (existed) *existed = known;
  if (dir_.empty()) return found;
  return (dir_.back() == '/' ? dir_ : dir_ + "/") + found;
}

}  // namespace plat
