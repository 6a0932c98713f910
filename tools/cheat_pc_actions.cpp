// The cheat menu's actions on the player character: invincibility, improvement scripts, game
// flags, inventory, statistics, name, morale and modifiers, resurrection, the carried weight
// and the creation form.
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/byte_list.h"
#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/obj_def.h"
#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "framework/file_utils.h"
#include "data/script_file.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "commands/status_panel.h"
#include "framework/console.h"
#include "framework/number_reader.h"
#include "game/game.h"
#include "platform/keys.h"
#include "rules/pc_morale.h"
#include "tools/cheat_actions.h"
#include "tools/cheat_input.h"

namespace {

// Applies direct changes to the current player character, its creature and the creature's def,
// often as a question, a range check and a write. PCDef is the common gate: when it gives a def,
// the PC and its creature exist too, so its callers use them without another test. InventoryWeight
// rebuilds the carried weight for both the invincibility action and the recalculation. A returned
// 0 marks a failure, a 1 a finished or cancelled action. Several actions push the new value to the
// status display after writing it.
constexpr int kInvincible = 10000;

CGCreatureDef* PCDef(const CGame& game) {
  const CGPC* pc = game.turn.currentPC;
  return pc && pc->creature ? pc->creature->def : nullptr;
}

std::int32_t InventoryWeight(const CGPC& pc) {
  // The sum is taken in 64 bits and capped, since the PC's weight field is 32 bits wide and a huge
  // inventory would otherwise wrap to a wrong or negative weight.
  const std::int64_t weight = pc.inventory ? pc.inventory->GetInventoryWeight() : 0;
  return weight > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(weight);
}

// The same gift of every item that can be taken: without the invincibility script.
int GiveEveryItem(CGame& game, CGPC& pc) {
  CVPListOf<CGItemDef>* defs = game.scenario.itemDefs.get();
  if (!defs || !pc.inventory) return 0;
  // IDs count from 1 and may have gaps, so an empty entry is skipped. A failed create stops the
  // loop, and the items given before it stay.
  for (int id = 1; id <= defs->GetCount(); ++id) {
    const CGItemDef* def = defs->At(id);
    if (!def || !(def->itemFlags & kItemCanGet)) continue;
    CGItem* item = pc.inventory->GetCreateItem(id);
    if (!item) return 0;
    // Adds to what is already carried: 5 units become 10005. The 64-bit sum keeps a count near
    // INT32_MAX from overflowing before the cap is applied.
    const std::int64_t units = static_cast<std::int64_t>(item->quantity) + kInvincible;
    item->quantity = units > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(units);
  }
  return 1;
}

// "pos [bit]" of SF: 0 for a line without a position.
int ReadFlagLine(const std::string& line, std::int32_t* pos, std::int32_t* bit) {
  std::size_t used = 0;
  // used receives how far the first number reached, and the bit is read from there on: "12 3"
  // gives position 12 and bit 3.
  const FileNumber p = LeadingNumber(line.c_str(), &used);
  if (!used) return 0;
  *pos = p.Clamped();
  *bit = LeadingNumber(line.c_str() + used).Clamped();
  return 1;
}

}  // namespace

int CheatInvincible(CGame& game, CCheatRun&) {
  CGPC* pc = game.turn.currentPC;
  CGCreatureDef* def = PCDef(game);
  if (!pc || !def) return 0;
  PrintMessage("Invinsible mode set");
  def->ac = kInvincible;
  def->ab = kInvincible;
  def->dice[2] = kInvincible;
  pc->creature->hp = kInvincible;
  // The weight rule is switched off while items are handed out and put back on both the script and
  // the fallback path. An early return between the two calls would leave it off.
  const std::uint8_t weights = game.settings.weightsInUse;
  game.SetWeightsInUse(0);
  const std::string path = DataSetDir(game.dataSet) + "\\script-chtinv.dat";
  int result = 1;
  if (CScript* script = LoadScriptFile(path.c_str(), game.dataSet)) {
    result = game.RunScript(script);
    // The script was loaded here and is freed here, whatever RunScript returned.
    DeleteScript(script);
    game.DrawStatusPanel();
  } else {
    PrintMessage("Invinsible: No script");
    result = GiveEveryItem(game, *pc);
  }
  game.SetWeightsInUse(weights);
  if (weights) {
    pc->weight = InventoryWeight(*pc);
    // Capacity grows by the whole new load, so the old capacity remains as free room: a capacity
    // of 50000 and a load of 2000000 give 2050000. This needs the weight recomputed on the line
    // before.
    const std::int64_t capacity = static_cast<std::int64_t>(pc->weightCapacity) + pc->weight;
    pc->weightCapacity = capacity > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(capacity);
  }
  return result;
}

int CheatImprovePC(CGame& game, CCheatRun&) {
  const int key = CheatAskKey("Suffix? ");
  // The key names a file of the data set: a letter or a digit, nothing else.
  const bool letter = key >= plat::kVkA && key <= plat::kVkZ;
  const bool digit = key >= plat::kVk0 && key <= plat::kVk0 + 9;
  if (!letter && !digit) {
    PrintMessage("Cancelled");
    return 1;
  }
  char name[32];
  // Key 7 gives script-chtipc7.dat, 18 characters that fit the buffer with their terminator.
  std::snprintf(name, sizeof name, "script-chtipc%c.dat", static_cast<char>(key));
  return game.RunScriptByName(name, 0);
}

int CheatInvincibleSaves(CGame& game, CCheatRun&) {
  CGCreatureDef* def = PCDef(game);
  if (!def) return 0;
  // The loop variable is a reference, so the writes reach the def itself.
  for (std::int16_t& save : def->saves) save = 1000;
  return 1;
}

int CheatFlags(CGame& game, CCheatRun&) {
  const CGPC* pc = game.turn.currentPC;
  // Without a PC the list is passed as null and the action still reports success.
  DisplayBList(pc ? pc->flags : nullptr, 1);
  return 1;
}

int CheatSetFlag(CGame& game, CCheatRun&) {
  CGPC* pc = game.turn.currentPC;
  PrintPrompt("Flag? ");
  const std::string line = InputLine(0);
  std::int32_t pos = 0, bit = 0, value = 0;
  if (!ReadFlagLine(line, &pos, &bit)) return 1;
  if (!CheatAskNumber("Value? ", &value)) return 1;
  // The full byte range is allowed here because the value may be meant for the whole byte. A
  // single bit takes the narrower check further down.
  if (!CheatValueFits(value, 0, 255)) return 0;
  CBList* flags = pc ? pc->flags : nullptr;
  std::uint8_t byte = 0;
  // The old byte is read first because a bit change must keep the other seven. A position that Get
  // refuses ends the action before anything is written.
  if (!flags || !flags->Get(pos, &byte)) return 0;
  if (bit == 0) return flags->Set(pos, static_cast<std::uint8_t>(value));
  if (bit < 0 || bit > 8 || value > 1) return 0;
  // Bits count from 1 to 8, as 0 means the whole byte. With a byte of 5, bit 2 and value 1 the
  // mask is 2 and the result 7; bit 3 and value 0 give mask 4 and result 1.
  const std::uint8_t mask = static_cast<std::uint8_t>(1u << (bit - 1));
  return flags->Set(pos, static_cast<std::uint8_t>(value ? byte | mask : byte & ~mask));
}

int CheatSetInventory(CGame& game, CCheatRun&) {
  CGPC* pc = game.turn.currentPC;
  std::int32_t id = 0, quantity = 0;
  if (!CheatAskNumber("Index? ", &id)) return 1;
  if (!CheatValueFits(id, 1, UINT16_MAX)) return 0;
  if (!CheatAskNumber("Quantity? ", &quantity)) return 1;
  if (!CheatValueFits(quantity, 0, INT32_MAX)) return 0;
  // Both numbers are checked before this call, since it may create the item and a refused quantity
  // should leave no new entry.
  CGItem* item = pc && pc->inventory ? pc->inventory->GetCreateItem(id) : nullptr;
  if (!item) return 0;
  // Replaces the count, unlike GiveEveryItem, which adds to it.
  item->quantity = quantity;
  return game.UpdateStatusForItem(item);
}

int CheatSetStat(CGame& game, CCheatRun&) {
  static constexpr const char* kLines[] = {"B: AB", "C: AC", "H: HP", "S: SP",
                                           "L: XP (additional) and levels (additional)", "X: XP (additional)",
                                           "W: Weight (in milliunits)"};
  for (const char* line : kLines) PrintMessage("%s", line);
  const int key = CheatAskKey("? ");
  const char keys[] = "BCHSLXW";
  bool known = false;
  // Unknown keys are dropped here, before a value is asked. The switch relies on it: its default
  // branch takes W without testing, so a new letter needs both an entry in keys and a case of its
  // own.
  for (const char* k = keys; *k; ++k) known = known || key == plat::LetterKey(*k);
  if (!known) return 1;
  CGPC* pc = game.turn.currentPC;
  CGCreatureDef* def = PCDef(game);
  std::int32_t value = 0;
  if (!CheatAskNumber("Value? ", &value)) return 1;
  if (!pc || !def) return 0;
  switch (key) {
    case plat::LetterKey('B'):
    case plat::LetterKey('C'):
      // The signed range is checked, then the value is passed on as its unsigned 16-bit pattern:
      // -5 goes in as 65531.
      if (!CheatValueFits(value, INT16_MIN, INT16_MAX)) return 0;
      (key == plat::LetterKey('B') ? def->ab : def->ac) = static_cast<std::uint16_t>(value);
      return 1;
    case plat::LetterKey('H'):
      if (!CheatValueFits(value, INT16_MIN, INT16_MAX)) return 0;
      // In a vehicle whose def has hull points the value goes to the hull, and the creature's HP
      // stays as it was.
      if (pc->vehicle && pc->vehicle->def && pc->vehicle->def->hp) {
        pc->vehicle->hp = static_cast<std::int16_t>(value);
        return game.UpdateStatusValue(kStatusVehicleHull, value);
      }
      pc->creature->hp = static_cast<std::int16_t>(value);
      return game.UpdateStatusValue(kStatusHP, value);
    case plat::LetterKey('S'):
      if (!CheatValueFits(value, INT16_MIN, INT16_MAX)) return 0;
      pc->sp = static_cast<std::int16_t>(value);
      return game.UpdateStatusValue(kStatusSP, value);
    case plat::LetterKey('X'):
      // The value is an addition, so the status shows pc->xp as it stands afterwards, not the
      // number typed.
      if (!game.ApplyXPToPC(pc, value)) return 0;
      return game.UpdateStatusValue(kStatusXP, pc->xp);
    case plat::LetterKey('L'): {
      std::int32_t levels = 0;
      if (!CheatAskNumber("Levels? ", &levels) || levels <= 0) return 1;
      // XP goes in before the level checks, and only when positive. A later failed check does not
      // take it back.
      if (value > 0 && !game.ApplyXPToPC(pc, value)) return 0;
      for (std::int32_t i = 1; i < levels; ++i)
        if (!pc->classDef || !pc->classDef->CheckLevelUp(pc)) {
          PrintMessage("Error (CheatSetStat): Could not check level up");
          return 0;
        }
      return game.UpdateStatusValue(kStatusXP, pc->xp);
    }
    default:  // W
      pc->weight = value;
      return 1;
  }
}

int CheatNameChange(CGame& game, CCheatRun&) {
  CGCreatureDef* def = PCDef(game);
  PrintPrompt("Name? ");
  char* name = nullptr;
  // A cancelled edit is no failure and returns 1, while a missing def falls through to the failure
  // message below.
  if (!EditStringEx(&name, nullptr) || !name) return 1;
  if (def && def->SetName(name)) {
    PrintMessage("Done");
    return 1;
  }
  PrintMessage("Set failed");
  return 0;
}

int CheatClearMorale(CGame& game, CCheatRun&) {
  CGPC* pc = game.turn.currentPC;
  // A missing morale object is a failure here, whereas CheatClearPointMods takes missing modifiers
  // as already cleared.
  if (!pc || !game.turn.pcMorale) return 0;
  return game.turn.pcMorale->Clear(pc);
}

int CheatClearPointMods(CGame& game, CCheatRun&) {
  CGPC* pc = game.turn.currentPC;
  if (!pc) return 0;
  if (pc->pointMods) pc->pointMods->RemoveAll();
  return 1;
}

int CheatResurrect(CGame& game, CCheatRun& run) {
  CGCreatureDef* def = PCDef(game);
  PrintMessage("ARISE CHICKEN, ARISE! :)");
  if (!def) return 0;
  // The def's HP is the full value to return to. It is written before play resumes, so ResumePlay
  // already finds the creature with its HP restored.
  game.turn.currentPC->creature->hp = static_cast<std::int16_t>(def->hp);
  game.ResumePlay();
  game.UpdateStatusValue(kStatusHP, game.turn.currentPC->creature->hp);
  run.redraw = 1;
  return 1;
}

int CheatRecalcWeight(CGame& game, CCheatRun&) {
  CGPC* pc = game.turn.currentPC;
  if (!pc) return 0;
  PrintMessage("Current weight: %d", pc->weight);
  // Overwrites whatever the field held, including a weight typed through W in CheatSetStat.
  pc->weight = InventoryWeight(*pc);
  PrintMessage("New weight: %d", pc->weight);
  return 1;
}

int CheatCreationForm(CGame& game, CCheatRun& run) {
  CGPC* pc = game.turn.currentPC;
  if (!pc) return 0;
  const int made = game.CreateCharInputFS(pc);
  if (made == 0) return 0;
  // Only a result of 1 goes on to the secondary statistics. Any other nonzero result skips them
  // and still redraws.
  if (made == 1 && !game.CreateCharSetSecStats(pc)) return 0;
  game.DrawStatusPanel();
  run.redraw = 1;
  return 1;
}
