// The commands keys reach in the two game views, and the table that runs each by its code.
// Codes 1-47 are the command words of keymap.dat; the codes above are reached only through
// built-in keys.
#pragma once
#include <cstdint>

#include "game/game_ui_control.h"

class CGameUI;

// The game modes whose keys reach commands.
enum KeyView : int {
  kViewOverhead = kUIModeOverhead,
  kViewFirstPerson = kUIModeFirstPerson,
};

enum KeyCommand : std::uint8_t {
  kCmdNone = 0,  // no command; in a key-map definition, an unknown word (illegal in both views)
  kCmdLeft = 1,
  kCmdRight,
  kCmdUp,
  kCmdDown,
  kCmdAttack,
  kCmdBoard,
  kCmdCast,
  kCmdDescend,
  kCmdDrop,
  kCmdEnter,  // 10
  kCmdFire,
  kCmdGet,
  kCmdHyperwarp,
  kCmdIgnite,
  kCmdInventory,
  kCmdJump,
  kCmdKlimb,
  kCmdLaunch,
  kCmdLook,
  kCmdMagic,  // 20
  kCmdMoveNPC,
  kCmdNegate,
  kCmdOffer,
  kCmdPass,
  kCmdQuitSave,
  kCmdQuitNoSave,
  kCmdReady,
  kCmdRest,
  kCmdSteal,
  kCmdTalk,  // 30
  kCmdUnlock,
  kCmdUse,
  kCmdUseInv,
  kCmdUseVeh,
  kCmdView,
  kCmdWear,
  kCmdExit,
  kCmdYell,
  kCmdStats,
  kCmdStatsList,  // 40
  kCmdSgo,
  kCmdSgoSelect,
  kCmdSgoNotMet,
  kCmdSgoNotAttacking,
  kCmdSgoHP,
  kCmdSgoDelayed,
  kCmdSgoAlly,  // 47, the last command word
  kCmdCheatMode,
  kCmdPartyOrPass,
  kCmdHelp,
  kCmdQuickHelp,
  kCmdOptions,
  kCmdSaveGame,
  kCmdLoadGame,
  kCmdScreenLockOptions,
  kCmdScreenLock,
  kCmdTestKey,
  kCmdScriptConsole,
  kCmdCheatMenu,
  kCmdNextAnimFrame,
  kCmdPrevAnimFrame,
  kCmdCount  // one past the last code
};

constexpr int kLastKeyMapCommand = kCmdSgoAlly;

// Runs the command of code for view. 1 with the command's result in *result; 0 when the
// command is illegal in that view (or code is no command), after "-ILLEGAL COMMAND!".
int RunKeyCommand(CGameUI& ui, int code, int view, int* result);
// Whether view has a routine for code (false where the command is illegal there).
bool KeyCommandLegal(int code, int view);
