// The line entry of the enhanced creation form: a field that the arrow keys, Return and
// Escape leave, each telling the form where to go next.
#pragma once

class CTextInput;

// Edits buffer (max + 1 bytes) on the input object, starting from its text when prefill is
// set. Ends on Return, Escape, or Up or Down pressed as arrow keys (typed '&' and '(' share
// their codes and are text); *endKey is that key, or 0 when the program is quitting. 1, or
// 0 for a missing argument.
int GetCCString(char* buffer, int* endKey, CTextInput* input, int max, int prefill);
