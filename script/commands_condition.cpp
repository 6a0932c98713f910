// Character condition commands: traps, damage, ability checks, healing and cures.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(66),  // Trap
    NotBuilt(67),  // Damage
    NotBuilt(69),  // AbilCheck
    NotBuilt(86),  // CheckCondition
    NotBuilt(87),  // Heal
    NotBuilt(88),  // HealVehicle
    NotBuilt(108),  // CheckIncap
    NotBuilt(109),  // Cure
    NotBuilt(110),  // GiveSP
    NotBuilt(146),  // CheckVehicle
};

}  // namespace

const ScriptCommandGroup kConditionCommands = {"condition", kEntries, std::size(kEntries)};
