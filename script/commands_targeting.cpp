// Targeting and ally commands: selected targets, their damage and effects, allies.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {89, ScriptCommandNotBuilt},  // SelectTarget
    {90, ScriptCommandNotBuilt},  // SelectTargetEx
    {92, ScriptCommandNotBuilt},  // SetAttackTargetCreature
    {93, ScriptCommandNotBuilt},  // DamageSelectedTarget
    {94, ScriptCommandNotBuilt},  // DoEffectSelectedTarget
    {95, ScriptCommandNotBuilt},  // SelectCreateAlly
    {96, ScriptCommandNotBuilt},  // CreateAlly
    {97, ScriptCommandNotBuilt},  // Effect
};

}  // namespace

const ScriptCommandGroup kTargetingCommands = {"targeting", kEntries, std::size(kEntries)};
