// Store and cargo commands: payments, purchases and a vehicle's cargo.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {114, ScriptCommandNotBuilt},  // Pay
    {129, ScriptCommandNotBuilt},  // Buy
    {131, ScriptCommandNotBuilt},  // SelectAmount
    {133, ScriptCommandNotBuilt},  // GiveCargo
    {134, ScriptCommandNotBuilt},  // SelectCargo
    {135, ScriptCommandNotBuilt},  // SellSelectedCargo
};

}  // namespace

const ScriptCommandGroup kStoreCommands = {"store", kEntries, std::size(kEntries)};
