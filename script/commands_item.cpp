// Item commands: the PC's items, offers, treasure, equipment and inventory choices.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    NotBuilt(54),  // SetItem
    NotBuilt(111),  // GiveItem
    NotBuilt(112),  // TakeItem
    NotBuilt(113),  // TakeItemEx
    NotBuilt(116),  // CheckItem
    NotBuilt(117),  // CCheckItem
    NotBuilt(118),  // AccumOfferItem
    NotBuilt(121),  // Treasure
    NotBuilt(127),  // Ready
    NotBuilt(128),  // Wear
    NotBuilt(132),  // UseContainer
    NotBuilt(182),  // InventorySelect
};

}  // namespace

const ScriptCommandGroup kItemCommands = {"item", kEntries, std::size(kEntries)};
