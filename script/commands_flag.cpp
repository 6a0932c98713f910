// Flag and stored-value commands: game flags, the script flag, bit flags, flag switches
// and the values stored on items and characters.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {71, ScriptCommandNotBuilt},  // SetFlag
    {72, ScriptCommandNotBuilt},  // SetSFlag
    {73, ScriptCommandNotBuilt},  // CheckFlag
    {74, ScriptCommandNotBuilt},  // CCheckFlag
    {75, ScriptCommandNotBuilt},  // CheckFlagSwitch
    {76, ScriptCommandNotBuilt},  // SetBFlag
    {77, ScriptCommandNotBuilt},  // CheckBFlag
    {78, ScriptCommandNotBuilt},  // Flag
    {98, ScriptCommandNotBuilt},  // ScriptVal
    {119, ScriptCommandNotBuilt},  // CheckStoredValue
    {120, ScriptCommandNotBuilt},  // AdjustStoredValue
};

}  // namespace

const ScriptCommandGroup kFlagCommands = {"flag", kEntries, std::size(kEntries)};
