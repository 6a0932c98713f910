// The built-in key tables of the overhead and the first-person view.
#include "game/builtin_keys.h"

#include <cstddef>

#include "game/key_commands.h"
#include "platform/keys.h"

namespace {

using plat::FunctionKey;
using plat::LetterKey;

// Turns a key press into a command in two steps, with a constant table for each of the two views.
// FindBuiltInKey picks the table by view and scans it for the key code; the caller then hands the
// row found to BuiltInKeyCommand, which weighs the modifiers held. Each row reads key, plain
// command, Ctrl command, Shift command, and kCmdNone in a modifier column means that modifier
// changes nothing. The tables are separate, so a key meant for both views needs a row in each.
// Nothing here is written at run time, so lookups can come in any order.
constexpr BuiltInKey kOverheadKeys[] = {
    {plat::kVkTab, kCmdCheatMode, kCmdNone, kCmdNone},
    {plat::kVkReturn, kCmdSgo, kCmdSgoSelect, kCmdNone},
    {plat::kVkSpace, kCmdPass, kCmdNone, kCmdNone},
    {plat::kVkLeft, kCmdLeft, kCmdNone, kCmdNone},
    {plat::kVkUp, kCmdUp, kCmdNone, kCmdNone},
    {plat::kVkRight, kCmdRight, kCmdNone, kCmdNone},
    {plat::kVkDown, kCmdDown, kCmdNone, kCmdNone},
    {LetterKey('A'), kCmdAttack, kCmdNone, kCmdNone},
    {LetterKey('B'), kCmdBoard, kCmdNone, kCmdNone},
    {LetterKey('C'), kCmdCast, kCmdNone, kCmdNone},
    {LetterKey('D'), kCmdDescend, kCmdDrop, kCmdNone},
    {LetterKey('E'), kCmdEnter, kCmdNone, kCmdNone},
    {LetterKey('F'), kCmdFire, kCmdNone, kCmdNone},
    {LetterKey('G'), kCmdGet, kCmdNone, kCmdNone},
    {LetterKey('I'), kCmdIgnite, kCmdInventory, kCmdNone},
    {LetterKey('J'), kCmdJump, kCmdNone, kCmdNone},
    {LetterKey('K'), kCmdKlimb, kCmdNone, kCmdNone},
    {LetterKey('L'), kCmdLaunch, kCmdLook, kCmdNone},
    {LetterKey('M'), kCmdMagic, kCmdMoveNPC, kCmdNone},
    {LetterKey('N'), kCmdNegate, kCmdNone, kCmdNone},
    {LetterKey('O'), kCmdOffer, kCmdNone, kCmdNone},
    {LetterKey('P'), kCmdPartyOrPass, kCmdNone, kCmdNone},
    {LetterKey('Q'), kCmdQuitSave, kCmdQuitNoSave, kCmdNone},
    {LetterKey('R'), kCmdReady, kCmdRest, kCmdNone},
    {LetterKey('S'), kCmdSteal, kCmdNone, kCmdNone},
    {LetterKey('T'), kCmdTalk, kCmdNone, kCmdNone},
    {LetterKey('U'), kCmdUnlock, kCmdUse, kCmdNone},
    {LetterKey('V'), kCmdView, kCmdNone, kCmdNone},
    {LetterKey('W'), kCmdWear, kCmdNone, kCmdNone},
    {LetterKey('X'), kCmdExit, kCmdNone, kCmdNone},
    {LetterKey('Y'), kCmdYell, kCmdNone, kCmdNone},
    {LetterKey('Z'), kCmdStats, kCmdStatsList, kCmdNone},
    {FunctionKey(1), kCmdQuickHelp, kCmdHelp, kCmdNone},
    {FunctionKey(2), kCmdOptions, kCmdNone, kCmdNone},
    {FunctionKey(3), kCmdSaveGame, kCmdNone, kCmdNone},
    {FunctionKey(4), kCmdLoadGame, kCmdNone, kCmdNone},
    {FunctionKey(8), kCmdScreenLock, kCmdScreenLockOptions, kCmdNone},
    {FunctionKey(11), kCmdTestKey, kCmdNone, kCmdNone},
    {FunctionKey(12), kCmdCheatMenu, kCmdNone, kCmdScriptConsole},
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
    {LetterKey('A'), kCmdAttack, kCmdNone, kCmdNone},
    {LetterKey('B'), kCmdBoard, kCmdNone, kCmdNone},
    {LetterKey('C'), kCmdCast, kCmdNone, kCmdNone},
    {LetterKey('D'), kCmdDescend, kCmdDrop, kCmdNone},
    {LetterKey('E'), kCmdEnter, kCmdNone, kCmdNone},
    {LetterKey('G'), kCmdGet, kCmdNone, kCmdNone},
    {LetterKey('I'), kCmdIgnite, kCmdInventory, kCmdNone},
    {LetterKey('J'), kCmdJump, kCmdNone, kCmdNone},
    {LetterKey('K'), kCmdKlimb, kCmdNone, kCmdNone},
    {LetterKey('L'), kCmdLaunch, kCmdLook, kCmdNone},
    {LetterKey('M'), kCmdMagic, kCmdNone, kCmdNone},
    {LetterKey('N'), kCmdNegate, kCmdNone, kCmdNone},
    {LetterKey('P'), kCmdPartyOrPass, kCmdNone, kCmdNone},
    {LetterKey('Q'), kCmdQuitSave, kCmdQuitNoSave, kCmdNone},
    {LetterKey('R'), kCmdReady, kCmdRest, kCmdNone},
    {LetterKey('U'), kCmdUnlock, kCmdUse, kCmdNone},
    {LetterKey('V'), kCmdView, kCmdNone, kCmdNone},
    {LetterKey('W'), kCmdWear, kCmdNone, kCmdNone},
    {LetterKey('X'), kCmdExit, kCmdNone, kCmdNone},
    {LetterKey('Y'), kCmdYell, kCmdNone, kCmdNone},
    {LetterKey('Z'), kCmdStats, kCmdStatsList, kCmdNone},
    {FunctionKey(1), kCmdQuickHelp, kCmdHelp, kCmdNone},
    {FunctionKey(2), kCmdOptions, kCmdNone, kCmdNone},
    {FunctionKey(3), kCmdSaveGame, kCmdNone, kCmdNone},
    {FunctionKey(4), kCmdLoadGame, kCmdNone, kCmdNone},
    {FunctionKey(11), kCmdTestKey, kCmdNone, kCmdNone},
    {FunctionKey(12), kCmdCheatMenu, kCmdNone, kCmdScriptConsole},
    {plat::kVkOemPlus, kCmdNextAnimFrame, kCmdNone, kCmdNone},
    {plat::kVkOemMinus, kCmdPrevAnimFrame, kCmdNone, kCmdNone},
};

// Taking the table by reference to an array keeps its length N in the type, so a row can be added
// or removed without a count to update, and the two tables may differ in length.
template <std::size_t N>
const BuiltInKey* FindIn(const BuiltInKey (&rows)[N], int key) {
  // A linear scan in table order: were a key listed twice, the first row would win and the later
  // one would never be reached.
  for (const BuiltInKey& row : rows)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace

// The pointer returned points into a constant table that lasts as long as the program, so the
// caller may keep it and must not free it. Test it for nullptr before passing the row on, since
// BuiltInKeyCommand takes a reference. For example, F gives the kCmdFire row in the overhead view
// but nullptr in the first-person view.
const BuiltInKey* FindBuiltInKey(int view, int key) {
  if (view == kViewOverhead) return FindIn(kOverheadKeys, key);
  if (view == kViewFirstPerson) return FindIn(kFirstPersonKeys, key);
  // A view that is neither of the two has no built-in keys, so it gives the same answer as an
  // unlisted key.
  return nullptr;
}

// Works from the row alone, so the same modifiers can give different commands in the two views:
// Ctrl+M is kCmdMoveNPC from the overhead row and kCmdMagic from the first-person one.
int BuiltInKeyCommand(const BuiltInKey& row, bool ctrl, bool shift) {
  // With both modifiers held on F12, this line gives kCmdScriptConsole. On D the Shift column is
  // kCmdNone, so Ctrl+Shift+D goes on to the Ctrl test and gives kCmdDrop.
  if (shift && row.withShift != kCmdNone) return row.withShift;
  if (ctrl && row.withCtrl != kCmdNone) return row.withCtrl;
  // Also reached with a modifier held that the row has no command for: Shift+D gives kCmdDescend,
  // and Ctrl+F12 gives kCmdCheatMenu.
  return row.plain;
}
