// Reading the values of one keyword line from its text, so that a value missing at the end
// of a line is never taken from the next one. New readers use CLineCursor directly.
#pragma once
#include <cstdio>
#include <string>

// Up to max decimal numbers from the start of text (blanks between them); reading stops at
// the first word that does not begin with a number. The count read; *end (optional) points
// behind the last one.
int ScanLineValues(const char* text, long* values, int max, const char** end = nullptr);
// Blanks, then a text in double quotes closed on the same line; *text moves behind the
// closing quote. false (text unchanged) when there is none.
bool ScanQuotedText(const char** text, std::string* out);
// The first word after blanks; empty when there is none.
std::string ScanLineWord(const char* text);
// The rest of the current line of an open file, however long; the line break is left unread.
std::string ReadLineText(std::FILE* file);
