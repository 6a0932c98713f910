// The plug-in console: each line typed goes to the plug-ins in load order; the first answer is
// printed as it is (a plug-in's text is never a format).
#include <string>

#include "framework/console.h"
#include "framework/shell.h"
#include "script/plugin_manager.h"
#include "tools/consoles.h"

int PluginConsole(CPlugInManager* manager) {
  if (!manager) {
    PrintMessage("ERROR (PluginConsole): Plugin manager not created");
    return 1;
  }
  PrintMessage("*** Plugin Console ***");
  PrintMessage("(<Return> to exit)");
  PrintNewLine();
  for (;;) {
    PrintPrompt("> ");
    // A copy: a plug-in that reads a line itself reuses the shared input buffer.
    const std::string line = InputLine(0);
    if (line.empty() || AIsQuitting()) break;
    if (const char* answer = manager->Command(line.c_str()))
      PrintMessage("%s", answer);
    else
      PrintMessage("WARNING (PluginConsole): No plugin returned a value");
  }
  return 1;
}
