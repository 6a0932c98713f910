// Advancement commands: bonuses, point-counter modifiers, spells, resistances and gifts.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(136),  // GivePCMB
    NotBuilt(137),  // GivePointCM
    NotBuilt(138),  // RemovePointCM
    NotBuilt(139),  // GiveCSpells
    NotBuilt(140),  // GiveCSpellsEx
    NotBuilt(141),  // CheckSPCost
    NotBuilt(142),  // GivePCRes
    NotBuilt(143),  // PCRes
    NotBuilt(144),  // Give
};

}  // namespace

const ScriptCommandGroup kAdvancementCommands = {"advancement", kEntries, std::size(kEntries)};
