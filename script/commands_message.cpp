// Message, picture, sound and effect commands: composed messages, pictures, sounds,
// map-display effects, the view map, the display focus and the redraw flags.
// Until their modules are built, each entry answers through the marker.
#include <iterator>

#include "script/script_command_groups.h"

namespace {

constexpr ScriptCommandEntry kEntries[] = {
    {23, ScriptCommandNotBuilt},  // CMessage
    {24, ScriptCommandNotBuilt},  // Sound
    {25, ScriptCommandNotBuilt},  // FX
    {26, ScriptCommandNotBuilt},  // TileFX
    {27, ScriptCommandNotBuilt},  // DrawTiles
    {85, ScriptCommandNotBuilt},  // Image
    {91, ScriptCommandNotBuilt},  // RangeFX
    {115, ScriptCommandNotBuilt},  // PMessage
    {125, ScriptCommandNotBuilt},  // Look
    {126, ScriptCommandNotBuilt},  // View
    {156, ScriptCommandNotBuilt},  // SetRedraw
    {157, ScriptCommandNotBuilt},  // NeedRedraw
    {158, ScriptCommandNotBuilt},  // SetView
};

}  // namespace

const ScriptCommandGroup kMessageCommands = {"message", kEntries, std::size(kEntries)};
