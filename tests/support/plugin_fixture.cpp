/*
 * Supplies plug-in tests with library files in the working directory, a way to load them and a
 * list of what the process has loaded. Shared state is reset on both sides of each test, because
 * it belongs to the process and would carry over to the next one.
 */
#include "support/plugin_fixture.h"

#include <link.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/dynamic_library.h"
#include "script/plugin_manager.h"
#include "script/plugin_permission.h"

namespace fs = std::filesystem;

void ResetPlugInState() {
  ResetPlugInPermissions();
  unsetenv("KELVO_PLUGINS");
  SetAPIGame(nullptr);
}

void CopyFixturePlugIn(const std::string& name, const std::string& dest) {
  const fs::path to(dest);
  if (to.has_parent_path()) fs::create_directories(to.parent_path());
  fs::copy_file(std::string(KELVO_PLUGIN_FIXTURES_DIR) + "/" + name + ".so", to,
                fs::copy_options::overwrite_existing);
}

int LoadPlugIn(CPlugInManager& manager, const char* name) {
  plat::CLibraryFile library;
  library.Open("DATA1", name);
  return manager.Load(library);
}

std::vector<std::string> LoadedObjects() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, std::size_t, void* data) {
        static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name ? info->dlpi_name : "");
        // Returning 0 keeps the iteration going; another value would end it after the first
        // object.
        return 0;
      },
      &names);
  return names;
}

void PlugInTest::SetUp() {
  ScriptTest::SetUp();
  ResetPlugInState();
}

void PlugInTest::TearDown() {
  // The reset comes before the base fixture is taken down, the reverse of SetUp.
  ResetPlugInState();
  ScriptTest::TearDown();
}
