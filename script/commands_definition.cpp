// Creature and NPC definition commands: script-made and deleted definitions.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(168),  // CreateCreatureDef
    NotBuilt(169),  // DeleteCreatureDef
    NotBuilt(170),  // ApplyCreatureTempDefs
    NotBuilt(171),  // CreateNPCDef
    NotBuilt(172),  // DeleteNPCDef
};

}  // namespace

const ScriptCommandGroup kDefinitionCommands = {"definition", kEntries, std::size(kEntries)};
