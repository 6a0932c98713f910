// The console layer: every message, prompt and question of the program goes through these
// free functions, on the current text display and the one keyboard input object.
#pragma once
#include <cstdint>

class CTextDisplay;
class CTextInput;

// Binding.
int SetConsoleInput(CTextInput* input);
int SetConsoleDisplay(CTextDisplay* display);
int SwitchTextDisplay(CTextDisplay* display);
CTextDisplay* GetTextDisplay();
CTextInput* GetTextInput();
char* GetInputBuffer();  // the shared 512-byte line-input buffer

// Output on the current display. The formats are the program's own; a text from data, a
// save, a script or the player is always passed as an argument ("%s").
int PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
int PrintPrompt(const char* format, ...) __attribute__((format(printf, 1, 2)));
int PrintMessageClipped(const char* format, ...) __attribute__((format(printf, 1, 2)));
int PrintText(const char* text);
int PrintLines(const char* text);
int PrintChar(char c);
int PrintNewLine();
int SetTextAutoPause(int flag);
int GetTextAutoPause();

// Input.
int InputKey();
int InputKeyEcho();
char* InputLine(int max);
char* InputLineEdit(int max);
char* InputLineMode(int max, int mode);
int EditString(char** result, const char* prefill);
int EditStringEx(char** result, const char* prefill);
int EditStringMode(char** result, const char* prefill, int mode);
// EditStringEx with the prefill offered as a default: a character typed first replaces it,
// while Return keeps it and a cursor or editing key first edits it.
int EditStringOffered(char** result, const char* offered);
int InputInt(std::int32_t* value);
int InputShort(std::int16_t* value);
int InputWord(std::uint16_t* value);
int InputByte(std::uint8_t* value);
void SetInputMode(int mode);
int GetInputMode(int mode);

// Questions and pauses.
int AskQuit();
int AskYesNo();
int WaitYesNo();
int PressAnyKey();
int PagePause(CTextDisplay* display);

// Back to the state at load (tests).
void ResetConsole();
