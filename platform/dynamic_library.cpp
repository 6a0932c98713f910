#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/elf_dynamic.h"
#include "platform/paths.h"

namespace plat {

namespace {

std::string& LibraryError() {
  static std::string error;
  return error;
}

bool EndsWithDll(const std::string& name) {
  return name.size() >= 4 && ::strcasecmp(name.c_str() + name.size() - 4, ".dll") == 0;
}

// How deep libraries beside a plug-in may need one another.
constexpr int kMaxNesting = 8;

// The absolute path, link-free as realpath gives it, opened one component at a time without
// following any: a component made a link since the path was resolved fails the open. O_PATH
// only: nothing behind the last component is opened for reading. The last component's
// descriptor, its directory's in *parent; -1 on failure, with *parent closed.
int OpenWithoutLinks(const std::string& absolute, int* parent) {
  *parent = -1;
  if (absolute.empty() || absolute[0] != '/') return -1;
  int dir = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (std::size_t start = 1; dir >= 0;) {
    std::size_t end = absolute.find('/', start);
    const bool last = end == std::string::npos;
    if (last) end = absolute.size();
    const std::string component = absolute.substr(start, end - start);
    const int next = ::openat(dir, component.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC | (last ? 0 : O_DIRECTORY));
    if (last && next >= 0) {
      *parent = dir;
      return next;
    }
    ::close(dir);
    if (last) return -1;
    dir = next;
    start = end + 1;
  }
  return -1;
}

FileIdentity IdentityOf(const struct stat& st) {
  FileIdentity identity;
  identity.device = st.st_dev;
  identity.inode = st.st_ino;
  identity.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return identity;
}

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether a library of that soname is loaded: the loader gives a library needing the name that
// one, so another file of the name would be loaded for nothing.
bool IsLoaded(const std::string& soname) {
  LibraryHandle library = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (library) ::dlclose(library);
  return library != nullptr;
}

// Every library loaded by its descriptor, which it keeps: a descriptor closed, its name could
// come again for another file, and the loader would give back the library it first loaded
// under that name.
struct LoadedFile {
  FileIdentity identity;
  int fd;
};

std::vector<LoadedFile>& LoadedFiles() {
  static std::vector<LoadedFile> files;
  return files;
}

}  // namespace

std::string LibraryFilePath(const char* name) {
  if (!name) return std::string();
  std::string file(name);
  // Scenarios name the Windows build of a plug-in; ours is the same name with ".so".
  if (EndsWithDll(file)) file.replace(file.size() - 4, 4, ".so");
  return ResolvePath(file.c_str());
}

CLibraryFile::~CLibraryFile() { Close(); }

void CLibraryFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  if (dir_ >= 0) ::close(dir_);
  fd_ = -1;
  dir_ = -1;
  regular_ = false;
  identity_ = FileIdentity();
}

int CLibraryFile::Open(const char* dir, const char* name) {
  Close();
  path_ = LibraryFilePath(name);
  std::string real;
  if (path_.empty() || !ContainedRealPath(dir, path_.c_str(), &real)) return 0;
  path_ = real;
  int parent = -1;
  const int fd = OpenWithoutLinks(real, &parent);
  struct stat st;
  // A link at the last component is a link put there since the path was resolved.
  if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISLNK(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    if (parent >= 0) ::close(parent);
    return 0;
  }
  fd_ = fd;
  dir_ = parent;
  regular_ = S_ISREG(st.st_mode);
  identity_ = IdentityOf(st);
  return 1;
}

int CLibraryFile::OpenBeside(const CLibraryFile& plugIn, const std::string& name) {
  Close();
  path_ = plugIn.path_.substr(0, plugIn.path_.rfind('/') + 1) + name;
  // The plug-in's directory, held since its check: whatever is renamed meanwhile, the entry
  // is looked up in the data set, and a link there is only looked at.
  const int fd = ::openat(plugIn.dir_, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    if (fd >= 0) ::close(fd);
    return 0;
  }
  fd_ = fd;
  regular_ = S_ISREG(st.st_mode);
  identity_ = IdentityOf(st);
  return 1;
}

LibraryHandle CLibraryFile::LoadBeside(CLibraryFile& file, const std::string& neededAs, int depth,
                                       std::vector<std::string>* taken) const {
  if (!file.IsOpen() || !file.IsRegular()) {
    LibraryError() = "not a regular file: " + file.Path();
    return nullptr;
  }
  // Read through the descriptor held: the file checked is the file read.
  DynamicNames names;
  const int readable = ::open(DescriptorPath(file.fd_).c_str(), O_RDONLY | O_CLOEXEC);
  const bool sound = readable >= 0 && ReadDynamicNames(readable, &names);
  if (readable >= 0) ::close(readable);
  if (!sound) {
    LibraryError() = "not a sound 64-bit shared object: " + file.Path();
    return nullptr;
  }
  // The loader matches a needed name to a library loaded by descriptor through its soname only.
  if (!neededAs.empty() && names.soname != neededAs) {
    LibraryError() = file.Path() + " has the soname \"" + names.soname + "\", not the name it is needed by";
    return nullptr;
  }
  for (const std::string& name : names.needed) {
    if (name.find('/') != std::string::npos || std::find(taken->begin(), taken->end(), name) != taken->end())
      continue;
    taken->push_back(name);
    CLibraryFile needed;
    if (IsLoaded(name) || !needed.OpenBeside(*this, name)) continue;
    if (depth >= kMaxNesting) {
      LibraryError() = "libraries beside " + path_ + " need one another too deep";
      return nullptr;
    }
    if (!LoadBeside(needed, name, depth + 1, taken)) return nullptr;
  }
  // The same file loaded before is asked for by the name it was loaded under, and comes back
  // as that library.
  std::string name;
  for (const LoadedFile& loaded : LoadedFiles())
    if (loaded.identity.device == file.identity_.device && loaded.identity.inode == file.identity_.inode)
      name = DescriptorPath(loaded.fd);
  const bool known = !name.empty();
  if (!known) name = DescriptorPath(file.fd_);
  LibraryHandle library = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = ::dlerror();
    LibraryError() = reason ? reason : "cannot load " + file.Path();
    return nullptr;
  }
  if (!known) {
    LoadedFiles().push_back({file.identity_, file.fd_});
    file.fd_ = -1;
  }
  return library;
}

LibraryHandle LoadLibrary(CLibraryFile& file) {
  LibraryError().clear();
  // A library beside it that needs the plug-in back is left to the loader.
  std::vector<std::string> taken = {file.path_.substr(file.path_.rfind('/') + 1)};
  return file.LoadBeside(file, std::string(), 0, &taken);
}

void* FindExport(LibraryHandle library, const char* name) {
  LibraryError().clear();
  if (!library || !name) return nullptr;
  ::dlerror();
  void* symbol = ::dlsym(library, name);
  if (!symbol) {
    const char* reason = ::dlerror();
    LibraryError() = reason ? reason : std::string("no export ") + name;
  }
  return symbol;
}

const std::string& LastLibraryError() { return LibraryError(); }

}  // namespace plat
