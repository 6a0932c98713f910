// Message, picture, sound and effect commands: composed messages, pictures, sounds,
// map-display effects, the view map, the display focus and the redraw flags. A script's text
// is always printed as it is, never as a format.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "data/cspell.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_utils.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "rules/rule_utils.h"
#include "script/script_command_groups.h"
#include "script/script_fx_call.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

// A null text prints as an empty string, so callers can hand over a name or an argument without
// testing it first.
void Print(const char* text) { PrintPrompt("%s", text ? text : ""); }
// The cast makes the argument match %lld on platforms where std::int64_t is long and not long
// long.
void PrintNumber(std::int64_t value) { PrintPrompt("%lld", static_cast<long long>(value)); }

// A price worked in double is held to the 32-bit range before its fraction is cut, so a
// factor near 0 or a large amount cannot overflow.
std::int32_t CutPrice(double value) {
  // NaN fails both comparisons below and would reach the cast, where converting it to an integer
  // is undefined.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  // The cast cuts toward zero. Callers that want rounding add 0.5 first: 12.5 comes in as 13.0 and
  // gives 13, 12.4 comes in as 12.9 and gives 12.
  return static_cast<std::int32_t>(value);
}

// Null stands both for no current PC and for a PC without an inventory, so callers have one
// pointer to test.
CGInventory* Inventory(const CGame& game) {
  return game.turn.currentPC ? game.turn.currentPC->inventory : nullptr;
}

// --- CMessage ---------------------------------------------------------------------------

struct MessageParts {
  CGame& game;
};

// A handler's result steers the walk through the message: kOptionGoOn carries on with the next
// word, kOptionEnd stops without an error, and kOptionFailed makes the whole command fail.
int MessageNewLine(MessageParts&, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintNewLine();
  return kOptionGoOn;
}

// Without a PC or its creature the name is left out and the rest of the message still prints.
int MessagePCName(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  const CGPC* pc = m.game.turn.currentPC;
  if (pc && pc->creature) Print(pc->creature->GetName());
  return kOptionGoOn;
}

// No PC, no inventory and no currency item all print 0, so a message that states the party's money
// never has a gap.
int MessageCurrency(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  const CGInventory* inventory = Inventory(m.game);
  const CGItem* money = inventory ? inventory->FindByType(kItemCurrency) : nullptr;
  PrintNumber(money ? money->quantity : 0);
  return kOptionGoOn;
}

// -PRICE and -SELLPRICE: the cost with the PC's price factor, rounded.
int MessagePrice(MessageParts& m, const ScriptArgView& args, const ScriptOptionWalk& option, bool sell) {
  const std::int32_t cost = args.S32(option.At());
  // A cost of 0 is refused as well as a negative one, so a free item cannot be announced with this
  // option.
  if (cost <= 0) return option.Fail("Invalid cost %d", cost);
  const double factor = m.game.GetPriceFactor(0);
  // Buying multiplies and selling divides. With cost 10 and factor 1.25, buying gives 12.5 + 0.5 =
  // 13 and selling gives 8 + 0.5, cut to 8. Working in double lets CutPrice bound the result
  // before it becomes an integer.
  PrintNumber(CutPrice((sell ? cost / factor : cost * factor) + 0.5));
  return kOptionGoOn;
}
int MessageBuyPrice(MessageParts& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  return MessagePrice(m, args, option, false);
}
int MessageSellPrice(MessageParts& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  return MessagePrice(m, args, option, true);
}

int MessageCredit(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintNumber(m.game.context.creature ? m.game.context.creature->credit : 0);
  return kOptionGoOn;
}

int MessageCreature(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  if (m.game.context.creature) Print(m.game.context.creature->GetName());
  return kOptionGoOn;
}

int MessageDirection(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  static const char* const kFacings[] = {"NORTH", "EAST", "SOUTH", "WEST"};
  // A facing of 4 or more prints nothing instead of reading past the end of the table.
  if (m.game.world.facing < std::size(kFacings)) Print(kFacings[m.game.world.facing]);
  return kOptionGoOn;
}

int MessageDef(MessageParts&, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::uint16_t id = args.U16(option.At());
  // Only the first argument of the Def line is printed here; -DEFARGS prints the whole list.
  const char* value = args.Engine().GetDefArg(id, 0);
  if (!value) return option.Fail("Invalid DEF tag %d", id);
  Print(value);
  return kOptionGoOn;
}

// Any line, not only a Def line.
int MessageDefArgs(MessageParts&, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::uint16_t id = args.U16(option.At());
  const CScriptLine* line = args.Engine().GetLine(id);
  if (!line) return option.Fail("Invalid DEF tag %d", id);
  for (int i = 0; i < line->GetArgCount(); ++i) {
    // The space goes before every argument but the first, so three arguments come out as "a b c"
    // with nothing trailing.
    if (i) Print(" ");
    Print(line->GetArg(i));
  }
  return kOptionGoOn;
}

// Null means either that the scenario has no complex spells or that none has this number. Both
// callers accept it: the name is left out and the cost counts as 0.
const CGCSpell* ComplexSpell(const CGame& game, std::int32_t n) {
  return game.scenario.cspells ? game.scenario.cspells->Find(n) : nullptr;
}

int MessageSpellName(MessageParts& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (const CGCSpell* spell = ComplexSpell(m.game, args.S32(option.At()))) Print(spell->name);
  return kOptionGoOn;
}

// n, or n*m: the product is a byte, as the cost is.
int MessageSpellCost(MessageParts& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // The argument is taken as raw text because it may hold two numbers: the spell's number in front
  // and, after a '*', a multiplier.
  const char* text = args.Text(option.At());
  const CGCSpell* spell = ComplexSpell(m.game, args.NumberIn(text, ScriptArgKind::kS32));
  std::uint32_t cost = spell ? spell->spCost : 0;
  // The product is worked in unsigned 32 bits, where overflow wraps in a defined way, and is cut
  // to a byte when printed. A spell costing 7 with "5*3" prints 21; one costing 100 prints 44,
  // which is 300 - 256.
  if (const char* times = std::strchr(text, '*'))
    cost *= static_cast<std::uint32_t>(args.NumberIn(times + 1, ScriptArgKind::kS32));
  // The numbers are parsed in this handler, so a bad one has to be caught here, before a cost is
  // printed from it.
  if (args.Failed()) return kOptionFailed;
  PrintNumber(static_cast<std::uint8_t>(cost));
  return kOptionGoOn;
}

int MessageItemCount(MessageParts& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t count = 0;
  // The word TARGET asks for the quantity of the context's object, or 0 if that is no item. Any
  // other value is read as an item number and counted in the current PC's inventory.
  if (args.IsOption(option.At(), "TARGET")) {
    const CGItem* item = m.game.context.object.Get<CGItem>();
    count = item ? item->quantity : 0;
  } else if (const CGInventory* inventory = Inventory(m.game)) {
    count = inventory->GetInvQuantity(args.U16(option.At()));
  }
  PrintNumber(count);
  return kOptionGoOn;
}

// Any other word than NEUSE ends the message there, with nothing wrong: scenarios have
// always relied on it.
int MessageEffectText(MessageParts&, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!args.IsOption(option.At(), "NEUSE")) return kOptionEnd;
  Print(GetSHMsgText(1));
  return kOptionGoOn;
}

int MessageTargetX(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintNumber(m.game.context.targetX);
  return kOptionGoOn;
}
int MessageTargetY(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintNumber(m.game.context.targetY);
  return kOptionGoOn;
}
int MessageNumber(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintNumber(m.game.context.number);
  return kOptionGoOn;
}
int MessageSFlag(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintNumber(m.game.context.sflag);
  return kOptionGoOn;
}

int MessagePartyOnly(MessageParts& m, const ScriptArgView&, const ScriptOptionWalk&) {
  // Without a party the rest of the message is dropped, but what was printed before this option
  // stays on the console. It therefore belongs in front of the words it guards.
  return m.game.turn.party ? kOptionGoOn : kOptionEnd;
}

// Texts, and words beginning with "-" that are no option, are printed as they stand.
int MessageText(MessageParts&, const ScriptArgView& args, int at, int*) {
  Print(args.Text(at));
  return kOptionGoOn;
}

// The second field tells which values follow an option, and the handler reads them from
// option.At() onward. The two must agree: a handler that reads a value as S32 needs kArgS32 here.
constexpr ScriptOptionRule<MessageParts> kMessageParts[] = {
    {"-NL", 0, MessageNewLine},
    {"-PCNAME", 0, MessagePCName},
    {"-CURRENCY", 0, MessageCurrency},
    {"-PRICE", Values(kArgS32), MessageBuyPrice},
    {"-SELLPRICE", Values(kArgS32), MessageSellPrice},
    {"-CREDIT", 0, MessageCredit},
    {"-CREATURE", 0, MessageCreature},
    {"-DIR", 0, MessageDirection},
    {"-DEF", Values(kArgU16), MessageDef},
    {"-DEFARGS", Values(kArgU16), MessageDefArgs, "-DEF"},
    {"-SPELLNAME", Values(kArgS32), MessageSpellName},
    {"-SPCOST", 1, MessageSpellCost},
    {"-ICOUNT", 1, MessageItemCount},
    {"-SHM", 1, MessageEffectText},
    {"-TARGETX", 0, MessageTargetX},
    {"-TARGETY", 0, MessageTargetY},
    {"-TARGETNUMBER", 0, MessageNumber},
    {"-SFLAG", 0, MessageSFlag},
    {"-PARTYONLY", 0, MessagePartyOnly},
};

int CMessage(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  MessageParts parts{game};
  // Only kOptionFailed counts as an error, so a message cut short by -PARTYONLY or -SHM still
  // succeeds.
  return WalkScriptOptions<kMessageParts>(parts, args, 0, MessageText) != kOptionFailed;
}

// --- PMessage ---------------------------------------------------------------------------

struct PriceParts {
  CGame& game;
  bool sell = false;
  bool exact = false;
  bool timesAmount = false;
  std::uint8_t percentage = 0;
};

int PriceNewLine(PriceParts&, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintNewLine();
  return kOptionGoOn;
}

int PricePrint(PriceParts& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::int32_t cost = args.S32(option.At());
  if (cost <= 0) return option.Fail("Invalid cost %d", cost);
  std::int32_t price = cost;
  // -EXACT bypasses the price factor altogether, so -SELL and -PMP have no effect on that price,
  // while -QMULT still applies.
  if (!p.exact) {
    const double factor = p.game.GetPriceFactor(p.percentage);
    price = CutPrice((p.sell ? cost / factor : cost * factor) + 0.5);
  }
  // The price of one is rounded first and then multiplied: cost 10 at factor 1.25 is 13, and an
  // amount of 3 makes 39, not the 38 that rounding 37.5 at the end would give. The product is
  // taken in double so that CutPrice can bound it.
  if (p.timesAmount) price = CutPrice(static_cast<double>(price) * p.game.context.amount);
  PrintNumber(price);
  return kOptionGoOn;
}

int PriceText(PriceParts&, const ScriptArgView& args, int at, int*) {
  // Stricter than CMessage: a word that starts with '-' and matches no option is an error here, so
  // such text cannot be printed with this command.
  if (args.Text(at)[0] == '-') return args.Fail("Invalid option: %s", args.Text(at));
  Print(args.Text(at));
  return kOptionGoOn;
}

// The flags and the percentage are stored straight into PriceParts. Only -NL, -PRICE and plain
// text print anything.
constexpr ScriptOptionRule<PriceParts> kPriceParts[] = {
    {"-NL", 0, PriceNewLine},
    OptionFlag<&PriceParts::sell>("-SELL"),
    OptionFlag<&PriceParts::exact>("-EXACT"),
    OptionFlag<&PriceParts::timesAmount>("-QMULT"),
    OptionValue<&PriceParts::percentage>("-PMP"),
    {"-PRICE", Values(kArgS32), PricePrint},
};

int PMessage(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  PriceParts parts{game};
  return WalkScriptOptions<kPriceParts>(parts, args, 0, PriceText) != kOptionFailed;
}

// --- Look, Image --------------------------------------------------------------------------

int Look(CGame& game, CScriptEngine&, const ScriptArgView&) {
  const CGCreature* creature = game.context.creature;
  // Having no creature in the context is not an error; the command succeeds and prints nothing.
  if (!creature) return 1;
  // The NPC's own look text wins, and the creature definition's is used only when that pointer is
  // null. An NPC look that is an empty string still counts and prints "[]".
  const char* look = creature->npcDef && creature->npcDef->look ? creature->npcDef->look : nullptr;
  if (!look && creature->def) look = creature->def->look;
  if (look) PrintMessage("[%s]", look);
  return 1;
}

int Image(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  // This is a reference to the game's owning pointer, so a picture stays held after the command
  // returns, until Image DONE releases it.
  auto& picture = game.services.picture;
  if (args.IsOption(0, "DONE")) {
    // The picture is closed while its object still exists and released right after, even when
    // closing failed. The result is kept in a local so that the error can be reported once the
    // object is gone.
    const int closed = game.ClosePicture(picture.get());
    picture.reset();
    if (!closed) return engine.CommandError("SCRIPT ERROR (Image/DONE): Set to normal display failed");
    return 1;
  }
  // An object left from an earlier Image command is used again. The nothrow form gives null when
  // memory runs out, which the next line turns into a script error instead of an exception.
  if (!picture) picture.reset(new (std::nothrow) CBArray);
  if (!picture) return args.Fail("Set not create image object");
  if (!game.ShowPicture(args.Text(0), picture.get()))
    return args.Fail("Could not display %s", (DataSetDir(game.dataSet) + "\\" + args.Text(0)).c_str());
  return 1;
}

// --- Sound, FX, TileFX, RangeFX ------------------------------------------------------------

constexpr ScriptWordEntry kSoundNameWords[] = {
    {"INVALID", 1}, {"STEP", 2}, {"PCMISS", 4}, {"PCHIT", 5}, {"NPCMISS", 6}, {"NPCHIT", 7}, {"BLIP", 8},
};
constexpr ScriptWordTable kSoundNames = WordTable(kSoundNameWords, nullptr);

// A number, else one of the sound names; any other word is no sound.
std::uint16_t SoundOf(const ScriptArgView& args, int i) {
  // U16 giving 0 is taken as "not a number", so the text is then looked up among the names. A
  // literal 0 takes the same path, matches no name and ends as 0 again.
  if (const std::uint16_t id = args.U16(i)) return id;
  const ScriptWordEntry* name = kSoundNames.Find(args.Text(i));
  return name ? static_cast<std::uint16_t>(name->value) : 0;
}

constexpr ScriptWordEntry kSoundModeWords[] = {
    {"-SYNC", kSoundPlayWait},    {"-ASYNC", kSoundPlayOnce},  {"-CONTINUAL", kSoundPlayLoop},
    {"-STOP", kSoundStop},        {"-USYNC", kSoundPlayKept},  {"-WAIT", kSoundWaitFinished},
};
constexpr ScriptWordTable kSoundModes = WordTable(kSoundModeWords, "Invalid option: %s");

// The modes a scenario author must pair with another call, reminded while debugging.
constexpr ScriptWordEntry kSoundReminderWords[] = {
    {"WARNING (Script, Sound -ASYNC): Do NOT use any subsequent control calls for ASYNC mode (-WAIT, etc.)",
     kSoundPlayOnce},
    {"WARNING (Script, Sound -STOP): This command should only be used to stop a -CONTINUAL sound", kSoundStop},
    {"WARNING (Script, Sound -USYNC): The command must be used again with the -WAIT option to complete USYNC mode",
     kSoundPlayKept},
    {"WARNING (Script, Sound -WAIT): This command should only be used to resolve a -USYNC sound",
     kSoundWaitFinished},
};

int Sound(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // A missing mode means the same as -SYNC.
  const int mode = args.Has(1) ? args.OneOf(1) : kSoundPlayWait;
  // The reminder table reuses the word entry type with the warning as its word and the mode as its
  // value. -SYNC and -CONTINUAL have no entry and so print none.
  if (IsDebugOutputOn())
    for (const ScriptWordEntry& reminder : kSoundReminderWords)
      if (reminder.value == mode) DebugText("%s", reminder.word);
  // What the sound set makes of it does not concern the script.
  const std::uint16_t sound = SoundOf(args, 0);
  // OneOf and SoundOf return a value even when an argument is bad, so the failure is checked
  // before anything is played.
  if (args.Failed()) return 0;
  game.PlaySound(sound, mode);
  return 1;
}

}  // namespace

// Turns the arguments into a call description without playing it; FX hands the result to
// PlayFXCall. It has external linkage, unlike the command handlers. When it returns 0, the call
// may be only partly filled in and must not be played.
int ReadFXCall(CGame& game, const ScriptArgView& args, ScriptFXCall* call) {
  *call = {};
  call->type = args.U8(0);
  call->sound = args.Has(1) ? SoundOf(args, 1) : 0;
  // The party effect is the default. Only -TARGET or an x of 0 or more below switches to an effect
  // at a position.
  call->routine = ScriptFXRoutine::kShowPartyFX;
  if (args.IsOption(2, "-TARGET")) {
    call->routine = ScriptFXRoutine::kShowFX;
    call->x = game.context.targetX;
    call->y = game.context.targetY;
  } else if (args.Has(2) && args.S16(2) >= 0) {
    // A negative x never gets here: it keeps the party effect, and y is then not read.
    call->routine = ScriptFXRoutine::kShowFX;
    call->x = args.S16(2);
    call->y = args.S16(3);
  }
  return !args.Failed();
}

namespace {

int FX(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ScriptFXCall call;
  if (!ReadFXCall(game, args, &call)) return 0;
  return PlayFXCall(game, call) ? 1 : args.Fail("Failed");
}

// The options write straight into the caller's call through the reference. wholeView is held apart
// because it selects the routine, which is settled only after the walk.
struct TileFXRead {
  CGame& game;
  ScriptFXCall& call;
  bool wholeView = false;
};

int TileFXSound(TileFXRead& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // Only a number is taken here; the sound names that FX accepts through SoundOf are not looked
  // up.
  r.call.sound = args.U16(option.At());
  return kOptionGoOn;
}
int TileFXDelay(TileFXRead& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  r.call.params.delay = args.S16(option.At());
  // withParams marks that params holds something the script asked for. -DELAY, -COLOR and -NOEMPTY
  // set it; -SOUND and the positions are stored outside params and leave it alone.
  r.call.withParams = true;
  return kOptionGoOn;
}
int TileFXColour(TileFXRead& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int at = option.At();
  r.call.params.R = args.U8(at);
  r.call.params.G = args.U8(at + 1);
  r.call.params.B = args.U8(at + 2);
  r.call.withParams = true;
  return kOptionGoOn;
}
// Each coordinate cut to a byte, as the effect has always taken it: 300 is 44.
int TileFXPos(TileFXRead& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  r.call.x = args.U8Cut(option.At());
  r.call.y = args.U8Cut(option.At() + 1);
  return kOptionGoOn;
}
int TileFXTarget(TileFXRead& r, const ScriptArgView&, const ScriptOptionWalk&) {
  // -POS and -TARGET write the same two fields, so whichever comes later in the command wins.
  r.call.x = r.game.context.targetX;
  r.call.y = r.game.context.targetY;
  return kOptionGoOn;
}
int TileFXNoEmpty(TileFXRead& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.call.params.skipEmpty = 1;
  r.call.withParams = true;
  return kOptionGoOn;
}

// The value kinds listed here mirror the readers in the handlers, such as Cut(kArgU8) for the
// U8Cut in TileFXPos. Change both together.
constexpr ScriptOptionRule<TileFXRead> kTileFXOptions[] = {
    {"-SOUND", Values(kArgU16), TileFXSound},
    {"-DELAY", Values(kArgS16), TileFXDelay},
    {"-COLOR", Values(kArgU8, kArgU8, kArgU8), TileFXColour},
    {"-POS", Values(Cut(kArgU8), Cut(kArgU8)), TileFXPos},
    {"-TARGET", 0, TileFXTarget},
    OptionFlag<&TileFXRead::wholeView>("-FS"),
    {"-NOEMPTY", 0, TileFXNoEmpty},
};

}  // namespace

int ReadTileFXCall(CGame& game, const ScriptArgView& args, ScriptFXCall* call) {
  *call = {};
  call->tile = args.U16(0);
  call->cycles = args.S16(1);
  // The party's position is set before the walk, so it serves as the default that -POS or -TARGET
  // overwrites.
  call->x = game.world.partyX;
  call->y = game.world.partyY;
  TileFXRead read{game, *call};
  if (WalkScriptOptions<kTileFXOptions>(read, args, 2) == kOptionFailed) return 0;
  // Chosen after the walk so that -FS works wherever it stands among the options.
  call->routine = read.wholeView ? ScriptFXRoutine::kTileOLFXMulti : ScriptFXRoutine::kTileOLFX;
  return 1;
}

namespace {

int TileFX(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ScriptFXCall call;
  if (!ReadTileFXCall(game, args, &call)) return 0;
  return PlayFXCall(game, call) ? 1 : args.Fail("Failed");
}

// The missile runs from the party's position to the context's target, so the target has to be set
// before the command runs. The one argument names the colour.
int RangeFX(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // What the missile's flight gives does not concern the script.
  game.AnimateMissile(game.world.partyX, game.world.partyY, game.context.targetX, game.context.targetY,
                      ParseColor(args.Text(0)));
  return 1;
}

// --- DrawTiles ------------------------------------------------------------------------------

struct TilePlacing {
  CGame& game;
  CMDisplay* display;  // nullptr without the overhead view: nothing is placed
  std::uint16_t tile = 0;
  bool refresh = true;
};

// Onto a screen cell: only inside the view's screen tile map.
void PlaceAtCell(TilePlacing& p, int col, int row) {
  int centreCol = 0, centreRow = 0;
  // SetScreenTileRel counts from the view's centre, so the absolute cell is turned into an offset:
  // with the centre at 5,5, cell 7,4 becomes 2,-1. Without a display or a centre, nothing is
  // placed.
  if (p.display && p.display->GetViewCenter(&centreCol, &centreRow))
    p.display->SetScreenTileRel(col - centreCol, row - centreRow, p.tile);
}

// Onto the screen cell that shows a map position, when one does.
void PlaceAtMap(TilePlacing& p, int x, int y) {
  int col = 0, row = 0;
  if (p.display && p.display->MapToScreen(&col, &row, x, y)) PlaceAtCell(p, col, row);
}

int PlaceAtParty(TilePlacing& p, const ScriptArgView&, const ScriptOptionWalk&) {
  // Under a screen lock the party can stand away from the centre, so its cell has to be looked up
  // from its map position. Otherwise the party is at the centre, which is offset 0,0.
  if (p.game.displays.screenLock)
    PlaceAtMap(p, p.game.world.partyX, p.game.world.partyY);
  else if (p.display)
    p.display->SetScreenTileRel(0, 0, p.tile);
  return kOptionGoOn;
}
int PlaceAtMapPos(TilePlacing& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  PlaceAtMap(p, args.S16(option.At()), args.S16(option.At() + 1));
  return kOptionGoOn;
}
int PlaceAtScreenPos(TilePlacing& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // The two values are offsets from the view's centre, not cells counted from a corner, so
  // negative ones are meaningful.
  if (p.display) p.display->SetScreenTileRel(args.S16(option.At()), args.S16(option.At() + 1), p.tile);
  return kOptionGoOn;
}
int PlaceAtTarget(TilePlacing& p, const ScriptArgView&, const ScriptOptionWalk&) {
  PlaceAtMap(p, p.game.context.targetX, p.game.context.targetY);
  return kOptionGoOn;
}
int PlaceTileOf(TilePlacing& p, const ScriptArgView& args, int at, int*) {
  p.tile = args.U16(at);
  return kOptionGoOn;
}

// OptionFlag is given false for -NOREDRAW because refresh starts out true and the option clears
// it.
constexpr ScriptOptionRule<TilePlacing> kTilePlacings[] = {
    {"-PC", 0, PlaceAtParty},
    {"-MPOS", Values(kArgS16, kArgS16), PlaceAtMapPos},
    {"-SPOS", Values(kArgS16, kArgS16), PlaceAtScreenPos},
    {"-TARGET", 0, PlaceAtTarget},
    OptionFlag<&TilePlacing::refresh, false>("-NOREDRAW"),
};

int DrawTiles(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Outside the overhead view the display is null: the options are still read but place nothing,
  // and the command then fails with "Could not redraw" unless -NOREDRAW was given.
  CMDisplay* display = game.displays.displayType == kDisplayOverhead ? game.displays.overhead : nullptr;
  TilePlacing placing{game, display};
  if (WalkScriptOptions<kTilePlacings>(placing, args, 0, PlaceTileOf) == kOptionFailed) return 0;
  // The placed tiles show until the next full redraw rebuilds the screen tile map.
  if (placing.refresh && (!display || !display->Refresh())) return args.Fail("Could not redraw");
  return 1;
}

// --- View -----------------------------------------------------------------------------------

struct ViewSteps {
  CGame& game;
  const char* tag = nullptr;
  std::uint8_t power = 0;
};

// A failed view-map step has printed its own line.
int ViewStepFailed(const ScriptArgView& args) {
  // There is no message to pass to Fail here, so the error state is set by hand and only the
  // script line is reported.
  args.Engine().resultState = kScriptError;
  args.Engine().ReportLine();
  return kOptionFailed;
}

int ViewTag(ViewSteps& v, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const char* tag = args.Text(option.At());
  // A leading '!' is optional: "!120" and "120" name the same tag. The pointer refers into the
  // argument's text and is not a copy.
  v.tag = tag[0] == '!' ? tag + 1 : tag;
  return kOptionGoOn;
}
// The tag must come before -VERIFY: one given after it is never jumped to, as scenarios
// written for the engine expect.
int ViewVerify(ViewSteps& v, const ScriptArgView& args, const ScriptOptionWalk&) {
  const int available = v.game.IsVMAvailable();
  const int limit = v.game.world.mapData ? v.game.world.mapData->noViewMap : 0;
  // A limit of 0 means the map sets none. Otherwise the power must reach it: with a limit of 3,
  // power 3 passes and power 2 is refused. A missing map counts as no limit.
  if (available && (limit == 0 || limit <= v.power)) return kOptionGoOn;
  // Printed only when the view map is available but this map's limit is above the power.
  if (available) PrintMessage("NOT HERE!");
  if (!v.tag) return kOptionGoOn;
  const FileNumber tag = ReadScriptNumber(v.tag);
  // The range is checked before the number is cut to 16 bits. Without that, 70000 would wrap to
  // 4464 and could jump to an unrelated tag.
  if (!FitsField<std::uint16_t>(tag) || !args.Engine().GotoTag(tag.U16())) return args.Fail("Invalid tag %s", v.tag);
  return kOptionGoOn;
}
// Opened by a script, the view map ends the player's turn when it is left: the command that
// ran the script must not end it again.
int ViewShow(ViewSteps& v, const ScriptArgView& args, const ScriptOptionWalk&) {
  // The turn is deferred only once the view map is really open, so a failed ShowVM leaves the turn
  // handling as it was.
  if (!v.game.ShowVM()) return ViewStepFailed(args);
  v.game.DeferPlayerTurn(0);
  return kOptionGoOn;
}
int ViewHide(ViewSteps& v, const ScriptArgView& args, const ScriptOptionWalk&) {
  return v.game.HideVM() ? kOptionGoOn : ViewStepFailed(args);
}
int ViewRedraw(ViewSteps& v, const ScriptArgView& args, const ScriptOptionWalk&) {
  return v.game.RedrawVM() ? kOptionGoOn : ViewStepFailed(args);
}

constexpr ScriptOptionRule<ViewSteps> kViewSteps[] = {
    {"-ITAG", 1, ViewTag},      OptionValue<&ViewSteps::power>("-POWER"),
    {"-VERIFY", 0, ViewVerify}, {"-VIEW", 0, ViewShow},
    {"-DONE", 0, ViewHide},     {"-REDRAW", 0, ViewRedraw},
};

int View(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ViewSteps steps{game};
  // Steps are carried out during the walk, so a failing one stops the command but does not undo
  // those before it.
  return WalkScriptOptions<kViewSteps>(steps, args, 0) != kOptionFailed;
}

// --- SetView, SetRedraw, NeedRedraw ----------------------------------------------------------

int SetView(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Any earlier lock is dropped first, for both forms. The PC form sets no new one, which is how a
  // script gives up a fixed view.
  game.ClearScreenLocking();
  if (args.IsOption(0, "PC")) {
    if (!game.DisplayMove(game.world.partyX, game.world.partyY))
      return args.Fail("Failed to change view position to %d %d", game.world.partyX, game.world.partyY);
  } else {
    // The command table guarantees only one argument, because PC stands alone, so the y of the
    // position form has to be checked here.
    if (!args.Has(1)) return args.Underrun();
    const int x = args.S16(0), y = args.S16(1);
    if (!game.DisplayMove(x, y)) return args.Fail("Failed to change view position to %d %d", x, y);
    // The view stays where the script put it; the party walks inside it.
    const CGameDisplays& d = game.displays;
    if (CMDisplay* display = d.displayType == kDisplayOverhead ? d.overhead : nullptr) {
      int w = 0, h = 0, col = 0, row = 0;
      display->GetViewSize(&w, &h);
      // The lock is anchored at the cell where the party shows in the moved view. If the party is
      // outside it, the centre cell is used instead.
      if (!display->MapToScreen(&col, &row, game.world.partyX, game.world.partyY))
        display->GetViewCenter(&col, &row);
      game.LockScreenAt(col, row, w, h);
    } else {
      // Without an overhead display there is no view size to ask for, so it comes from the stored
      // lock bounds. The + 1 turns a last index into a count: columns 0 to 10 make 11.
      game.LockScreenAt(d.lockCol, d.lockRow, d.lockLastCol + 1, d.lockLastRow + 1);
    }
  }
  game.RequestRedraw();
  return 1;
}

constexpr ScriptWordEntry kSetRedrawWords[] = {{"-SETNEED", 1}};
constexpr ScriptWordTable kSetRedrawOptions = WordTable(kSetRedrawWords, "Invalid option: %s");

int SetRedraw(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::uint8_t value = args.U8(0);
  game.SetAutoRedraw(value);
  // Only the presence of a second argument is tested, since the table's OneOf admits no word but
  // -SETNEED. The same value then goes to both the automatic redraw setting and the redraw
  // request.
  if (args.Has(1)) game.RequestRedraw(value);
  return 1;
}

int NeedRedraw(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // No argument asks for a redraw with 1, while an explicit 0 is passed on as given.
  game.RequestRedraw(args.Has(0) ? args.U8(0) : 1);
  return 1;
}

// Each entry ties a command code to what the game must have ready, its argument pattern and its
// handler. The handlers lean on the patterns: FX tests Has(1) and Has(2) because three of its four
// arguments are optional. Keep a pattern and its handler in step.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdCMessage, kScriptNeedsGame, Args(kArgText).More(), CMessage},
    {kCmdSound, kScriptNeedsGame, Args(kArgWord, OneOf(&kSoundModes)).Optional(1), Sound},
    // FX type [sound] [x y | -TARGET]
    {kCmdFX, kScriptNeedsMap, Args(kArgU8, kArgWord, kArgWord, kArgS16).Optional(3), FX},
    // TileFX tile cycles [options]
    {kCmdTileFX, kScriptNeedsMap, Args(kArgU16, kArgS16).More(), TileFX},
    {kCmdDrawTiles, kScriptNeedsMap, Args().More(), DrawTiles},
    {kCmdImage, kScriptNeedsGame, Args(kArgText), Image},
    {kCmdRangeFX, kScriptNeedsMap, Args(kArgWord), RangeFX},
    {kCmdPMessage, kScriptNeedsGame, Args(kArgText).More(), PMessage},
    {kCmdLook, kScriptNeedsGame, Args(), Look},
    {kCmdView, kScriptNeedsMap, Args().More(), View},
    {kCmdSetRedraw, kScriptNeedsGame, Args(kArgU8, OneOf(&kSetRedrawOptions)).Optional(1), SetRedraw},
    {kCmdNeedRedraw, kScriptNeedsGame, Args(kArgU8).Optional(1), NeedRedraw},
    {kCmdSetView, kScriptNeedsMap, Args(kArgWord).More(), SetView},  // x y, or PC
};

}  // namespace

// The handlers have internal linkage, so this group is how the rest of the program reaches them.
// std::size keeps the count right when entries are added.
const ScriptCommandGroup kMessageCommands = {"message", kEntries, std::size(kEntries)};
