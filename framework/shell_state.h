// Module state of the shell, shared by its files only.
#pragma once
#include <cstdint>

#include "platform/messages.h"

class CMessageHandler;

struct ShellState {
  void* instance = nullptr;
  plat::WindowHandle mainWindow = nullptr;
  CMessageHandler* handler = nullptr;
  std::uint8_t quitting = 0;     // raised by AQuit, never lowered
  std::uint8_t sleepDepth = 0;   // ASleep waits running, nested
  const char* startArgument = nullptr;  // the command line; not copied
  CMessageHandler* app = nullptr;       // made by CreateGameUI, deleted by EndApp
};

ShellState& Shell();
