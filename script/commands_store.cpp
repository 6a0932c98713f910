// Store and cargo commands: payments with a merchant's credit, stores, amounts asked of the
// player and a vehicle's cargo. Money and prices are worked in 64 bits (script/pc_holdings.h);
// a sale checks the goods against the hold as it is and pays before anything leaves it.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "data/container.h"
#include "data/creature.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/int_format.h"
#include "game/game.h"
#include "rules/vehicle_choice.h"
#include "script/pc_holdings.h"
#include "script/script_command_groups.h"
#include "script/script_engine.h"
#include "script/script_option_rules.h"

namespace {

// A 64-bit count as the messages show it.
int Shown(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX)); }

// A message text of an option: "$<line>" names a Def line's first argument, "NONE" no text.
const char* MessageText(const ScriptArgView& args, int at) {
  // An option's text is resolved by the engine first, so "NONE" is compared after a "$<line>"
  // reference has been followed. A null result travels on as "no text": PrintFormatted prints
  // nothing for it and PayPart makes no offer.
  const char* text = args.Engine().ResolveArg(&args.Line(), at);
  if (!text || std::string_view(text) == "NONE") return nullptr;
  return text;
}

// The values fill the %d places of the format in order, so a scenario's own text must take them in
// the same order as the default it replaces. The finished string goes out through "%s", so a
// percent sign left in it is not read as a format again.
void PrintFormatted(const char* format, std::initializer_list<int> values) {
  if (format) PrintMessage("%s", FormatInts(format, values).c_str());
}

// --- Pay --------------------------------------------------------------------------------------

struct Payment {
  // Filled with credit, then price. The two texts below take price then funds, and the amount of
  // money held.
  const char* credit = "You have already paid %d of %d.";
  const char* low = "You don't have that much (costs %d, you have %d).";
  const char* partial = "Pay %d now? ";
  bool exact = false;
  bool timesAmount = false;
  // Set by -CHECKONLY: when the funds suffice, Pay returns success before it touches credit or
  // money.
  bool checkOnly = false;
  std::uint8_t percentage = 0;
};

// Clears all three texts at once. A text option handled after -BASIC puts its own text back, while
// one handled before it is lost.
int PayBasic(Payment& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.credit = p.low = p.partial = nullptr;
  return kOptionGoOn;
}
int PayCreditText(Payment& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  p.credit = MessageText(args, option.At());
  return kOptionGoOn;
}
int PayLowText(Payment& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  p.low = MessageText(args, option.At());
  return kOptionGoOn;
}
int PayPartialText(Payment& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  p.partial = MessageText(args, option.At());
  return kOptionGoOn;
}

// The number in an entry counts the arguments its option takes, and the handler reads them from
// option.At().
constexpr ScriptOptionRule<Payment> kPayOptions[] = {
    {"-BASIC", 0, PayBasic},
    OptionFlag<&Payment::exact>("-EXACT"),
    OptionFlag<&Payment::timesAmount>("-QMULT"),
    OptionValue<&Payment::percentage>("-PMP"),
    {"-MCREDIT", 1, PayCreditText},
    {"-MLOW", 1, PayLowText},
    {"-MPARTIAL", 1, PayPartialText},
    OptionFlag<&Payment::checkOnly>("-CHECKONLY"),
};

// The merchant's credit is a signed 16-bit field: below 1 is none.
std::int64_t CreditOf(const CGCreature* merchant) {
  // The unsigned field is read through a signed cast, so a stored 65535 is -1 and counts as no
  // credit. A missing merchant also gives 0, which lets Pay work from the PC's money alone.
  const auto credit = merchant ? static_cast<std::int16_t>(merchant->credit) : std::int16_t{0};
  return credit < 1 ? 0 : credit;
}
// Callers must keep the credit between 0 and 32767: a larger value would turn negative in the cast
// and be read back as none.
void SetCredit(CGCreature* merchant, std::int64_t credit) {
  merchant->credit = static_cast<std::uint16_t>(static_cast<std::int16_t>(credit));
}

void TakeMoney(CGame& game, CGItem* money, std::int64_t units) {
  // Nothing happens without a money item or for an amount below 1, so callers need no test of
  // their own.
  if (!money || units < 1) return;
  game.RemoveInvItemQty(money, CountOf(units));
  game.UpdateStatusForItem(money);
}

// A partial payment moves only what the credit can hold; the rest stays with the PC.
void PayPart(CGame& game, const Payment& p, CGCreature* merchant, std::int64_t credit, std::int64_t money) {
  if (!p.partial || !merchant || money < 1) return;
  PrintPrompt("%s", FormatInts(p.partial, {Shown(money)}).c_str());
  if (!AskYesNo()) return;
  // The credit may not pass 32767. With 32000 already paid and 1000 in hand, 767 is moved and 233
  // stays with the PC.
  const std::int64_t moved = std::min<std::int64_t>(money, INT16_MAX - credit);
  if (moved < 1) return;
  // The same amount is added to the credit and taken from the PC, so the sum of the two stays as
  // it was.
  SetCredit(merchant, credit + moved);
  TakeMoney(game, PCMoney(game), moved);
}

// Credit is used up before the PC's money. For a final price of 500 with 200 in credit and 400 in
// money, the credit drops to 0 and 300 is taken. With the same credit and a price of 150, the
// credit becomes 50 and no money moves.
int Pay(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Payment p;
  if (WalkScriptOptions<kPayOptions>(p, args, 2) == kOptionFailed) return 0;
  std::int64_t price = args.S32(0);
  // The price factor is applied before the multiplication by amount, so a rounding of the unit
  // price is multiplied too. -EXACT leaves out the factor but not -QMULT.
  if (!p.exact) price = TimesPriceFactor(price, game.GetPriceFactor(p.percentage));
  if (p.timesAmount) price = WideProduct(price, game.context.amount);
  if (price < 1) return 1;  // nothing to pay: no money taken, the credit left alone
  CGCreature* merchant = game.context.creature;
  std::int64_t credit = CreditOf(merchant);
  const std::int64_t money = PCMoneyHeld(game);
  if (credit > 0) PrintFormatted(p.credit, {Shown(credit), Shown(price)});
  // The test uses money and credit together, and the message shows that same sum as what the
  // player has.
  if (money + credit < price) {
    PrintFormatted(p.low, {Shown(price), Shown(money + credit)});
    PayPart(game, p, merchant, credit, money);
    // The jump is taken even when the player has just made a partial payment: the price is still
    // unpaid, and the credit is kept for a later run of the command.
    return args.Has(1) ? args.JumpText(args.TagText(1)) : 1;
  }
  if (p.checkOnly) return 1;
  // The price is at least 1 here, so credit that covers it is above 0 and the merchant pointer
  // can't be null.
  if (credit >= price) {
    SetCredit(merchant, credit - price);
    return 1;
  }
  if (merchant && credit > 0) SetCredit(merchant, 0);
  // The remainder is at least 1, because credit that covers the whole price has returned above.
  TakeMoney(game, PCMoney(game), price - credit);
  return 1;
}

// --- Buy, SelectAmount ------------------------------------------------------------------------

constexpr ScriptWordEntry kStoreModeWords[] = {{"-BUY", 1}, {"-SELL", 2}};
constexpr ScriptWordTable kStoreModes = WordTable(kStoreModeWords, "Invalid option: %s");

int Buy(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Without the second argument the mode is 0, and the words give 1 for -BUY and 2 for -SELL.
  const int mode = args.Has(1) ? args.OneOf(1) : 0;
  if (!game.DoStore(args.U16(0), game.context.creature, mode)) return FailedQuietly(args);
  game.DrawStatusPanel();
  return 1;
}

// A number above 0 is the amount value; anything else jumps and leaves it.
int SelectAmount(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (args.Has(1)) PrintPrompt("%s", args.Text(1));
  std::int32_t n = 0;
  // Failed input, zero and negative numbers share the jump, so a script that goes on can rely on
  // an amount of at least 1.
  if (!InputInt(&n) || n < 1) return args.Jump(args.Tag(0));
  game.SetScriptAmount(n);
  return 1;
}

// --- GiveCargo, SelectCargo -------------------------------------------------------------------

CGVehicle* ChooseCargoVehicle(CGame& game) {
  return SelectVehicleAt(game.world.vehicles.get(), kVehiclesWithCargo, game.world.partyX, game.world.partyY);
}

// Below 1 nothing is loaded; past what a hold counts a load gives nothing.
int GiveCargo(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int64_t units = args.S32(1);
  // Options start after item, quantity and tag. A repeated -QMULT multiplies again: 2 units with
  // an amount of 3 become 6, then 18.
  for (int i = 3; i < args.Count(); ++i) {
    if (!args.IsOption(i, "-QMULT")) return args.Fail("Invalid option: %s", args.Text(i));
    units = WideProduct(units, game.context.amount);
  }
  // A quantity outside the valid range counts as success, so the script goes on without a jump and
  // without asking for a vehicle.
  if (!IsCount(units)) return 1;
  CGVehicle* vehicle = ChooseCargoVehicle(game);
  if (!vehicle) return args.Jump(args.Tag(2));
  const int loaded = game.GiveCargo(vehicle, args.U16(0), CountOf(units));
  // Result 2 takes the same tag as having no vehicle. Any other result except 1 ends in a quiet
  // failure.
  if (loaded == 2) return args.Jump(args.Tag(2));
  if (loaded != 1) return FailedQuietly(args);
  return 1;
}

int SelectCargo(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGVehicle* vehicle = ChooseCargoVehicle(game);
  if (!vehicle || !vehicle->cargo) return 1;
  // Automatic pausing is off while the list and question are printed, and one explicit pause
  // follows. The old setting is restored before the input, so no early return below can leave it
  // off.
  const int pause = GetTextAutoPause();
  SetTextAutoPause(0);
  PrintMessage("0: None");
  vehicle->cargo->List();
  PrintPrompt("Which? ");
  game.TextPause();
  SetTextAutoPause(pause);
  std::int32_t n = 0;
  if (!InputInt(&n) || n < 1) return 1;
  int position = 0;
  // The player's number is the place in the list, counted from 1 since 0 stands for none. A number
  // that finds no item ends the command without a jump.
  const CGItem* item = vehicle->cargo->GetNth(0, n, &position);
  if (!item) return 1;
  const int id = item->def ? item->def->refId : 0;
  // Pairs are tried in order and the first match wins. An item id of 0 matches whatever was
  // chosen, so it belongs in the last pair.
  for (int i = 0; i + 1 < args.Count(); i += 2) {
    const std::uint16_t wanted = args.U16(i);
    if (wanted != 0 && wanted != id) continue;
    // Quantity, vehicle and list number together are the selection that SellSelectedCargo reads.
    // They are set before the jump because the script goes on at the tag.
    game.SetScriptAmount(item->quantity);
    game.context.object.Set(vehicle);
    game.SetScriptNumber(n);
    return args.Jump(args.Tag(i + 1));
  }
  return 1;
}

// --- SellSelectedCargo ------------------------------------------------------------------------

struct Sale {
  const char* prompt = "One of those is worth %d, so for %d that is %d.  Sell? ";
  bool exact = false;
  std::uint8_t percentage = 0;
};

int SalePrompt(Sale& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  s.prompt = MessageText(args, option.At());
  return kOptionGoOn;
}

constexpr ScriptOptionRule<Sale> kSaleOptions[] = {
    OptionFlag<&Sale::exact>("-EXACT"), OptionValue<&Sale::percentage>("-PMP"), {"-MPROMPT", 1, SalePrompt}};

// How many the player sells: 0 when declined.
std::int32_t AskSaleCount(std::int32_t held) {
  // A single unit is sold without asking how many. A count of 0 or less is passed back too, and
  // the caller treats it as declined.
  if (held <= 1) return held;
  PrintPrompt("How many (you have %d)? ", held);
  std::int32_t n = 0;
  if (!InputInt(&n) || n < 1) return 0;
  if (n > held) {
    PrintMessage("You don't have that many!");
    return 0;
  }
  return n;
}

// The goods are checked against the hold as it is now and paid for before they leave it: a
// sale that fails changes nothing.
int SellSelectedCargo(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGVehicle* vehicle = game.context.object.Get<CGVehicle>();
  // Both the vehicle and the list number are needed. A finished sale clears them, so a second sale
  // needs a new SelectCargo.
  if (!vehicle || game.context.number < 1) return args.Fail("SelectCargo has not been run");
  Sale sale;
  if (WalkScriptOptions<kSaleOptions>(sale, args, 2) == kOptionFailed) return 0;
  const std::int32_t count = AskSaleCount(game.context.amount);
  if (count < 1) return args.Jump(args.Tag(1));
  std::int64_t unit = args.S32(0);
  if (!sale.exact && !DividedByPriceFactor(unit, game.GetPriceFactor(sale.percentage), &unit))
    return args.Fail("Could not give payment");
  // With a unit price of 12 and a count of 5 the payment is 60, and the prompt receives 12, 5 and
  // 60 in that order.
  const std::int64_t payment = WideProduct(count, unit);
  if (sale.prompt) PrintPrompt("%s", FormatInts(sale.prompt, {Shown(unit), count, Shown(payment)}).c_str());
  if (!AskYesNo()) return args.Jump(args.Tag(1));
  CIContainer* hold = vehicle->cargo;
  if (!hold) return args.Fail("Invalid container object");
  int position = 0;
  CGItem* item = hold->GetNth(0, game.context.number, &position);
  // The item is looked up again by its list number, because the amount was stored when SelectCargo
  // ran. If 10 are to be sold and the stack now holds 8, the sale fails before any payment.
  if (!item || item->quantity < count) return args.Fail("Could not decrement quantity of item %d", game.context.number);
  if (!IsCount(payment) || !game.GiveItemByGID(kItemCurrency, CountOf(payment))) return args.Fail("Could not give payment");
  const int capacity = vehicle->def ? vehicle->def->cargoCapacity : 0;
  // Part of a stack is subtracted in place. When the whole stack goes, Remove hands the item back
  // and it must be deleted here. Selling 5 of 8 leaves 3, selling 8 of 8 removes the item.
  if (count < item->quantity)
    hold->DecItem(item, count, capacity);
  else
    delete hold->Remove(position, capacity);
  game.context.object.Clear();
  game.SetScriptNumber(0);
  return 1;
}

// The argument patterns are what lets the handlers read arguments by fixed index. An argument
// marked optional must be tested with Has before it is read, as Pay, Buy and SelectAmount do.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdPay, kScriptNeedsPC, Args(kArgS32, kArgTagText).Optional(1).More(), Pay},  // price [tag] [options]
    {kCmdBuy, kScriptNeedsPC, Args(kArgU16, OneOf(&kStoreModes)).Optional(1), Buy},
    {kCmdSelectAmount, kScriptNeedsPC, Args(kArgTag, kArgText).Optional(1), SelectAmount},
    {kCmdGiveCargo, kScriptNeedsMapPC, Args(kArgU16, kArgS32, kArgTag).More(), GiveCargo},
    {kCmdSelectCargo, kScriptNeedsMapPC, Args(kArgU16, kArgTag).MoreOf(kArgU16), SelectCargo},  // pairs of item and tag
    {kCmdSellSelectedCargo, kScriptNeedsMapPC, Args(kArgS32, kArgTag).More(), SellSelectedCargo},
};

}  // namespace

const ScriptCommandGroup kStoreCommands = {"store", kEntries, std::size(kEntries)};
