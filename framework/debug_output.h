// The debug-output switch and its prints on the current text display. Every print gives 1
// and prints nothing while the switch is off (as it is at start).
#pragma once

// Flips the switch; the new state.
int ToggleDebugOutput();
int IsDebugOutputOn();
// "DBG: " and the formatted text (at most 511 characters), with a newline.
int DebugMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The formatted text as it is, with and without a newline.
int DebugText(const char* format, ...) __attribute__((format(printf, 1, 2)));
int DebugTextNoLF(const char* format, ...) __attribute__((format(printf, 1, 2)));
int DebugNewLine();
// Switch off (tests).
void ResetDebugOutput();
