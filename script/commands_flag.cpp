// Flag and stored-value commands: game flags, the script flag, bit flags, flag switches
// and the values stored on items and characters.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(71),  // SetFlag
    NotBuilt(72),  // SetSFlag
    NotBuilt(73),  // CheckFlag
    NotBuilt(74),  // CCheckFlag
    NotBuilt(75),  // CheckFlagSwitch
    NotBuilt(76),  // SetBFlag
    NotBuilt(77),  // CheckBFlag
    NotBuilt(78),  // Flag
    NotBuilt(98),  // ScriptVal
    NotBuilt(119),  // CheckStoredValue
    NotBuilt(120),  // AdjustStoredValue
};

}  // namespace

const ScriptCommandGroup kFlagCommands = {"flag", kEntries, std::size(kEntries)};
