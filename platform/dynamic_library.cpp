#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

// The absolute path, link-free as realpath gives it, opened one component at a time without
// following any: a component made a link since the path was resolved fails the open. O_PATH
// only: nothing behind the last component is opened for reading. -1 on failure.
int OpenWithoutLinks(const std::string& absolute) {
  if (absolute.empty() || absolute[0] != '/') return -1;
  int dir = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (std::size_t start = 1; dir >= 0;) {
    std::size_t end = absolute.find('/', start);
    const bool last = end == std::string::npos;
    if (last) end = absolute.size();
    const std::string component = absolute.substr(start, end - start);
    const int next = ::openat(dir, component.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC | (last ? 0 : O_DIRECTORY));
    ::close(dir);
    if (last) return next;
    dir = next;
    start = end + 1;
  }
  return -1;
}

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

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
  fd_ = -1;
  regular_ = false;
  identity_ = FileIdentity();
}

int CLibraryFile::Open(const char* dir, const char* name) {
  Close();
  path_ = LibraryFilePath(name);
  std::string real;
  if (path_.empty() || !ContainedRealPath(dir, path_.c_str(), &real)) return 0;
  path_ = real;
  const int fd = OpenWithoutLinks(real);
  struct stat st;
  // A link at the last component is a link put there since the path was resolved.
  if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISLNK(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    return 0;
  }
  fd_ = fd;
  regular_ = S_ISREG(st.st_mode);
  identity_.device = st.st_dev;
  identity_.inode = st.st_ino;
  identity_.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return 1;
}

LibraryHandle LoadLibrary(CLibraryFile& file) {
  LibraryError().clear();
  if (!file.IsOpen() || !file.IsRegular()) {
    LibraryError() = "not a regular file: " + file.Path();
    return nullptr;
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
