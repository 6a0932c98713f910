// The healing and vehicle commands of the condition group: hit, hull and spell points
// restored, and the tests of the PC's vehicle. Handlers of the condition commands' table.
#pragma once

class CGame;
class CScriptEngine;
class ScriptArgView;

namespace condition_commands {

int Heal(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int HealVehicle(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int GiveSP(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int CheckVehicle(CGame& game, CScriptEngine& engine, const ScriptArgView& args);

}  // namespace condition_commands
