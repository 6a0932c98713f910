// Creature commands: tests and changes of the map's creatures, their anger and damage.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {48, ScriptCommandNotBuilt},  // CheckCreature
    {49, ScriptCommandNotBuilt},  // CheckCreatureEx
    {50, ScriptCommandNotBuilt},  // CheckCreatures
    {52, ScriptCommandNotBuilt},  // SetCreature
    {53, ScriptCommandNotBuilt},  // SetMapCreatures
    {55, ScriptCommandNotBuilt},  // Anger
    {56, ScriptCommandNotBuilt},  // CheckCombat
    {68, ScriptCommandNotBuilt},  // CreatureDamage
    {70, ScriptCommandNotBuilt},  // CreatureAbilCheck
    {178, ScriptCommandNotBuilt},  // SwapCreatureID
};

}  // namespace

const ScriptCommandGroup kCreatureCommands = {"creature", kEntries, std::size(kEntries)};
