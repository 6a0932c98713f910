// Fixture for tests of plug-ins: the script fixture with the fixture plug-ins (built beside
// the tests) at hand, no answer to the plug-in question remembered and KELVO_PLUGINS unset.
#pragma once
#include <string>
#include <vector>

#include "support/script_fixture.h"

class CPlugInManager;

// Resets what plug-in tests share with each other: the answers, the setting, the registration.
void ResetPlugInState();
// Copies the fixture plug-in of that name (demo, demo2, demo_main0, demo_nocommand,
// demo_nomain, demo_load_crash, demo_main_crash, demo_helped) or the library of that name
// (libdemohelper, libdemobase, demohelper_other, demohelper_crash, demohelper_nosoname) to
// dest under the working directory, making its directories.
void CopyFixturePlugIn(const std::string& name, const std::string& dest);
// Loads the library of that name, opened inside DATA1 as the configuration opens one, into
// the manager (CPlugInManager::Load's result).
int LoadPlugIn(CPlugInManager& manager, const char* name);
// The paths of the shared objects loaded into this process.
std::vector<std::string> LoadedObjects();

class PlugInTest : public ScriptTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};
