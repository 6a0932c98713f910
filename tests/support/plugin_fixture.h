// Fixture for tests of plug-ins: the script fixture with the fixture plug-ins (built beside
// the tests) at hand, no answer to the plug-in question remembered and KELVO_PLUGINS unset.
#pragma once
#include <string>
#include <vector>

#include "support/script_fixture.h"

// Resets what plug-in tests share with each other: the answers, the setting, the registration.
void ResetPlugInState();
// Copies the fixture plug-in of that name (demo, demo2, demo_main0, demo_nocommand,
// demo_nomain) to dest under the working directory, making its directories.
void CopyFixturePlugIn(const std::string& name, const std::string& dest);
// The paths of the shared objects loaded into this process.
std::vector<std::string> LoadedObjects();

class PlugInTest : public ScriptTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};
