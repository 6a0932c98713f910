// World-state commands: saving, light and darkness, wind, turns, the win, tests of the
// world and the script's situation.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {29, ScriptCommandNotBuilt},  // AutoSave
    {79, ScriptCommandNotBuilt},  // SetLightSource
    {80, ScriptCommandNotBuilt},  // SetDarkness
    {81, ScriptCommandNotBuilt},  // CheckDarkness
    {82, ScriptCommandNotBuilt},  // CheckVis
    {83, ScriptCommandNotBuilt},  // SetWind
    {84, ScriptCommandNotBuilt},  // SetWindCount
    {123, ScriptCommandNotBuilt},  // Pass
    {124, ScriptCommandNotBuilt},  // Win
    {145, ScriptCommandNotBuilt},  // Check
    {147, ScriptCommandNotBuilt},  // CheckScriptType
    {148, ScriptCommandNotBuilt},  // CheckMapLoadType
    {155, ScriptCommandNotBuilt},  // Set
    {159, ScriptCommandNotBuilt},  // TurnResults
    {160, ScriptCommandNotBuilt},  // Util
};

}  // namespace

const ScriptCommandGroup kWorldCommands = {"world", kEntries, std::size(kEntries)};
