// InventorySelect's options, walked left to right: the fields of an entry, the menu of
// entries shown and chosen from, and the actions on the chosen entry.
#include "script/commands_item_select.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/script_line.h"
#include "framework/console.h"
#include "game/game.h"
#include "script/command_step_table.h"
#include "script/pc_holdings.h"
#include "script/script_arg_view.h"
#include "script/script_option_rules.h"

namespace {

// Field positions are signed bytes: so many words at most.
constexpr int kMostFields = 127;
// A menu line, its number included, as the console's line buffer holds it.
constexpr std::size_t kMenuLineMost = 511;

struct Menu {
  CGame& game;
  int fields = 1;
  // Without -FIELDS an entry is one field: the item's ID.
  std::int8_t idField = 0;
  std::int8_t priceField = -1;
  std::int8_t quantityField = -1;
  std::int8_t tagField = -1;
  std::int16_t chosen = -1;  // the chosen entry's first argument
  std::uint16_t noChoiceTag = 0;
  bool hasNoChoiceTag = false;
  bool buyPrice = false;
};

using MenuStep = int (*)(Menu& m, const ScriptArgView& args, const ScriptOptionWalk& option);

const char* Field(const Menu&, const ScriptArgView& args, int entry, std::int8_t field) {
  return field < 0 ? nullptr : args.Arg(entry + field);
}

// The units an entry stands for: its QUANTITY, never below 1.
std::int32_t Lot(const Menu& m, const ScriptArgView& args, int entry) {
  const char* text = Field(m, args, entry, m.quantityField);
  const std::int32_t lot = text ? args.NumberIn(text, ScriptArgKind::kS32) : 1;
  return lot < 1 ? 1 : lot;
}

std::uint16_t EntryID(const Menu& m, const ScriptArgView& args, int entry) {
  return static_cast<std::uint16_t>(args.NumberIn(Field(m, args, entry, m.idField), ScriptArgKind::kU16));
}

// The price shown: a buy price, or what a sale brings; at least 1, and 1 where the price
// factor leaves no price.
std::int64_t ShownPrice(const Menu& m, const ScriptArgView& args, int entry) {
  const std::int32_t value = args.NumberIn(Field(m, args, entry, m.priceField), ScriptArgKind::kS32);
  const double factor = m.game.GetPriceFactor(0);
  std::int64_t price = 0;
  if (m.buyPrice)
    price = TimesPriceFactor(value, factor);
  else
    DividedByPriceFactor(value, factor, &price);
  return price < 1 ? 1 : price;
}

// The format with $ITEM, $PRICE and $QUANTITY filled in; a "$" before anything else (or
// before a field the entries do not have) is dropped.
std::string FillMenuLine(const Menu& m, const ScriptArgView& args, int entry, const char* format) {
  std::string line;
  for (const char* at = format; *at; ++at) {
    if (*at != '$') {
      line += *at;
      continue;
    }
    const std::string rest = at + 1;
    if (rest.rfind("ITEM", 0) == 0 && m.idField >= 0) {
      const CGInventory* inventory = PCInventory(m.game);
      const CGItemDef* def = inventory && inventory->itemDefs ? inventory->itemDefs->At(EntryID(m, args, entry)) : nullptr;
      if (def && def->name) line += def->name;
      at += 4;
    } else if (rest.rfind("PRICE", 0) == 0 && m.priceField >= 0) {
      line += std::to_string(ShownPrice(m, args, entry));
      at += 5;
    } else if (rest.rfind("QUANTITY", 0) == 0) {
      line += std::to_string(Lot(m, args, entry));
      at += 8;
    }
  }
  return line;
}

bool Shown(const Menu& m, const ScriptArgView& args, int entry) {
  if (m.idField < 0) return true;
  const CGInventory* inventory = PCInventory(m.game);
  const CGItem* item = inventory ? inventory->GetItem(EntryID(m, args, entry)) : nullptr;
  return item && item->quantity >= Lot(m, args, entry);
}

int Fields(Menu& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (option.Values() < 1) return option.Underrun();
  if (option.Values() > kMostFields) return option.Fail("Too many fields (%d)", option.Values());
  m.fields = option.Values();
  m.idField = m.priceField = m.quantityField = m.tagField = -1;
  for (int k = 0; k < m.fields; ++k) {
    const int at = option.At() + k;
    std::int8_t* field = args.IsOption(at, "ID")         ? &m.idField
                         : args.IsOption(at, "PRICE")    ? &m.priceField
                         : args.IsOption(at, "QUANTITY") ? &m.quantityField
                         : args.IsOption(at, "TAG")      ? &m.tagField
                                                         : nullptr;
    if (field) *field = static_cast<std::int8_t>(k);
  }
  return kOptionGoOn;
}

int NoChoiceTag(Menu& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  m.noChoiceTag = args.Tag(option.At());
  m.hasNoChoiceTag = true;
  return kOptionGoOn;
}

int BuyPrices(Menu& m, const ScriptArgView&, const ScriptOptionWalk&) {
  m.buyPrice = true;
  return kOptionGoOn;
}

// format prompt entries: the entries run to the next argument that begins with "-".
int ShowMenu(Menu& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (option.Values() < 3) return option.Underrun();
  if (m.fields < 1) return option.Fail("No fields defined");
  const int first = option.At() + 2, end = option.At() + option.Values();
  if ((end - first) % m.fields) return option.Fail("Missing fields");
  std::vector<int> shown;
  for (int entry = first; entry < end; entry += m.fields) {
    if (!Shown(m, args, entry)) continue;
    shown.push_back(entry);
    std::string line = std::to_string(shown.size()) + ": " + FillMenuLine(m, args, entry, args.Text(option.At()));
    if (line.size() > kMenuLineMost) line.resize(kMenuLineMost);
    PrintMessage("%s", line.c_str());
  }
  if (shown.empty()) {
    PrintMessage("(none)");
    return kOptionEnd;
  }
  PrintPrompt("%s", args.Text(option.At() + 1));
  const int n = ReadScriptNumber(InputLine(0)).Clamped();
  if (n < 1 || n > static_cast<int>(shown.size())) return kOptionEnd;
  m.chosen = static_cast<std::int16_t>(shown[n - 1]);
  return kOptionGoOn;
}

bool Equipped(const CGPC& pc, std::uint16_t id) {
  return pc.weapon == id || pc.armor == id || pc.shield == id || pc.ammo == id || pc.fifthSlot == id;
}

// The money is given before a unit leaves: a sale that cannot be paid changes nothing.
int Sell(Menu& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (m.chosen < 0) return option.Fail("Result arg not set");
  if (m.idField < 0) return option.Fail("ID field not set");
  if (m.priceField < 0) return option.Fail("Price field not set");
  const std::uint16_t id = EntryID(m, args, m.chosen);
  const std::int32_t lot = Lot(m, args, m.chosen);
  const CGInventory* inventory = PCInventory(m.game);
  CGItem* item = inventory ? inventory->GetItem(id) : nullptr;
  if (!item) return option.Fail("Failed to get item object for ID %d", id);
  if (item->quantity < lot) return option.Fail("Low quantity (%d of %d) for item with ID %d", item->quantity, lot, id);
  const std::int32_t lots = item->quantity / lot;
  std::int16_t count = 1;
  if (lots >= 2) {
    PrintPrompt("How many (you have %d)? ", lots);
    count = 0;
    InputShort(&count);
  }
  if (count < 1 || count > lots) {
    m.chosen = -1;
    return kOptionEnd;
  }
  if (count == lots && Equipped(*m.game.turn.currentPC, id)) {
    PrintMessage("In use!  You may not sell this item.");
    return FailedQuietly(args);
  }
  std::int64_t unit = 0;
  const std::int32_t price = args.NumberIn(Field(m, args, m.chosen, m.priceField), ScriptArgKind::kS32);
  if (args.Failed()) return kOptionFailed;
  const bool priced = DividedByPriceFactor(price, m.game.GetPriceFactor(0), &unit);
  const std::int64_t payment = WideProduct(count, unit < 1 ? 1 : unit);
  if (!priced || !IsCount(payment) || !m.game.GiveItemByGID(kItemCurrency, CountOf(payment)))
    return option.Fail("Could not give payment");
  m.game.RemoveInvItemQty(item, lot * count);
  m.game.UpdateStatusForItem(item);
  return kOptionGoOn;
}

// The slot keeps a copy of this line: the template run that reads it may come after the
// script that holds the line is freed.
int SetArgCommand(Menu& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (m.chosen < 0) return option.Fail("Result arg not set");
  const CScriptLine& line = args.Line();
  auto copy = std::unique_ptr<CScriptLine>(new (std::nothrow) CScriptLine);
  if (!copy || !copy->InitArgs(line.GetArgCount())) return option.Fail("Could not copy command");
  for (int i = 0; i < line.GetArgCount(); ++i)
    if (!copy->SetArgCopy(i, line.GetArg(i))) return option.Fail("Could not copy command");
  copy->SetCommandID(line.GetCommandID());
  m.game.context.object.Own(copy.release());
  m.game.SetScriptNumber(m.chosen);
  return kOptionGoOn;
}

// Without a TAG field there is no tag to go to.
int GotoChosenTag(Menu& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (m.chosen < 0) return option.Fail("Result arg not set");
  if (m.tagField < 0) return option.Fail("Invalid tag %d", 0);
  const std::uint16_t tag = static_cast<std::uint16_t>(args.NumberIn(Field(m, args, m.chosen, m.tagField), ScriptArgKind::kTag));
  return option.Jump(tag) ? kOptionGoOn : kOptionFailed;
}

struct MenuOption {
  const char* word;
  ScriptValues follows;
  std::uint8_t list;  // more values up to the next "-" argument
  const char* as;
  MenuStep apply;
};

constexpr MenuOption kMenuOptions[] = {
    {"-FIELDS", 0, 1, nullptr, Fields},       {"-ITAG", Values(kArgTag), 0, nullptr, NoChoiceTag},
    {"-BUYPRICE", 0, 0, nullptr, BuyPrices},  {"-MENU", 2, 1, nullptr, ShowMenu},
    {"-SELL", 0, 0, nullptr, Sell},           {"-SETARGCOMMAND", 0, 0, nullptr, SetArgCommand},
    {"-GOTOTAG", 0, 0, nullptr, GotoChosenTag},
};
constexpr ScriptStepWords kMenuWords{kMenuOptions};
constexpr ScriptWordTable kMenuTable = WordTable(kMenuWords.entries, "Invalid option: %s");

}  // namespace

namespace item_commands {

int InventorySelect(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Menu menu{game};
  ScriptOptionWalk walk = args.Options(0, &kMenuTable);
  int result = kOptionGoOn;
  while (result == kOptionGoOn && walk.Next()) result = kMenuOptions[walk.Value()].apply(menu, args, walk);
  if (walk.Failed() || result == kOptionFailed) return 0;
  if (menu.hasNoChoiceTag && menu.chosen < 0) return args.Jump(menu.noChoiceTag);
  return 1;
}

}  // namespace item_commands
