// The shell makes the application object through a factory that the game layer registers,
// so the framework never includes the game.
#pragma once

class CMessageHandler;

struct GameUIFactory {
  CMessageHandler* (*create)() = nullptr;  // nullptr when the object cannot be made
  void (*setConfigPath)(CMessageHandler* ui, const char* path) = nullptr;  // path may be nullptr
  int (*start)(CMessageHandler* ui) = nullptr;                             // 1/0
  void (*destroy)(CMessageHandler* ui) = nullptr;
};

void SetGameUIFactory(const GameUIFactory* factory);  // not copied: a static of the game layer
const GameUIFactory* GetGameUIFactory();
