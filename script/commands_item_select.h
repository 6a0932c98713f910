// InventorySelect: a numbered menu made of a script's arguments, and what a chosen entry does
// (sold, jumped to, handed to a template run). One handler of the item commands' table.
#pragma once

class CGame;
class CScriptEngine;
class ScriptArgView;

namespace item_commands {

int InventorySelect(CGame& game, CScriptEngine& engine, const ScriptArgView& args);

}  // namespace item_commands
