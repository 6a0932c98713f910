// The built-in key tables of the overhead and the first-person view.
#include "game/builtin_keys.h"

#include <cstddef>

#include "game/key_commands.h"
#include "platform/keys.h"

namespace {

constexpr int Letter(char c) { return plat::kVkA + (c - 'A'); }
constexpr int Function(int n) { return plat::kVkF1 + n - 1; }

constexpr BuiltInKey kOverheadKeys[] = {
    {plat::kVkTab, kCmdCheatMode, kCmdNone, kCmdNone},
    {plat::kVkReturn, kCmdSgo, kCmdSgoSelect, kCmdNone},
    {plat::kVkSpace, kCmdPass, kCmdNone, kCmdNone},
    {plat::kVkLeft, kCmdLeft, kCmdNone, kCmdNone},
    {plat::kVkUp, kCmdUp, kCmdNone, kCmdNone},
    {plat::kVkRight, kCmdRight, kCmdNone, kCmdNone},
    {plat::kVkDown, kCmdDown, kCmdNone, kCmdNone},
    {Letter('A'), kCmdAttack, kCmdNone, kCmdNone},
    {Letter('B'), kCmdBoard, kCmdNone, kCmdNone},
    {Letter('C'), kCmdCast, kCmdNone, kCmdNone},
    {Letter('D'), kCmdDescend, kCmdDrop, kCmdNone},
    {Letter('E'), kCmdEnter, kCmdNone, kCmdNone},
    {Letter('F'), kCmdFire, kCmdNone, kCmdNone},
    {Letter('G'), kCmdGet, kCmdNone, kCmdNone},
    {Letter('I'), kCmdIgnite, kCmdInventory, kCmdNone},
    {Letter('J'), kCmdJump, kCmdNone, kCmdNone},
    {Letter('K'), kCmdKlimb, kCmdNone, kCmdNone},
    {Letter('L'), kCmdLaunch, kCmdLook, kCmdNone},
    {Letter('M'), kCmdMagic, kCmdMoveNPC, kCmdNone},
    {Letter('N'), kCmdNegate, kCmdNone, kCmdNone},
    {Letter('O'), kCmdOffer, kCmdNone, kCmdNone},
    {Letter('P'), kCmdPartyOrPass, kCmdNone, kCmdNone},
    {Letter('Q'), kCmdQuitSave, kCmdQuitNoSave, kCmdNone},
    {Letter('R'), kCmdReady, kCmdRest, kCmdNone},
    {Letter('S'), kCmdSteal, kCmdNone, kCmdNone},
    {Letter('T'), kCmdTalk, kCmdNone, kCmdNone},
    {Letter('U'), kCmdUnlock, kCmdUse, kCmdNone},
    {Letter('V'), kCmdView, kCmdNone, kCmdNone},
    {Letter('W'), kCmdWear, kCmdNone, kCmdNone},
    {Letter('X'), kCmdExit, kCmdNone, kCmdNone},
    {Letter('Y'), kCmdYell, kCmdNone, kCmdNone},
    {Letter('Z'), kCmdStats, kCmdStatsList, kCmdNone},
    {Function(1), kCmdQuickHelp, kCmdHelp, kCmdNone},
    {Function(2), kCmdOptions, kCmdNone, kCmdNone},
    {Function(3), kCmdSaveGame, kCmdNone, kCmdNone},
    {Function(4), kCmdLoadGame, kCmdNone, kCmdNone},
    {Function(8), kCmdScreenLock, kCmdScreenLockOptions, kCmdNone},
    {Function(11), kCmdTestKey, kCmdNone, kCmdNone},
    {Function(12), kCmdCheatMenu, kCmdNone, kCmdScriptConsole},
    {plat::kVkOemPlus, kCmdNextAnimFrame, kCmdNone, kCmdNone},
    {plat::kVkOemMinus, kCmdPrevAnimFrame, kCmdNone, kCmdNone},
};

// The same keys reach the view's own routines through the command table (A attacks ahead,
// the arrows turn and advance); Return, F, O, S, T and F8 are not built in here, and M is
// MAGIC with or without Ctrl.
constexpr BuiltInKey kFirstPersonKeys[] = {
    {plat::kVkTab, kCmdCheatMode, kCmdNone, kCmdNone},
    {plat::kVkSpace, kCmdPass, kCmdNone, kCmdNone},
    {plat::kVkLeft, kCmdLeft, kCmdNone, kCmdNone},
    {plat::kVkUp, kCmdUp, kCmdNone, kCmdNone},
    {plat::kVkRight, kCmdRight, kCmdNone, kCmdNone},
    {plat::kVkDown, kCmdDown, kCmdNone, kCmdNone},
    {Letter('A'), kCmdAttack, kCmdNone, kCmdNone},
    {Letter('B'), kCmdBoard, kCmdNone, kCmdNone},
    {Letter('C'), kCmdCast, kCmdNone, kCmdNone},
    {Letter('D'), kCmdDescend, kCmdDrop, kCmdNone},
    {Letter('E'), kCmdEnter, kCmdNone, kCmdNone},
    {Letter('G'), kCmdGet, kCmdNone, kCmdNone},
    {Letter('I'), kCmdIgnite, kCmdInventory, kCmdNone},
    {Letter('J'), kCmdJump, kCmdNone, kCmdNone},
    {Letter('K'), kCmdKlimb, kCmdNone, kCmdNone},
    {Letter('L'), kCmdLaunch, kCmdLook, kCmdNone},
    {Letter('M'), kCmdMagic, kCmdNone, kCmdNone},
    {Letter('N'), kCmdNegate, kCmdNone, kCmdNone},
    {Letter('P'), kCmdPartyOrPass, kCmdNone, kCmdNone},
    {Letter('Q'), kCmdQuitSave, kCmdQuitNoSave, kCmdNone},
    {Letter('R'), kCmdReady, kCmdRest, kCmdNone},
    {Letter('U'), kCmdUnlock, kCmdUse, kCmdNone},
    {Letter('V'), kCmdView, kCmdNone, kCmdNone},
    {Letter('W'), kCmdWear, kCmdNone, kCmdNone},
    {Letter('X'), kCmdExit, kCmdNone, kCmdNone},
    {Letter('Y'), kCmdYell, kCmdNone, kCmdNone},
    {Letter('Z'), kCmdStats, kCmdStatsList, kCmdNone},
    {Function(1), kCmdQuickHelp, kCmdHelp, kCmdNone},
    {Function(2), kCmdOptions, kCmdNone, kCmdNone},
    {Function(3), kCmdSaveGame, kCmdNone, kCmdNone},
    {Function(4), kCmdLoadGame, kCmdNone, kCmdNone},
    {Function(11), kCmdTestKey, kCmdNone, kCmdNone},
    {Function(12), kCmdCheatMenu, kCmdNone, kCmdScriptConsole},
    {plat::kVkOemPlus, kCmdNextAnimFrame, kCmdNone, kCmdNone},
    {plat::kVkOemMinus, kCmdPrevAnimFrame, kCmdNone, kCmdNone},
};

template <std::size_t N>
const BuiltInKey* FindIn(const BuiltInKey (&rows)[N], int key) {
  for (const BuiltInKey& row : rows)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace

const BuiltInKey* FindBuiltInKey(int view, int key) {
  if (view == kViewOverhead) return FindIn(kOverheadKeys, key);
  if (view == kViewFirstPerson) return FindIn(kFirstPersonKeys, key);
  return nullptr;
}

int BuiltInKeyCommand(const BuiltInKey& row, bool ctrl, bool shift) {
  if (shift && row.withShift != kCmdNone) return row.withShift;
  if (ctrl && row.withCtrl != kCmdNone) return row.withCtrl;
  return row.plain;
}
