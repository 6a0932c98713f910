#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <strings.h>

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

}  // namespace

std::string LibraryFilePath(const char* name) {
  if (!name) return std::string();
  std::string file(name);
  // Scenarios name the Windows build of a plug-in; ours is the same name with ".so".
  if (EndsWithDll(file)) file.replace(file.size() - 4, 4, ".so");
  return ResolvePath(file.c_str());
}

LibraryHandle LoadLibrary(const char* name) {
  LibraryError().clear();
  std::string path = LibraryFilePath(name);
  if (path.empty()) {
    LibraryError() = "no library name";
    return nullptr;
  }
  // dlopen searches the system's directories for a name without a slash.
  if (path.find('/') == std::string::npos) path = "./" + path;
  LibraryHandle library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = ::dlerror();
    LibraryError() = reason ? reason : "cannot load " + path;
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
