// The options of the script command Party, read left to right on one line, and the switch of
// the active character the party commands share.
#pragma once

class CGame;
class CGPC;
class ScriptArgView;

// The command's result: 1 done (also when an option ended it early), 0 after its error exit.
int RunPartyOptions(CGame& game, const ScriptArgView& args);

// incoming becomes active: the outgoing character's creature keeps the party's position and
// tile; the party stands where incoming's creature does while split, or with takePosition.
void SwitchActiveMember(CGame& game, CGPC* incoming, bool takePosition);
// "%s:" with the member's name.
void PrintMemberName(const CGPC* member);
