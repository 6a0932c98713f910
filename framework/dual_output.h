// Lines written to a text display, a file, or both (the quick-help export, developer tools).
#pragma once
#include <cstdio>

#include "framework/file_handle.h"

class CTextDisplay;

class CDualOutput {
 public:
  CDualOutput() = default;
  CDualOutput(const CDualOutput&) = delete;
  CDualOutput& operator=(const CDualOutput&) = delete;

  void SetDisplay(CTextDisplay* newDisplay) { display = newDisplay; }
  // Created for binary writing, replacing a file that is open. 1/0.
  int OpenFile(const char* path);
  // 1 when every line reached the file and it closed cleanly; 0 otherwise, or without a file.
  int CloseFile();
  // The display gets the text word-wrapped with a newline, the file the text and a line
  // feed. The display's result, 1 without one; 0 for a nullptr format.
  int Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void NewLine();
  void DisplayNewLine();
  void FileNewLine();

  CTextDisplay* display = nullptr;  // not owned
  FileHandle file;
};
