// The vehicle form of USE: the current vehicle's menu of boarding a craft it carries, its
// cargo, its readied ammunition and its name.
#include <cstring>
#include <new>
#include <string>

#include "commands/item_command_steps.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

// The results of BoardSecondaryCraft that UseVehicleForm tells apart; on any other value the
// command returns 0.
constexpr int kBoarded = 1;
constexpr int kBoardAskAgain = 2;
constexpr int kBoardNone = 3;
// The longest own name a vehicle takes.
constexpr std::size_t kMaxVehicleName = 32;

// The typed name without blanks around it and cut to its longest; empty for a blank one.
std::string CleanName(const char* text) {
  std::string name(text ? text : "");
  // A text of blanks alone has no first non-blank, so it comes back empty, which Rename treats as
  // a cancelled entry.
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  name.erase(0, first);
  // The cut follows the leading trim, so leading blanks use up none of the 32 characters, and
  // precedes the trailing trim, because it can itself leave a blank at the end: if the 32nd
  // character is a space after a letter, the name ends at 31.
  if (name.size() > kMaxVehicleName) name.resize(kMaxVehicleName);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// Gives no result back, so the caller ends the turn whether the name was changed, reset or left
// alone.
void Rename(CGVehicle* vehicle) {
  if (vehicle->ownName) PrintMessage("Current: %s", vehicle->ownName);
  PrintMessage("Default: %s", vehicle->def && vehicle->def->name ? vehicle->def->name : "");
  PrintPrompt("New (N), default (D), or cancel (other)? ");
  const int key = InputKey();
  if (key == LetterKey('D')) {
    PrintMessage("DEFAULT");
    delete[] vehicle->ownName;
    vehicle->ownName = nullptr;
    return;
  }
  if (key != LetterKey('N')) {
    PrintMessage("NONE");
    return;
  }
  PrintMessage("NEW");
  PrintPrompt("Name? ");
  char* typed = nullptr;
  const std::string name = EditString(&typed, nullptr) ? CleanName(typed) : std::string();
  // A failed entry, a blank name and a failed allocation all end as a null copy, and the vehicle
  // then keeps the name it had.
  char* copy = name.empty() ? nullptr : new (std::nothrow) char[name.size() + 1];
  if (!copy) {
    PrintMessage("Cancelled");
    return;
  }
  std::memcpy(copy, name.c_str(), name.size() + 1);
  // The vehicle owns its name as a new[] array; the old one is freed only once its replacement is
  // complete.
  delete[] vehicle->ownName;
  vehicle->ownName = copy;
}

}  // namespace

int UseVehicleForm(CGame& game) {
  CGVehicle* vehicle = game.turn.currentPC ? game.turn.currentPC->vehicle : nullptr;
  if (!vehicle) {
    PrintMessage("-WHAT?");
    return game.ShowCommandPrompt();
  }
  PrintNewLine();
  MainAutoPauseOff(game);
  PrintMessage("VEHICLE: %s", vehicle->GetName());
  PrintMessage("B: Board secondary craft");
  PrintMessage("C: Manage cargo");
  PrintMessage("R: Ready ammo");
  PrintMessage("N: Rename");
  PrintPrompt("WHICH? ");
  game.TextPause();
  const int key = InputKey();
  if (key == LetterKey('B')) {
    PrintMessage("BOARD");
    const int boarded = game.BoardSecondaryCraft(2);
    if (boarded == kBoarded) {
      PrintMessage("BOARDED");
      return game.EndPlayerTurn();
    }
    if (boarded == kBoardAskAgain) return game.ShowCommandPrompt();
    if (boarded == kBoardNone) {
      PrintMessage("BOARD NONE");
      return game.ShowCommandPrompt();
    }
    return 0;
  }
  if (key == LetterKey('C')) {
    PrintMessage("CARGO");
    if (!game.UseVehicleContainer(vehicle)) return 0;
  } else if (key == LetterKey('N')) {
    PrintMessage("RENAME");
    Rename(vehicle);
  } else if (key == LetterKey('R')) {
    PrintMessage("READY AMMO");
    if (!game.ReadyVehicleAmmo()) return 0;
  } else {
    PrintNewLine();
    return game.ShowCommandPrompt();
  }
  // Cargo, renaming and ammunition all end here and take the turn; an unlisted key or a boarding
  // that did not happen does not reach this line.
  return game.EndPlayerTurn();
}
