// Item commands: the PC's items, offers, treasure, equipment and inventory choices.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {54, ScriptCommandNotBuilt},  // SetItem
    {111, ScriptCommandNotBuilt},  // GiveItem
    {112, ScriptCommandNotBuilt},  // TakeItem
    {113, ScriptCommandNotBuilt},  // TakeItemEx
    {116, ScriptCommandNotBuilt},  // CheckItem
    {117, ScriptCommandNotBuilt},  // CCheckItem
    {118, ScriptCommandNotBuilt},  // AccumOfferItem
    {121, ScriptCommandNotBuilt},  // Treasure
    {127, ScriptCommandNotBuilt},  // Ready
    {128, ScriptCommandNotBuilt},  // Wear
    {132, ScriptCommandNotBuilt},  // UseContainer
    {182, ScriptCommandNotBuilt},  // InventorySelect
};

}  // namespace

const ScriptCommandGroup kItemCommands = {"item", kEntries, std::size(kEntries)};
