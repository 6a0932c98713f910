// Vector frame and vector tile commands.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {173, ScriptCommandNotBuilt},  // CreateVFrame
    {174, ScriptCommandNotBuilt},  // EditVFrame
    {175, ScriptCommandNotBuilt},  // DeleteVFrame
    {176, ScriptCommandNotBuilt},  // CreateVTile
    {177, ScriptCommandNotBuilt},  // DeleteVTile
};

}  // namespace

const ScriptCommandGroup kVectorCommands = {"vector", kEntries, std::size(kEntries)};
