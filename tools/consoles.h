// The two consoles of the cheat menu: the plug-in console ('-') sends each typed line to the
// loaded plug-ins and prints the first answer; the script console ('=', Shift+F12) runs each
// typed line as one script command on the game's embedded engine.
#pragma once
#include <string>
#include <vector>

class CGame;
class CPlugInManager;
class CScriptLine;

// Without a manager only its ERROR line. 1.
int PluginConsole(CPlugInManager* manager);
// 1.
int console(CGame& game);

// A typed line that is a command, as the console takes it: its words into line (what line
// held is freed), run on the game's engine with the redraw on, the result state and tag
// shown. 0 after "Invalid command" when the line names none; line is then as it was.
int RunConsoleLine(CGame& game, const std::string& text, CScriptLine* line);
// The line built last run again.
void RunConsoleCommand(CGame& game, CScriptLine* line);

// Most arguments a console line stores; the editor's 511 characters keep a line below it.
constexpr int kConsoleMaxArgs = 256;

// A console line in words: the command word up to the first blank or line break, then the
// arguments, separated by blanks; an argument that starts with a double quote runs to the
// next one (or to the end of the line) and keeps its blanks, without the quotes. 0 when the
// line has no word.
int SplitConsoleLine(const char* text, std::string* word, std::vector<std::string>* args);
