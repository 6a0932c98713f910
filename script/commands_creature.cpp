// Creature commands: tests and changes of the map's creatures, their anger and damage.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(48),  // CheckCreature
    NotBuilt(49),  // CheckCreatureEx
    NotBuilt(50),  // CheckCreatures
    NotBuilt(52),  // SetCreature
    NotBuilt(53),  // SetMapCreatures
    NotBuilt(55),  // Anger
    NotBuilt(56),  // CheckCombat
    NotBuilt(68),  // CreatureDamage
    NotBuilt(70),  // CreatureAbilCheck
    NotBuilt(178),  // SwapCreatureID
};

}  // namespace

const ScriptCommandGroup kCreatureCommands = {"creature", kEntries, std::size(kEntries)};
