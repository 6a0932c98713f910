// Character condition commands: traps, damage, ability checks, healing and cures.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {66, ScriptCommandNotBuilt},  // Trap
    {67, ScriptCommandNotBuilt},  // Damage
    {69, ScriptCommandNotBuilt},  // AbilCheck
    {86, ScriptCommandNotBuilt},  // CheckCondition
    {87, ScriptCommandNotBuilt},  // Heal
    {88, ScriptCommandNotBuilt},  // HealVehicle
    {108, ScriptCommandNotBuilt},  // CheckIncap
    {109, ScriptCommandNotBuilt},  // Cure
    {110, ScriptCommandNotBuilt},  // GiveSP
    {146, ScriptCommandNotBuilt},  // CheckVehicle
};

}  // namespace

const ScriptCommandGroup kConditionCommands = {"condition", kEntries, std::size(kEntries)};
