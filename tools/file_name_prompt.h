// The question the picture tools open each round with: their heading (or the error that took
// its place; nullptr where that error is printed already), the question and a "> " line, then
// the name typed.
#pragma once
#include <string>

#include "framework/console.h"

// false for an empty answer (or a cancelled one): the tool ends.
inline bool AskFileName(const char* heading, const char* question, std::string* name) {
  if (heading) PrintMessage("%s", heading);
  PrintMessage("%s", question);
  PrintMessage("> ");
  char* typed = nullptr;
  if (!EditString(&typed, nullptr)) return false;
  *name = typed;
  return true;
}
