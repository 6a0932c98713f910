// The world-state commands' handlers, by topic in script/commands_world_<topic>.cpp; their
// rows are in script/commands_world.cpp.
#pragma once

class CGame;
class CScriptEngine;
class ScriptArgView;

// Light, darkness and wind (commands_world_light.cpp).
int SetLightSource(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int SetDarkness(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int CheckDarkness(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int CheckVis(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int SetWind(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int SetWindCount(CGame& game, CScriptEngine& engine, const ScriptArgView& args);

// Game values tested and set (commands_world_values.cpp).
int Check(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
int Set(CGame& game, CScriptEngine& engine, const ScriptArgView& args);

// The utility command (commands_world_util.cpp).
int Util(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
