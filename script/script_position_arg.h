// A position argument of the commands that take one: "PC" (the party), "TARGET" (the
// script-call target) or two numbers x y.
#pragma once

class CGame;
class ScriptArgView;

// The named position at argument i, or nullptr when the argument names none.
bool ScriptNamedPosition(const CGame& game, const ScriptArgView& args, int i, int* x, int* y);
// The position from argument i: the index behind it, or 0 after the underrun line when the y
// of x y is missing.
int ReadScriptPosition(const CGame& game, const ScriptArgView& args, int i, int* x, int* y);
