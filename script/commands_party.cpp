// Party commands: the party iterator and commands on a selected member.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(184),  // PartyIterator
    NotBuilt(185),  // Party
};

}  // namespace

const ScriptCommandGroup kPartyCommands = {"party", kEntries, std::size(kEntries)};
