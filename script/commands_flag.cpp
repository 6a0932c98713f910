// Flag and stored-value commands: game flags of the active character, the script flag, bit
// flags, flag switches, the small flag calculator, ScriptVal's two registers and the 32-bit
// values stored over four flags.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "script/compare_range.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"

namespace {

CBList* FlagList(const CGame& game) { return game.turn.currentPC ? game.turn.currentPC->flags : nullptr; }

int GetFlag(const CGame& game, int n, std::uint8_t* value) {
  const CBList* flags = FlagList(game);
  return flags && flags->Get(n, value);
}

int SetFlagValue(const CGame& game, int n, std::uint8_t value) {
  CBList* flags = FlagList(game);
  return flags && flags->Set(n, value);
}

// "+k" and "-k" change a value by k, anything else is the value itself.
enum class Change : std::uint8_t { kTo, kUp, kDown };
Change ChangeOf(const char* text) { return text[0] == '+' ? Change::kUp : text[0] == '-' ? Change::kDown : Change::kTo; }
// The number of a change: k, or the value.
const char* ChangeNumber(const char* text) { return ChangeOf(text) == Change::kTo ? text : text + 1; }

// The value a change gives, in 32 bits wrapping as a register does.
std::uint32_t Changed(std::uint32_t value, Change change, std::int32_t number) {
  const auto amount = static_cast<std::uint32_t>(number);
  switch (change) {
    case Change::kUp:
      return value + amount;
    case Change::kDown:
      return value - amount;
    case Change::kTo:
      break;
  }
  return amount;
}

// The value of "SFLAG" or of flag n, for the commands that take either.
int SourceValue(CGame& game, const ScriptArgView& args, std::uint8_t* value) {
  if (args.IsOption(0, "SFLAG")) {
    *value = game.context.sflag;
    return 1;
  }
  return GetFlag(game, args.U16(0), value);
}

// --- SetFlag, SetSFlag, CheckFlag, CCheckFlag, CheckFlagSwitch ---------------------------

// +k at most 255, -k at least 0.
int SetFlag(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::uint16_t n = args.U16(0);
  std::int64_t value = 1;
  if (args.Has(1)) {
    const char* text = args.Text(1);
    const Change change = ChangeOf(text);
    value = args.NumberIn(ChangeNumber(text), change == Change::kTo ? ScriptArgKind::kU8 : ScriptArgKind::kS32);
    if (args.Failed()) return 0;
    if (change != Change::kTo) {
      std::uint8_t old = 0;
      if (!GetFlag(game, n, &old)) return args.Fail("Could not get value of flag %d", n);
      value = change == Change::kUp ? old + value : old - value;
      value = value < 0 ? 0 : value > 255 ? 255 : value;
    }
  }
  if (!SetFlagValue(game, n, static_cast<std::uint8_t>(value))) return args.Fail("Could not set new value for flag %d", n);
  return 1;
}

int SetSFlag(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  game.SetScriptFlag(args.U8(0));
  return 1;
}

int CheckFlag(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::uint8_t value = 0;
  if (!GetFlag(game, args.U16(0), &value)) return args.Fail("Could not get value of flag %d", args.U16(0));
  return value == args.U8(1) ? args.JumpText(args.TagText(2)) : 1;
}

// source [condition] range tag: the condition stands only in a line of four or more.
int CCheckFlag(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::uint8_t value = 0;
  if (!SourceValue(game, args, &value)) return args.Fail("Could not get value");
  const bool withCondition = args.Count() >= 4;
  std::int32_t condition = kRangeInside;
  if (withCondition && !args.Lookup(1, kRangeConditions, &condition)) return 0;
  const int range = withCondition ? 2 : 1;
  if (!CompareRange(value, condition, args.Range(range))) return 1;
  return args.JumpText(args.TagText(range + 1));
}

// source, then value and tag pairs: the first equal value jumps.
int CheckFlagSwitch(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::uint8_t value = 0;
  if (!SourceValue(game, args, &value)) return args.Fail("Could not get value");
  for (int i = 1; i < args.Count(); i += 2) {
    if (args.U8(i) != value) continue;
    if (!args.Has(i + 1)) return args.Underrun();
    return args.JumpText(args.TagText(i + 1));
  }
  return 1;
}

// --- SetBFlag, CheckBFlag ----------------------------------------------------------------

std::uint8_t BitMask(int bit) { return static_cast<std::uint8_t>(1u << (bit - 1)); }

// A third argument "!..." toggles the bit, a non-zero one sets it, 0 clears it; none sets it.
int SetBFlag(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::uint16_t n = args.U16(0);
  const std::uint8_t mask = BitMask(args.U8(1));
  std::uint8_t value = 0;
  if (!GetFlag(game, n, &value)) return args.Fail("Could not get value of flag %d", n);
  if (!args.Has(2) || (!args.Negated(2) && args.S32(2) != 0))
    value |= mask;
  else if (args.Negated(2))
    value ^= mask;
  else
    value &= static_cast<std::uint8_t>(~mask);
  if (!SetFlagValue(game, n, value)) return args.Fail("Could not set new value for flag %d", n);
  return 1;
}

// A value other than 0 or 1 never jumps.
int CheckBFlag(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::uint16_t n = args.U16(0);
  std::uint8_t value = 0;
  if (!GetFlag(game, n, &value)) return args.Fail("Could not get value of flag %d", n);
  const std::uint8_t state = (value & BitMask(args.U8(1))) ? 1 : 0;
  return state == args.U8(2) ? args.JumpText(args.TagText(3)) : 1;
}

// --- Flag ----------------------------------------------------------------------------------

struct FlagCalc {
  CGame& game;
  bool sflag;
  std::uint16_t n;
  std::uint8_t whole = 0;  // the flag as it stands
  std::uint8_t v = 0;      // the working value: the flag, or its bit field after -BRANGE
  bool holds = false;      // the condition, joined by "or" over the checks
  int fieldShift = -1;     // -BRANGE: the field's lowest bit - 1; -1 none
  std::uint8_t fieldMask = 0;  // the field's bits in place
};

int WriteFlag(FlagCalc& f, const ScriptOptionWalk& option) {
  f.whole = f.v;
  if (f.sflag) {
    f.game.SetScriptFlag(f.v);
    return kOptionGoOn;
  }
  if (!SetFlagValue(f.game, f.n, f.v)) return option.Fail("Could not set new value for flag %d", f.n);
  return kOptionGoOn;
}

int FlagCheck(FlagCalc& f, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t condition = kRangeInside;
  if (!option.Lookup(option.At(), kRangeConditions, &condition)) return kOptionFailed;
  if (CompareRange(f.v, condition, args.Range(option.At() + 1))) f.holds = true;
  return kOptionGoOn;
}

// b 1-8 and x 0-1 of -CHECKBIT and -SETBIT.
int ReadBit(const ScriptArgView& args, const ScriptOptionWalk& option, int* bit, int* x) {
  *bit = args.S32(option.At());
  *x = args.S32(option.At() + 1);
  if (*bit < 1 || *bit > 8) return option.Fail("Invalid bit %d (must be 1-8)", *bit);
  if (*x < 0 || *x > 1) return option.Fail("Invalid value %d (must be 0-1)", *x);
  return 1;
}

int FlagCheckBit(FlagCalc& f, const ScriptArgView& args, const ScriptOptionWalk& option) {
  int bit = 0, x = 0;
  if (!ReadBit(args, option, &bit, &x)) return kOptionFailed;
  if (((f.v & BitMask(bit)) ? 1 : 0) == x) f.holds = true;
  return kOptionGoOn;
}

int FlagNot(FlagCalc& f, const ScriptArgView&, const ScriptOptionWalk&) {
  f.holds = !f.holds;
  return kOptionGoOn;
}

int FlagTag(FlagCalc& f, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (f.holds && !option.JumpText(args.Text(option.At()))) return kOptionFailed;
  return kOptionGoOn;
}

int FlagBitRange(FlagCalc& f, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int low = args.S32(option.At()), high = args.S32(option.At() + 1);
  if (low < 1 || low > 8) return option.Fail("Invalid lower bit %d (must be 1-8)", low);
  if (high < 1 || high > 8) return option.Fail("Invalid upper bit %d (must be 1-8)", high);
  if (low > high) return option.Fail("Invalid lower bit %d (may not be greater than upper bit %d)", low, high);
  // A second field is one of the whole value again, not of the first field.
  f.fieldShift = low - 1;
  f.fieldMask = static_cast<std::uint8_t>(((1u << (high - low + 1)) - 1) << f.fieldShift);
  f.v = static_cast<std::uint8_t>((f.whole & f.fieldMask) >> f.fieldShift);
  return kOptionGoOn;
}

// The value and k are taken cut to their low bits, as the 8-bit working value wraps.
int FlagSet(FlagCalc& f, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const char* text = args.Text(option.At());
  auto v = static_cast<std::uint8_t>(Changed(f.v, ChangeOf(text), ScriptInt(ChangeNumber(text))));
  // Only the field's bits change; a value too wide for it does not spill into the rest. The
  // whole value written is the working value from then on.
  if (f.fieldShift >= 0) v = static_cast<std::uint8_t>((f.whole & ~f.fieldMask) | ((v << f.fieldShift) & f.fieldMask));
  f.v = v;
  return WriteFlag(f, option);
}

// Written as it stands, without the field of a -BRANGE.
int FlagSetBit(FlagCalc& f, const ScriptArgView& args, const ScriptOptionWalk& option) {
  int bit = 0, x = 0;
  if (!ReadBit(args, option, &bit, &x)) return kOptionFailed;
  f.v = static_cast<std::uint8_t>(x ? f.v | BitMask(bit) : f.v & ~BitMask(bit));
  return WriteFlag(f, option);
}

int FlagDisplay(FlagCalc& f, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintPrompt("%d", f.v);
  return kOptionGoOn;
}

constexpr ScriptOptionRule<FlagCalc> kFlagOperations[] = {
    {"-CHECK", 2, FlagCheck},
    {"-CHECKBIT", Values(kArgS32, kArgS32), FlagCheckBit},
    {"-NOT", 0, FlagNot},
    {"-TAG", 1, FlagTag},
    {"-BRANGE", Values(kArgS32, kArgS32), FlagBitRange},
    {"-SET", 1, FlagSet},
    {"-SETBIT", Values(kArgS32, kArgS32), FlagSetBit},
    {"-DISPLAY", 0, FlagDisplay},
};

int Flag(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  FlagCalc calc{game, args.IsOption(0, "SFLAG"), args.U16(0)};
  if (!SourceValue(game, args, &calc.v)) return args.Fail("Could not get value");
  calc.whole = calc.v;
  return WalkScriptOptions<kFlagOperations>(calc, args, 1) != kOptionFailed;
}

// --- ScriptVal ------------------------------------------------------------------------------

struct Registers {
  CGame& game;
  ScriptObjectRef o;  // O: an object of a kind, borrowed
  std::int32_t n;     // N
};

template <class T>
bool Listed(const CVPListOf<T>* list, const void* object) {
  if (!list || !object) return false;
  for (int i = 1; i <= list->GetCount(); ++i)
    if (list->At(i) == object) return true;
  return false;
}

const CGPC* PartyMemberOf(const CGame& game, const void* pc) {
  if (pc && pc == game.turn.currentPC) return game.turn.currentPC;
  return Listed(game.turn.party.get(), pc) ? static_cast<const CGPC*>(pc) : nullptr;
}

bool IsCharacterCreature(const CGame& game, const void* creature) {
  if (game.turn.currentPC && game.turn.currentPC->creature == creature) return true;
  if (!game.turn.party) return false;
  for (int i = 1; i <= game.turn.party->GetCount(); ++i) {
    const CGPC* member = game.turn.party->At(i);
    if (member && member->creature == creature) return true;
  }
  return false;
}

// A reference read back from a Def line is followed only while its object is still one of
// the game's: on the map, with the party, or the one the slot holds.
bool StillLives(const CGame& game, ScriptObjectRef ref) {
  const CGameMapState& world = game.world;
  if (ref.kind == ScriptObjectKind::kNone || ref == game.context.object.Ref()) return true;
  switch (ref.kind) {
    case ScriptObjectKind::kCreature:
      return Listed(world.creatures.get(), ref.pointer) || IsCharacterCreature(game, ref.pointer);
    case ScriptObjectKind::kPC:
      return PartyMemberOf(game, ref.pointer) != nullptr;
    case ScriptObjectKind::kItem: {
      const CGInventory* inventory = game.turn.currentPC ? game.turn.currentPC->inventory : nullptr;
      return Listed(world.items.get(), ref.pointer) || (inventory && Listed(&inventory->items, ref.pointer));
    }
    case ScriptObjectKind::kVehicle:
      return Listed(world.vehicles.get(), ref.pointer);
    case ScriptObjectKind::kLocation:
      return Listed(world.locations.get(), ref.pointer);
    case ScriptObjectKind::kZMEntryInfo:
      return ref.pointer == &game.zoom.entryInfo;
    default:
      return false;  // iterators, powers and script lines live only in the slot
  }
}

int ValGetTarget(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.o = r.game.context.object.Ref();
  return kOptionGoOn;
}
int ValSetTarget(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.game.context.object.SetRef(r.o);
  return kOptionGoOn;
}
int ValGetCreature(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.o = {r.game.context.creature ? ScriptObjectKind::kCreature : ScriptObjectKind::kNone, r.game.context.creature};
  return kOptionGoOn;
}
// The current creature and the active character take only an object of their kind.
int ValSetCreature(Registers& r, const ScriptArgView&, const ScriptOptionWalk& option) {
  if (r.o.kind != ScriptObjectKind::kCreature) return option.Fail("Invalid object");
  r.game.SetScriptCreature(r.o.Get<CGCreature>());
  return kOptionGoOn;
}
int ValGetActiveChar(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.o = {r.game.turn.currentPC ? ScriptObjectKind::kPC : ScriptObjectKind::kNone, r.game.turn.currentPC};
  return kOptionGoOn;
}
// Through the party's one way of changing the active character, so flags and tile follow.
int ValSetActiveChar(Registers& r, const ScriptArgView&, const ScriptOptionWalk& option) {
  CGPC* pc = r.o.Get<CGPC>();
  if (!pc || !PartyMemberOf(r.game, pc) || (pc != r.game.turn.currentPC && !r.game.ActivateMember(pc)))
    return option.Fail("Invalid object");
  return kOptionGoOn;
}
// No object a script can hold is an array of references.
int ValGetArrayElement(Registers&, const ScriptArgView&, const ScriptOptionWalk& option) {
  return option.Fail("Invalid object");
}
int ValCreatureToPos(Registers& r, const ScriptArgView&, const ScriptOptionWalk& option) {
  const CGCreature* creature = r.game.context.creature;
  if (!creature) return option.Fail("Invalid object");
  r.game.SetScriptTarget(creature->x, creature->y);
  return kOptionGoOn;
}

// The Def line and argument an option names by its two values.
int SetDefText(const ScriptArgView& args, const ScriptOptionWalk& option, const char* text) {
  const std::uint16_t line = args.U16(option.At());
  const int i = args.S32(option.At() + 1);
  if (!args.Engine().SetDefArg(line, i, const_cast<char*>(text), 1))
    return option.Fail("Failed to set def command line %d arg %d to %s", line, i, text);
  return kOptionGoOn;
}
const char* GetDefText(const ScriptArgView& args, const ScriptOptionWalk& option) {
  return args.Engine().GetDefArg(args.U16(option.At()), args.S32(option.At() + 1));
}
int GetDefFailed(const ScriptArgView& args, const ScriptOptionWalk& option) {
  return option.Fail("Failed to get value from def command line %d arg %d", args.U16(option.At()),
                     args.S32(option.At() + 1));
}

// The Def line keeps a serial of the game's handle table, "@<serial>" ("@0" for no object).
int ValSetDefObject(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  char text[16];
  std::snprintf(text, sizeof text, "@%u", r.o.pointer ? r.game.services.scriptHandles.Add(r.o) : 0u);
  return SetDefText(args, option, text);
}
int ValGetDefObject(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const char* text = GetDefText(args, option);
  std::uint32_t serial = 0;
  FileNumber number;
  ScriptObjectRef ref;
  if (!text || text[0] != '@' || !ParseWholeNumber(text + 1, &number) || !number.InRange(0, UINT32_MAX))
    return GetDefFailed(args, option);
  serial = static_cast<std::uint32_t>(number.value);
  if (serial != 0 && (!r.game.services.scriptHandles.Find(serial, &ref) || !StillLives(r.game, ref)))
    return GetDefFailed(args, option);
  r.o = ref;
  return kOptionGoOn;
}

int ValSetNumber(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const char* text = args.Text(option.At());
  const std::int32_t number = args.NumberIn(ChangeNumber(text), ScriptArgKind::kS32);
  r.n = static_cast<std::int32_t>(Changed(static_cast<std::uint32_t>(r.n), ChangeOf(text), number));
  return kOptionGoOn;
}
int ValGetNumberVal(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.n = r.game.context.number;
  return kOptionGoOn;
}
int ValSetNumberVal(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.game.SetScriptNumber(r.n);
  return kOptionGoOn;
}
int ValGetAmountVal(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.n = r.game.context.amount;
  return kOptionGoOn;
}
int ValSetAmountVal(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.game.SetScriptAmount(r.n);
  return kOptionGoOn;
}
int ValSetDefNumber(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", r.n);
  return SetDefText(args, option, text);
}
// Read as "%d" reads it: a number must stand there.
int ValGetDefNumber(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const char* text = GetDefText(args, option);
  std::size_t used = 0;
  while (text && (*text == ' ' || *text == '\t')) ++text;
  const FileNumber number = text ? ParseFileNumber(text, &used) : FileNumber{};
  if (!used) return GetDefFailed(args, option);
  r.n = number.S32();
  return kOptionGoOn;
}
int ValGetFlag(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::uint8_t value = 0;
  if (!GetFlag(r.game, args.U16(option.At()), &value)) return option.Fail("Could not get value");
  r.n = value;
  return kOptionGoOn;
}
int ValSetFlag(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!SetFlagValue(r.game, args.U16(option.At()), static_cast<std::uint8_t>(r.n)))
    return option.Fail("Could not set new value for flag %d", args.U16(option.At()));
  return kOptionGoOn;
}
int ValGetKeyword(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  r.n = args.Engine().FindKeyWord(args.Text(option.At()));
  return kOptionGoOn;
}
int ValSetKeyword(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!args.Engine().AddKeyWord(args.Text(option.At()), static_cast<std::uint16_t>(r.n)))
    return option.Fail("Could not add keyword \"%s\"", args.Text(option.At()));
  return kOptionGoOn;
}
// The operations after a jump still run.
int ValCheckNumber(Registers& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int at = option.At();
  std::int32_t condition = kRangeInside;
  if (!option.Lookup(at, kRangeConditions, &condition)) return kOptionFailed;
  if (!CompareRange(r.n, condition, args.Range(at + 1, ScriptArgKind::kS32))) return kOptionGoOn;
  return option.JumpText(args.Text(at + 2)) ? kOptionGoOn : kOptionFailed;
}
int ValDisplayNumber(Registers& r, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintPrompt("%d", r.n);
  return kOptionGoOn;
}

// A Def line and the place of an argument in it.
constexpr ScriptValues kDefPlace = Values(kArgU16, kArgS32);

constexpr ScriptOptionRule<Registers> kRegisterOperations[] = {
    {"-GETTARGETVAL", 0, ValGetTarget},       {"-SETTARGETVAL", 0, ValSetTarget},
    {"-GETCREATUREVAL", 0, ValGetCreature},   {"-SETCREATUREVAL", 0, ValSetCreature},
    {"-GETACHAR", 0, ValGetActiveChar},       {"-SETACHAR", 0, ValSetActiveChar},
    {"-GETARRAYVAL", Values(kArgU16), ValGetArrayElement},  {"-CREATURETOPOS", 0, ValCreatureToPos},
    {"-SETDEFO", kDefPlace, ValSetDefObject},         {"-GETDEFO", kDefPlace, ValGetDefObject},
    {"-SETN", Values(kArgS32), ValSetNumber},               {"-GETNUMBERVAL", 0, ValGetNumberVal},
    {"-SETNUMBERVAL", 0, ValSetNumberVal},    {"-GETAMOUNTVAL", 0, ValGetAmountVal},
    {"-SETAMOUNTVAL", 0, ValSetAmountVal},    {"-SETDEFN", kDefPlace, ValSetDefNumber},
    {"-GETDEFN", kDefPlace, ValGetDefNumber},         {"-GETFLAG", Values(kArgU16), ValGetFlag},
    {"-SETFLAG", Values(kArgU16), ValSetFlag},              {"-GETKEYWORD", 1, ValGetKeyword},
    {"-SETKEYWORD", 1, ValSetKeyword},        {"-CHECKN", 3, ValCheckNumber},
    {"-DISPLAYN", 0, ValDisplayNumber},
};

int ScriptVal(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Registers registers{game, game.context.object.Ref(), game.context.number};
  return WalkScriptOptions<kRegisterOperations>(registers, args, 0) != kOptionFailed;
}

// --- CheckStoredValue, AdjustStoredValue ----------------------------------------------------

// value at position p: flags p to p + 3, which must all be in the list.
int CheckStoredValue(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t condition = kRangeInside;
  if (!args.Lookup(1, kRangeConditions, &condition)) return 0;
  const CBList* flags = FlagList(game);
  std::int32_t stored = 0;
  if (!flags || !flags->GetDword(args.U16(0), &stored)) return args.Fail("Could not get flag");
  const std::int32_t value = args.S32(2);
  if (!CompareRange(stored, condition, {value, value})) return 1;
  return args.Jump(args.Tag(3));
}

// The sum wraps at 32 bits.
int AdjustStoredValue(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CBList* flags = FlagList(game);
  std::int32_t stored = 0;
  if (!flags || !flags->GetDword(args.U16(0), &stored)) return args.Fail("Could not get flag");
  const std::uint32_t sum = static_cast<std::uint32_t>(stored) + static_cast<std::uint32_t>(args.S32(1));
  if (!flags->SetDword(args.U16(0), static_cast<std::int32_t>(sum))) return args.Fail("Could not set flag");
  return 1;
}

constexpr ScriptArg kBit = InRange(kArgU8, 1, 8, "Bit %d out of range");

constexpr ScriptCommandEntry kEntries[] = {
    {kCmdSetFlag, kScriptNeedsPC, Args(kArgU16, kArgWord).Optional(1), SetFlag},  // n [value | +k | -k]
    {kCmdSetSFlag, kScriptNeedsGame, Args(kArgU8), SetSFlag},
    {kCmdCheckFlag, kScriptNeedsPC, Args(kArgU16, kArgU8, kArgTagText), CheckFlag},
    // source [condition] range tag
    {kCmdCCheckFlag, kScriptNeedsPC, Args(kArgWord, kArgText, kArgText).More(), CCheckFlag},
    {kCmdCheckFlagSwitch, kScriptNeedsPC, Args(kArgWord, kArgU8, kArgTagText).More(), CheckFlagSwitch},  // source, value tag ...
    {kCmdSetBFlag, kScriptNeedsPC, Args(kArgU16, kBit, kArgWord).Optional(1), SetBFlag},
    {kCmdCheckBFlag, kScriptNeedsPC, Args(kArgU16, kBit, kArgU8, kArgTagText), CheckBFlag},
    {kCmdFlag, kScriptNeedsPC, Args(kArgWord).More(), Flag},  // source, operations
    {kCmdScriptVal, kScriptNeedsGame, Args(kArgWord).More(), ScriptVal},  // operations
    {kCmdCheckStoredValue, kScriptNeedsPC, Args(kArgU16, kArgWord, kArgS32, kArgTag), CheckStoredValue},
    {kCmdAdjustStoredValue, kScriptNeedsPC, Args(kArgU16, kArgS32), AdjustStoredValue},
};

}  // namespace

const ScriptCommandGroup kFlagCommands = {"flag", kEntries, std::size(kEntries)};
