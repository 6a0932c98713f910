// Advancement commands: bonuses, point-counter modifiers, spells, resistances and gifts.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {136, ScriptCommandNotBuilt},  // GivePCMB
    {137, ScriptCommandNotBuilt},  // GivePointCM
    {138, ScriptCommandNotBuilt},  // RemovePointCM
    {139, ScriptCommandNotBuilt},  // GiveCSpells
    {140, ScriptCommandNotBuilt},  // GiveCSpellsEx
    {141, ScriptCommandNotBuilt},  // CheckSPCost
    {142, ScriptCommandNotBuilt},  // GivePCRes
    {143, ScriptCommandNotBuilt},  // PCRes
    {144, ScriptCommandNotBuilt},  // Give
};

}  // namespace

const ScriptCommandGroup kAdvancementCommands = {"advancement", kEntries, std::size(kEntries)};
