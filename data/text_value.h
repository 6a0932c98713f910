// A text value of a keyword line in the map and character files: a text in double quotes,
// or without quotes the rest of the line. An empty text and "<NULL>" stand for none.
#pragma once
#include <cstdio>

class CLineCursor;

// Replaces the owned text (a heap copy, freed with delete[]) with the line's text, or none.
// 0 out of memory (the old text kept).
int ReadOwnedTextValue(CLineCursor& values, char** field);
// "keyword "text"" on a line of its own, for a text that is set.
void WriteQuotedTextLine(std::FILE* file, const char* keyword, const char* text);
