// Creature and NPC definition commands: script-made and deleted definitions.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {168, ScriptCommandNotBuilt},  // CreateCreatureDef
    {169, ScriptCommandNotBuilt},  // DeleteCreatureDef
    {170, ScriptCommandNotBuilt},  // ApplyCreatureTempDefs
    {171, ScriptCommandNotBuilt},  // CreateNPCDef
    {172, ScriptCommandNotBuilt},  // DeleteNPCDef
};

}  // namespace

const ScriptCommandGroup kDefinitionCommands = {"definition", kEntries, std::size(kEntries)};
