// kelvo [config-path]: loads libkelvo.so from the directory of this program and runs the
// engine's entry on this thread. Exit status 0 when the engine started and ran, 1 otherwise;
// the headless backend ends a scripted run itself with 2 (script refused, or a step failed)
// or 3 (stuck).
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

using ExeMainFn = int (*)(void* instance, void* unused, const char* commandLine);

std::string ProgramDirectory(const char* argv0) {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  std::string self = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(argv0);
  size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string(".") : self.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  std::string library = ProgramDirectory(argv[0]) + "/libkelvo.so";
  // RTLD_GLOBAL: plug-ins resolve the engine's call-backs from it.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    std::fprintf(stderr, "kelvo: cannot load %s: %s\n", library.c_str(), dlerror());
    return 1;
  }
  auto exeMain = reinterpret_cast<ExeMainFn>(dlsym(handle, "ExeMain"));
  if (!exeMain) {
    std::fprintf(stderr, "kelvo: %s has no ExeMain\n", library.c_str());
    return 1;
  }
  const char* commandLine = argc > 1 ? argv[1] : "";
  return exeMain(handle, nullptr, commandLine) == 1 ? 0 : 1;
}
