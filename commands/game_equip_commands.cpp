// READY and WEAR on the game object: a weapon, shield or ammunition readied, or armour worn,
// chosen from the held items or by the scenario's own menu of definitions.
#include <cstdint>

#include "commands/item_command_steps.h"
#include "data/class_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/item_rules.h"

namespace {

constexpr int kSlotWeapon = 6;
constexpr int kSlotShield = 8;
constexpr int kSlotAmmo = 9;

// The definition chosen by number n (above 0): the n-th held item passing the filter, or with
// the scenario's menu text the n-th definition passing it, which must be held. nullptr after
// the refusal.
CGItemDef* ChooseEquipment(CGame& game, int filter, const char* menu, std::int32_t n) {
  if (!menu) {
    const CGItem* item = game.SelectInvItemByType(filter, n);
    if (!item || !item->def) {
      PrintMessage("Aborted!");
      return nullptr;
    }
    return item->def;
  }
  CGItemDef* def = game.FindItemDefByFilter(filter, n, nullptr);
  if (!def) {
    PrintMessage("None!");
    return nullptr;
  }
  const CGPC* pc = game.turn.currentPC;
  const CGItem* held = pc && pc->inventory ? pc->inventory->GetItem(def->id) : nullptr;
  if (!held || held->quantity == 0) {
    PrintMessage("None owned!");
    return nullptr;
  }
  return def;
}

bool ClassAllows(const CGame& game, const CGItemDef* def) {
  const CGPC* pc = game.turn.currentPC;
  return !pc || !pc->classDef || pc->classDef->AllowsItemType(def->typeValue);
}

// The menu of both commands up to the number read; 0 when the player gave none.
int ReadEquipmentChoice(CGame& game, const char* menu, const char* noneLine, int filter, std::int32_t* n) {
  if (menu) {
    PrintMessage("%s", menu);
  } else {
    PrintMessage("%s", noneLine);
    game.ListInvItemsByType(filter, 1);
    PrintPrompt("? ");
  }
  game.TextPause();
  return InputInt(n);
}

// The slot 0 unreadies: the one readied, the player's pick of several, else the weapon.
// 0 when the player picked none.
int ChooseUnreadySlot(CGame& game) {
  const CGPC* pc = game.turn.currentPC;
  const bool weapon = pc && pc->weapon, shield = pc && pc->shield, ammo = pc && pc->ammo;
  const int readied = weapon + shield + ammo;
  if (readied < 2) return shield ? kSlotShield : ammo ? kSlotAmmo : kSlotWeapon;
  MainAutoPauseOff(game);
  PrintMessage("Unready:");
  if (weapon) PrintMessage("W: Weapon");
  if (shield) PrintMessage("S: Shield");
  if (ammo) PrintMessage("A: Ammo");
  PrintPrompt("Which? ");
  game.TextPause();
  const int key = InputKey();
  if (key == LetterKey('A') && ammo) {
    PrintMessage("AMMO");
    return kSlotAmmo;
  }
  if (key == LetterKey('S') && shield) {
    PrintMessage("SHIELD");
    return kSlotShield;
  }
  if (key == LetterKey('W') && weapon) {
    PrintMessage("WEAPON");
    return kSlotWeapon;
  }
  PrintMessage("NONE!");
  return 0;
}

const char* NothingReadied(int slot) {
  if (slot == kSlotShield) return "No shield";
  if (slot == kSlotAmmo) return "No ammo";
  return "Hands";
}

}  // namespace

int CGame::Ready() {
  if (!turn.running) return 1;
  MainAutoPauseOff(*this);
  const bool oneSlot = settings.equipType == 1;
  PrintMessage(oneSlot ? "READY:" : "READY WEAPON:");
  std::int32_t n = 0;
  if (!ReadEquipmentChoice(*this, settings.strReady.get(), oneSlot ? "0: Unready" : "0: Hands", kFilterReadyable, &n))
    return ShowCommandPrompt();
  CGItemDef* def = nullptr;
  int slot = kSlotWeapon;
  if (n != 0) {
    def = ChooseEquipment(*this, kFilterReadyable, settings.strReady.get(), n);
    if (!def) return ShowCommandPrompt();
    if (!ClassAllows(*this, def)) {
      PrintMessage("You may not ready that item");
      return ShowCommandPrompt();
    }
    if (def->itemFlags & kItemIsWeapon) {
      slot = kSlotWeapon;
    } else if (def->kind == kItemShield) {
      slot = kSlotShield;
    } else if (def->kind == kItemAmmo) {
      slot = kSlotAmmo;
    } else {
      PrintMessage("ERROR (Ready): Invalid type for item def %d", def->id);
      return 0;
    }
  } else {
    slot = ChooseUnreadySlot(*this);
    if (!slot) return ShowCommandPrompt();
  }
  if (!DoReady(def, slot)) return 0;
  PrintMessage("%s ready.", def && def->name ? def->name : NothingReadied(slot));
  return turn.zoomAttackMode ? ShowCommandPrompt() : EndPlayerTurn();
}

int CGame::Wear() {
  if (!turn.running) return 1;
  MainAutoPauseOff(*this);
  PrintMessage("WEAR ARMOR:");
  std::int32_t n = 0;
  if (!ReadEquipmentChoice(*this, settings.strWear.get(), "0: Skin", kFilterArmour, &n)) return ShowCommandPrompt();
  CGItemDef* def = nullptr;
  if (n != 0) {
    def = ChooseEquipment(*this, kFilterArmour, settings.strWear.get(), n);
    if (!def) return ShowCommandPrompt();
    if (!ClassAllows(*this, def)) {
      PrintMessage("You may not wear that item");
      return ShowCommandPrompt();
    }
  }
  if (!DoWear(def)) return 0;
  PrintMessage("%s worn.", def && def->name ? def->name : "Skin");
  return EndPlayerTurn();
}
