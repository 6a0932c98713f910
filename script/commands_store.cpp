// Store and cargo commands: payments, purchases and a vehicle's cargo.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(114),  // Pay
    NotBuilt(129),  // Buy
    NotBuilt(131),  // SelectAmount
    NotBuilt(133),  // GiveCargo
    NotBuilt(134),  // SelectCargo
    NotBuilt(135),  // SellSelectedCargo
};

}  // namespace

const ScriptCommandGroup kStoreCommands = {"store", kEntries, std::size(kEntries)};
