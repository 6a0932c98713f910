// Frame, tile and sound commands: script-made frames, tiles and sounds.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {161, ScriptCommandNotBuilt},  // CreateFrame
    {162, ScriptCommandNotBuilt},  // CreateTile
    {163, ScriptCommandNotBuilt},  // EditFrame
    {164, ScriptCommandNotBuilt},  // DeleteFrame
    {165, ScriptCommandNotBuilt},  // DeleteTile
    {166, ScriptCommandNotBuilt},  // CreateSound
    {167, ScriptCommandNotBuilt},  // DeleteSound
};

}  // namespace

const ScriptCommandGroup kFrameCommands = {"frame", kEntries, std::size(kEntries)};
