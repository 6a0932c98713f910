// Item commands: the PC's items, offers, treasure, equipment and inventory choices. Counts
// are worked wide (script/pc_holdings.h): one below 1 takes, gives and resets nothing, one
// past 2^31 - 1 is more than anyone holds and more than any gift.
#include <cstdint>
#include <iterator>

#include "data/byte_list.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/container_use.h"
#include "script/commands_item_select.h"
#include "script/compare_range.h"
#include "script/pc_holdings.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"

namespace {

// Falls back to an empty string for an item without a definition or name, because the result goes
// straight into %s in messages.
const char* NameOf(const CGItem* item) { return item->def && item->def->name ? item->def->name : ""; }

// A line of the player's read as a number, held at the int range.
std::int64_t ReadOffer() { return ReadScriptNumber(InputLine(0)).Clamped(); }

// Units of an instance leave the character: its charges start afresh.
void TakeUnits(CGame& game, CGItem* item, int units) {
  // Callers check Holds first, so units is between 1 and the quantity held. The instance is still
  // used after the removal, so it must outlive the loss of its last unit.
  game.RemoveInvItemQty(item, units);
  if (item->def) item->charges = item->def->charges;
  game.UpdateStatusForItem(item);
}

// Whether the instance holds the count; a count past any field holds never.
bool Holds(const CGItem* item, std::int64_t n) { return item && IsCount(n) && item->quantity >= n; }

// --- SetItem ----------------------------------------------------------------------------------

struct ItemSetting {
  // Not null: SetItem returns before building this when it finds no item, so the handlers use it
  // unchecked.
  CGItem* item;
};

// MAX copies the charges of the item's definition, or 0 when it has none. Any other value is read
// as a signed 16-bit number.
int SetCharges(ItemSetting& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const bool max = args.IsOption(option.At(), "MAX");
  s.item->charges = max ? (s.item->def ? s.item->def->charges : 0) : args.S16(option.At());
  return kOptionGoOn;
}

// -CHARGES takes MAX or a number.
constexpr ScriptOptionRule<ItemSetting> kItemSettings[] = {
    {"-CHARGES", Values(kArgS16), SetCharges}, OptionValueIn<&ItemSetting::item, &CGItem::quantity>("-QUANTITY")};

constexpr std::int32_t kTargetItem = 1;
constexpr std::int32_t kInventoryItem = 2;
constexpr ScriptWordEntry kItemSourceWords[] = {{"TARGET", kTargetItem}, {"INV", kInventoryItem}};
constexpr ScriptWordTable kItemSources = WordTable(kItemSourceWords, "Invalid item option: %s");

// Written as given: nothing else (weight, status) follows the new values.
int SetItem(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGItem* item = nullptr;
  // Index of the first option. TARGET takes no ID, so its options start at 1, while INV 12
  // -QUANTITY 3 has its first option at 2.
  int from = 1;
  if (args.OneOf(0) == kTargetItem) {
    item = game.context.object.Get<CGItem>();
    if (!item) return args.FailIn("TARGET", "Could not get item from script target object");
  } else {
    // The argument shape leaves the ID optional because TARGET has none, so INV must check for it
    // here.
    if (!args.Has(1)) return args.Underrun("INV");
    const CGInventory* inventory = PCInventory(game);
    item = inventory ? inventory->GetItem(args.U16(1)) : nullptr;
    if (!item) return args.FailIn("INV", "Could not get item %s", args.Text(1));
    from = 2;
  }
  ItemSetting setting{item};
  return WalkScriptOptions<kItemSettings>(setting, args, from) != kOptionFailed;
}

// --- GiveItem ---------------------------------------------------------------------------------

struct Gift {
  CGame& game;
  // Kept in 64 bits while the options rework it, and narrowed by CountOf only after IsCount has
  // accepted the number of units.
  std::int64_t quantity = 1;
  bool total = false;
  bool show = false;
};

int GiftAtPrice(Gift& g, const ScriptArgView&, const ScriptOptionWalk&) {
  // A factor at or below 0 buys nothing.
  DividedByPriceFactor(g.quantity, g.game.GetPriceFactor(0), &g.quantity);
  return kOptionGoOn;
}
// The product is formed wide: 100000 times 100000 is already past the 32-bit range.
int GiftTimesAmount(Gift& g, const ScriptArgView&, const ScriptOptionWalk&) {
  g.quantity = WideProduct(g.quantity, g.game.context.amount);
  return kOptionGoOn;
}

constexpr ScriptOptionRule<Gift> kGiftOptions[] = {{"MODPRICE", 0, GiftAtPrice},
                                                   {"-QMULT", 0, GiftTimesAmount},
                                                   OptionFlag<&Gift::total>("-TOTAL"),
                                                   OptionFlag<&Gift::show>("-SHOW")};

// An ID "-REFID" or another option word, as GiveItem reads its first argument.
int GiftID(CGame& game, const ScriptArgView& args) {
  const char* text = args.Text(0);
  // Tested before the leading dash below, which would otherwise reject -REFID as an invalid ID.
  if (args.IsOption(0, "-REFID")) {
    const CGItem* object = game.context.object.Get<CGItem>();
    return object && object->def ? object->def->refId : 0;
  }
  if (text[0] == '-') {
    args.Warn("Invalid ID %s", text);
    return 0;
  }
  return args.U16(0);
}

// The surplus the character cannot take goes to the ground at the party's tile.
int GiveItem(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int id = GiftID(game, args);
  // GiftID returns 0 in several cases, so the value itself does not tell a failure. The argument
  // view is asked instead.
  if (args.Failed()) return 0;
  Gift gift{game};
  if (args.Has(1)) {
    const char* text = args.Text(1);
    // A quantity starting with a dash is never read as a number, so -5 draws the warning and gives
    // 1. The same happens to an option written in this place: 12 -SHOW gives one unit without a
    // message, as options are walked from index 2.
    if (args.IsOption(1, "-QSA"))
      gift.quantity = game.context.amount;
    else if (text[0] == '-')
      args.Warn("Invalid quantity %s", text);  // goes on with 1
    else
      gift.quantity = args.S32(1);
  }
  if (WalkScriptOptions<kGiftOptions>(gift, args, 2) == kOptionFailed) return 0;
  CGItem* item = game.GetInvItemObj(id);
  if (!item) return args.Fail("Could not get item object %d", id);
  std::int64_t units = gift.quantity;
  // The quantity is now the total to reach: asked for 10 with 7 held, 3 are given. With 12 held
  // the result is -2, and the command ends below with nothing given or taken.
  if (gift.total) units -= item->quantity;
  if (!IsCount(units)) return 1;
  const int excess = game.OverMaxInvItem(item, CountOf(units));
  // The ground item is created before the inventory changes, so a failure here leaves the
  // character's count as it was. With 10 units and an excess of 4, 4 go to the ground and 6 go on.
  if (excess > 0) {
    if (!game.CreateGroundItem(id, excess)) return args.Fail("Could not create ground item %s", NameOf(item));
    units -= excess;
  }
  // Nothing is left when the whole gift went to the ground.
  if (units < 1) return 1;
  // The increase must stay the left operand: it has to run whether or not -SHOW was given. Only
  // the message depends on both.
  if (game.ApplyIncInvItem(item, CountOf(units), 0, nullptr) && gift.show)
    PrintMessage("You gain: %s: %d", NameOf(item), CountOf(units));
  game.UpdateStatusForItem(item);
  return 1;
}

// --- TakeItem, TakeItemEx -------------------------------------------------------------------

constexpr std::int32_t kTakeOffered = 1;
// The words start at 1 because TakeItem uses 0 for a missing fourth argument.
constexpr std::int32_t kTakeAtPrice = 2;
constexpr std::int32_t kTakeTimesAmount = 3;
constexpr ScriptWordEntry kTakeWords[] = {
    {"OFFER", kTakeOffered}, {"MODPRICE", kTakeAtPrice}, {"-QMULT", kTakeTimesAmount}};
constexpr ScriptWordTable kTakeOptions = WordTable(kTakeWords, "Invalid option: %s");

// Too few held: the jump, unless the tag is 0.
int TooFewHeld(const ScriptArgView& args, std::uint16_t tag) { return tag ? args.Jump(tag) : 1; }

// An offer below the quantity asked jumps first and is then what is taken: never more
// than offered, nothing for an offer below 1.
int TakeItem(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int64_t quantity = args.Has(1) ? args.S32(1) : 1;
  const std::uint16_t tag = args.Tag(2);
  switch (args.Has(3) ? args.OneOf(3) : 0) {
    case kTakeOffered: {
      // The offer replaces the quantity in both directions. Asked for 50, an offer of 30 jumps and
      // then takes 30, while an offer of 80 takes 80 without a jump. If the jump itself fails,
      // nothing is taken.
      const std::int64_t offered = ReadOffer();
      if (offered < quantity && !args.Jump(tag)) return 0;
      quantity = offered;
      break;
    }
    case kTakeAtPrice:
      quantity = TimesPriceFactor(quantity, game.GetPriceFactor(0));
      break;
    case kTakeTimesAmount:
      quantity = WideProduct(quantity, game.context.amount);
      break;
    default:
      break;
  }
  // Ends without the jump even when the character has none of the item. The tag below is for a
  // real count that is not held.
  if (quantity < 1) return 1;
  CGItem* item = HeldItem(game, args.U16(0));
  // Holds also refuses a null item, so an item not found takes the same path as too few units.
  if (!Holds(item, quantity)) return TooFewHeld(args, tag);
  TakeUnits(game, item, CountOf(quantity));
  return 1;
}

// The item is found before the options are walked, since -QMAX reads its quantity. It may be null
// here, and Holds settles that after the walk.
struct Taking {
  CGame& game;
  CGItem* item;
  std::int64_t quantity = 1;
  std::uint16_t tag = 0;
  bool show = false;
};

int TakingCount(Taking& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  t.quantity = args.S32(option.At());
  return kOptionGoOn;
}
int TakingAtPrice(Taking& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.quantity = TimesPriceFactor(t.quantity, t.game.GetPriceFactor(0));
  return kOptionGoOn;
}
// Without an item the quantity stays as it was, normally 1, so TakeItemEx still reaches its
// too-few path and the tag.
int TakingAll(Taking& t, const ScriptArgView&, const ScriptOptionWalk&) {
  if (t.item) t.quantity = t.item->quantity;
  return kOptionGoOn;
}
int TakingAmount(Taking& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.quantity = t.game.context.amount;
  return kOptionGoOn;
}
// The script amount is 32 bits, so the wide quantity is held at its limits: 3000000000 is stored
// as 2147483647. This is written during the walk, before the holding is checked, so the amount
// stays changed even when nothing is taken.
int TakingToAmount(Taking& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.game.SetScriptAmount(static_cast<std::int32_t>(
      t.quantity > INT32_MAX ? INT32_MAX : t.quantity < INT32_MIN ? INT32_MIN : t.quantity));
  return kOptionGoOn;
}
int TakingTimesAmount(Taking& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.quantity = WideProduct(t.quantity, t.game.context.amount);
  return kOptionGoOn;
}

// Each handler works on the quantity as it stands when called, so order matters. With a script
// amount of 4, -Q 3 followed by -QMULTSA gives 12. The other way round, -Q overwrites the product
// and leaves 3.
constexpr ScriptOptionRule<Taking> kTakingOptions[] = {
    {"-Q", Values(kArgS32), TakingCount},
    OptionValue<&Taking::tag>("-TAG"),
    OptionFlag<&Taking::show>("-SHOW"),
    {"-MODPRICE", 0, TakingAtPrice},
    {"-QMAX", 0, TakingAll},
    {"-QSA", 0, TakingAmount},
    {"-QSETSA", 0, TakingToAmount},
    {"-QMULTSA", 0, TakingTimesAmount},
};

// TARGET is the script object, when it is an item.
int TakeItemEx(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGItem* item = args.IsOption(0, "TARGET") ? game.context.object.Get<CGItem>() : HeldItem(game, args.U16(0));
  Taking taking{game, item};
  if (WalkScriptOptions<kTakingOptions>(taking, args, 1) == kOptionFailed) return 0;
  if (taking.quantity < 1) return 1;
  if (!Holds(item, taking.quantity)) return TooFewHeld(args, taking.tag);
  TakeUnits(game, item, CountOf(taking.quantity));
  if (taking.show) PrintMessage("You lose: %s: %d", NameOf(item), CountOf(taking.quantity));
  return 1;
}

// --- CheckItem, CCheckItem --------------------------------------------------------------------

int CheckItem(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const CGInventory* inventory = PCInventory(game);
  const CGItem* item = inventory ? inventory->GetItem(args.U16(0)) : nullptr;
  // An item not found never jumps, even when the count asked is 0 or below.
  if (!item || item->quantity < args.S32(1)) return 1;
  return args.Jump(args.Tag(2));
}

constexpr std::int32_t kCompareQuantity = 1;
constexpr std::int32_t kCompareCharges = 2;
constexpr ScriptWordEntry kCompareWords[] = {{"-QUANTITY", kCompareQuantity}, {"-CHARGES", kCompareCharges}};
// No error text, because a miss is normal: the first argument is then the item itself and the
// quantity is compared.
constexpr ScriptWordTable kCompareKinds = WordTable(kCompareWords, nullptr);

// [-QUANTITY|-CHARGES] item [condition] value tag; item 0 is the script object.
int CCheckItem(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t compared = kScriptNoWord;
  kCompareKinds.ValueOf(args.Text(0), &compared);
  // Shifts the later positions by one when a leading word is present. In -CHARGES 12 5 40 the item
  // is at 1, the value at 2 and the tag at 3. A condition after the item moves the value to 3 and
  // the tag to 4.
  const int at = compared == kScriptNoWord ? 0 : 1;
  if (args.Count() < at + 3) return args.Underrun();
  const bool withCondition = args.Count() >= at + 4;
  std::int32_t condition = kRangeAtLeastHigh;
  if (withCondition && !args.Lookup(at + 1, kRangeConditions, &condition)) return 0;
  const CGItem* item = nullptr;
  // A zero here may be a written 0 or text that is no number. The first character tells them apart
  // below, so only the former selects the script object.
  if (const std::uint16_t id = args.U16(at)) {
    const CGInventory* inventory = PCInventory(game);
    item = inventory ? inventory->GetItem(id) : nullptr;
  } else if (args.Text(at)[0] == '0') {
    item = game.context.object.Get<CGItem>();
  } else {
    return args.Fail("Invalid argument %s", args.Text(at));
  }
  // A missing item counts as 0 and is still compared, so a condition that 0 satisfies can jump.
  // CheckItem differs: it does not jump for a missing item.
  const std::int32_t number = !item ? 0 : compared == kCompareCharges ? item->charges : item->quantity;
  const int value = at + (withCondition ? 2 : 1);
  const std::int32_t against = args.S32(value);
  // Both ends of the range are the same value, which turns the range test into a comparison with
  // one number.
  if (!CompareRange(number, condition, {against, against})) return 1;
  return args.Jump(args.Tag(value + 1));
}

// --- AccumOfferItem ---------------------------------------------------------------------------

// The stored value is read and its new sum checked before a unit is taken.
int AccumOfferItem(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::int64_t offer = ReadOffer();
  CGItem* item = HeldItem(game, args.U16(0));
  // A short holding and an offer below 1 share the tag, and neither touches the flag or the item.
  if (offer < 1 || !Holds(item, offer)) return args.Jump(args.Tag(2));
  CBList* flags = game.turn.currentPC->flags;
  const std::uint16_t at = args.U16(1);
  std::int32_t stored = 0;
  if (!flags || !flags->GetDword(at, &stored)) return args.Fail("Could not get flag");
  const std::int64_t sum = std::int64_t{stored} + offer;
  // Only the upper limit needs a test, since the offer is at least 1. A stored 2147483000 plus
  // 1000 gives 2147484000, past 2147483647, so the command fails with the units still held.
  if (sum > INT32_MAX) return args.Fail("Could not set flag");
  TakeUnits(game, item, CountOf(offer));
  if (!flags->SetDword(at, static_cast<std::int32_t>(sum))) return args.Fail("Could not set flag");
  return 1;
}

// --- Treasure, Ready, Wear, UseContainer ----------------------------------------------------

int Treasure(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  game.GiveTreasure(args.U16(0), nullptr, 0, nullptr);
  game.DrawStatusPanel();
  return 1;
}

// Slots are numbered by the item kinds, and ReadySlot's 0 for no slot works only while none of
// these three is 0.
constexpr int kWeaponSlot = kItemWeapon;
constexpr int kShieldSlot = kItemShield;
constexpr int kAmmoSlot = kItemAmmo;
constexpr ScriptWordEntry kNoneReadyWords[] = {{"NW", kWeaponSlot}, {"NS", kShieldSlot}, {"NA", kAmmoSlot}};
constexpr ScriptWordTable kNoneReady = WordTable(kNoneReadyWords, nullptr);

// The slot an item is readied into; 0 for an item of no slot.
int ReadySlot(const CGItemDef* def) {
  // The weapon flag is tested before the other kinds, so a shield or ammo item that carries it
  // goes to the weapon slot.
  if (def->kind == kItemWeapon || (def->itemFlags & kItemIsWeapon)) return kWeaponSlot;
  if (def->kind == kItemShield) return kShieldSlot;
  if (def->kind == kItemAmmo) return kAmmoSlot;
  return 0;
}

// An item not held, or of no slot, is nothing to ready.
int Ready(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t slot = kScriptNoWord;
  kNoneReady.ValueOf(args.Text(0), &slot);
  CGItemDef* def = nullptr;
  // A plain 0 acts like NW: the weapon slot with no definition.
  if (slot == kScriptNoWord && args.U16(0) == 0) {
    slot = kWeaponSlot;
  } else if (slot == kScriptNoWord) {
    CGItem* item = HeldItem(game, args.U16(0));
    // The assignment inside the condition is intended: it stores the slot and ends the command
    // when that is 0. It must come last, as ReadySlot reads the definition without a null check.
    if (!item || !item->def || !(slot = ReadySlot(item->def))) return 1;
    def = item->def;
  }
  if (!game.DoReady(def, slot)) return args.Fail("Failed");
  return 1;
}

int Wear(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGItemDef* def = nullptr;
  // An ID of 0 skips the lookup and hands DoWear a null definition.
  if (args.U16(0)) {
    CGItem* item = HeldItem(game, args.U16(0));
    // Armor is known by its kind or by its flag. Anything else, or an item not held, ends the
    // command without an error.
    if (!item || !item->def || (item->def->kind != kItemArmor && !(item->def->itemFlags & kItemIsArmor))) return 1;
    def = item->def;
  }
  if (!game.DoWear(def)) return args.Fail("Failed");
  return 1;
}

struct ContainerOptions {
  CGContainerUse use;
  // Set by each option handler. While it is false, UseContainer passes a null pointer instead of
  // this struct's values, so a new handler must set it too or its change is lost.
  bool given = false;
};

int NoTaking(ContainerOptions& c, const ScriptArgView&, const ScriptOptionWalk&) {
  c.use.take = 0;
  c.given = true;
  return kOptionGoOn;
}
int AllowDestroying(ContainerOptions& c, const ScriptArgView&, const ScriptOptionWalk&) {
  c.use.destroy = 1;
  c.given = true;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<ContainerOptions> kContainerOptions[] = {
    {"-NOTAKE", 0, NoTaking}, {"-ALLOWDESTROY", 0, AllowDestroying}};

int UseContainer(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ContainerOptions options;
  if (WalkScriptOptions<kContainerOptions>(options, args, 1) == kOptionFailed) return 0;
  const std::uint16_t id = args.U16(0);
  // Looked up in the world's item list, not among the character's items, so this command does not
  // itself require the container to be held.
  CGItem* item = game.world.items ? game.world.items->At(id) : nullptr;
  if (!item) return args.Fail("Could not get item object %d", id);
  if (!item->def || item->def->kind != kItemIContainer) return args.Fail("Item %d is not a container", id);
  if (!game.UseItemContainer(item, options.given ? &options.use : nullptr)) return FailedQuietly(args);
  return 1;
}

// Each entry pairs a command code with its precondition, argument shape and handler. Shapes ending
// in More accept further arguments, which the handlers read or walk themselves. A first argument
// that may be a word or an ID is declared as a word and converted in the handler.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdSetItem, kScriptNeedsPC, Args(OneOf(&kItemSources), kArgU16).Optional(1).More(), SetItem},  // TARGET | INV id, then pairs
    {kCmdGiveItem, kScriptNeedsMapPC, Args(kArgWord, kArgS32).Optional(1).More(), GiveItem},         // id [quantity] [options]
    {kCmdTakeItem, kScriptNeedsPC, Args(kArgU16, kArgS32, kArgTag, OneOf(&kTakeOptions)).Optional(3), TakeItem},
    {kCmdTakeItemEx, kScriptNeedsPC, Args(kArgWord).More(), TakeItemEx},  // id | TARGET, then options
    {kCmdCheckItem, kScriptNeedsPC, Args(kArgU16, kArgS32, kArgTag), CheckItem},
    {kCmdCCheckItem, kScriptNeedsPC, Args(kArgWord, kArgWord, kArgWord).More(), CCheckItem},
    {kCmdAccumOfferItem, kScriptNeedsPC, Args(kArgU16, kArgU16, kArgTag), AccumOfferItem},
    {kCmdTreasure, kScriptNeedsMapPC, Args(kArgU16), Treasure},
    {kCmdReady, kScriptNeedsPC, Args(kArgWord), Ready},
    {kCmdWear, kScriptNeedsPC, Args(kArgU16), Wear},
    {kCmdUseContainer, kScriptNeedsMapPC, Args(kArgU16).More(), UseContainer},
    {kCmdInventorySelect, kScriptNeedsPC, Args(kArgWord).More(), item_commands::InventorySelect},
};

}  // namespace

// The one way to the handlers from outside, as the table lies in the unnamed namespace. The size
// is taken from the array, so a new entry is counted without a change here.
const ScriptCommandGroup kItemCommands = {"item", kEntries, std::size(kEntries)};
