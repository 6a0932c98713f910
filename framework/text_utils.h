// Heap copies of texts and small text and byte-buffer routines.
#pragma once
#include <memory>

// A new heap copy (free it with delete[]); nullptr for nullptr, or with an ERROR line when
// it cannot be allocated.
char* AllocString(const char* text);
// Makes *text a copy of src. A text of the same length is overwritten in place, so a
// pointer handed out before stays valid; otherwise the old text is freed (delete[]) and
// replaced. 1/0.
int UpdateAllocString(char** text, const char* src);
int UpdateAllocString(std::unique_ptr<char[]>* text, const char* src);  // the owner keeps its text on failure

// c for the codes 32 .. 126, else 0.
char FilterPrintableChar(char c);
// A lower-case copy of at most 512 characters in the scratch buffer.
char* LowerCaseTemp(const char* text);
// Copies at most n characters lower-cased, stopping after the terminator; like strncpy,
// dst is not terminated when src has n characters or more. dst.
char* LowerCaseCopy(const char* src, char* dst, int n);
// Moves the cursor over at most max blanks (spaces and tabs); the number skipped.
int SkipSpaces(const char** cursor, int max);
int SkipSpaces(char** cursor, int max);

// Bytes 0 .. total-n-1 move to n .. total-1 (ShiftRight) or back (ShiftLeft); 0 unless
// n > 0 and total > 1.
int ShiftRight(char* buffer, int n, int total);
int ShiftLeft(char* buffer, int n, int total);

// The name before its last "." (all of it without one) into out, which holds n bytes
// including the terminator; an empty text for a nullptr name. out.
char* GetBaseName(char* out, const char* name, int n);
// The text after the last ".", or nullptr.
const char* GetFileExtension(const char* name);
