/*
 * Hands the framework a table of functions that make, configure, start and delete a CGameUI
 * through CMessageHandler pointers; the downcasts need objects made by Create.
 */
#include "game/game_ui_factory_registration.h"

#include "framework/game_ui_factory.h"
#include "game/game_ui.h"

namespace {

CMessageHandler* Create() { return new CGameUI(); }
void SetConfigPath(CMessageHandler* ui, const char* path) { static_cast<CGameUI*>(ui)->SetConfigPath(path); }
int Start(CMessageHandler* ui) { return static_cast<CGameUI*>(ui)->Start(); }
void Destroy(CMessageHandler* ui) { delete static_cast<CGameUI*>(ui); }

const GameUIFactory kFactory{Create, SetConfigPath, Start, Destroy};

}  // namespace

void RegisterGameUIFactory() { SetGameUIFactory(&kFactory); }
