// Targeting and ally commands: selected targets, their damage and effects, allies.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(89),  // SelectTarget
    NotBuilt(90),  // SelectTargetEx
    NotBuilt(92),  // SetAttackTargetCreature
    NotBuilt(93),  // DamageSelectedTarget
    NotBuilt(94),  // DoEffectSelectedTarget
    NotBuilt(95),  // SelectCreateAlly
    NotBuilt(96),  // CreateAlly
    NotBuilt(97),  // Effect
};

}  // namespace

const ScriptCommandGroup kTargetingCommands = {"targeting", kEntries, std::size(kEntries)};
