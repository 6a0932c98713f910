// The game object's new games: a fresh current save built beside the old one, then the
// scenario's default character or a created one, loaded as a saved game would be.
#include <memory>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/map_file_paths.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/save_dirs.h"
#include "data/save_manifest.h"
#include "data/save_swap.h"
#include "data/save_version.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "framework/typed_lists.h"
#include "game/game.h"

namespace {

// The attribute positions of a PC record.
constexpr int kStr = 0, kAgi = 1, kSta = 2, kInt = 3, kWis = 4, kCha = 5;
// The base combat values of a PC record.
constexpr int kAc = 0, kAb = 1, kDiceCount = 2, kDiceSides = 3, kDdb = 4;

std::int16_t Add16(std::int16_t value, int delta) { return static_cast<std::int16_t>(value + delta); }

// The default character's share of the creation points, spread over the six attributes,
// and the values that follow from them.
void ApplyCreationPoints(CGame& game, CGPC* pc) {
  const CGameSettings& s = game.settings;
  const int share = s.ccPoints / 6;
  std::int16_t* a = pc->attributes;
  std::int16_t* base = pc->baseStats;
  a[kSta] = Add16(a[kSta], share);
  a[kAgi] = Add16(a[kAgi], share);
  base[kAc] = Add16(base[kAc], a[kSta]);
  a[kStr] = Add16(a[kStr], share);
  for (int i : {kInt, kWis, kCha}) a[i] = Add16(a[i], share);
  // Single precision, as the multipliers are.
  base[kAb] = Add16(base[kAb], static_cast<int>(static_cast<float>(a[kAgi]) * s.ccAbMult));
  base[kDdb] = Add16(base[kDdb], static_cast<int>(static_cast<float>(a[kStr]) * s.ccDdbMult));
  game.ClampPCSecStats(pc);
  CGCreatureDef* def = pc->creature->def;
  def->ac = static_cast<std::uint16_t>(base[kAc]);
  def->ab = static_cast<std::uint16_t>(base[kAb]);
  def->dice[0] = static_cast<std::uint16_t>(base[kDiceCount]);
  def->dice[1] = static_cast<std::uint16_t>(base[kDiceSides]);
  def->dice[2] = static_cast<std::uint16_t>(base[kDdb]);
  // Saves in record order: REF, FORT, WILL.
  def->saves[0] = Add16(def->saves[0], s.ccSaveMod + a[kAgi]);
  def->saves[1] = Add16(def->saves[1], s.ccSaveMod + a[kSta]);
  def->saves[2] = Add16(def->saves[2], s.ccSaveMod + a[kWis]);
  if (pc->inventory && pc->inventory->InitList(game.scenario.itemDefs.get(), game.scenario.vehicleDefs.get())) {
    pc->weightCapacity = s.ccWeightMult * (a[kSta] + a[kStr]) * 1000;
    pc->weight = static_cast<std::int32_t>(pc->inventory->GetInventoryWeight());
  } else {
    PrintMessage("WARNING (NewGameDChar): Failed to initialize inventory");
  }
}

}  // namespace

int CGame::PrepNewGame() {
  if (!VerifyCreateBaseDirs()) return 0;
  const std::string current = MakeSaveSlotPath(dataSet);
  // What a crash left of an earlier replacement goes first; the old save stays until the new
  // game has loaded.
  if (!RestoreSave(current.c_str(), "PrepNewGame")) return 0;
  auto build = std::make_unique<CSaveBuild>();
  if (!build->Begin(current.c_str(), 0, "PrepNewGame")) return 0;
  if (scenario.saveVersion && !SaveVersionFileDir(build->Dir().c_str(), scenario.saveVersion.get())) return 0;
  services.saveBuild = std::move(build);
  return 1;
}

int CGame::InstallNewGame(const char* routine) {
  const std::unique_ptr<CSaveBuild> build = std::move(services.saveBuild);
  if (!build || !WriteSaveManifest(build->Dir().c_str(), routine)) return 0;
  return build->Install(1);
}

int CGame::NewGameDChar() {
  if (!PrepNewGame()) {
    PrintMessage("ERROR (NewGameDChar): PrepNewGame failed");
    return 0;
  }
  const int slots = scenario.itemDefs ? scenario.itemDefs->GetCount() : 0;
  std::unique_ptr<CGPC> pc(LoadPCTemplate(dataSet, slots));
  if (!pc || !pc->creature || !pc->creature->def) {
    PrintMessage("ERROR (NewGameDChar): LoadPCTemplate failed");
    services.saveBuild.reset();
    return 0;
  }
  ApplyCreationPoints(*this, pc.get());
  if (!SavePC(pc.get(), SaveFilePath(GetPCFileName()).c_str()) || !InstallNewGame("NewGameDChar")) {
    PrintMessage("ERROR (NewGameDChar): SavePC failed");
    services.saveBuild.reset();
    return 0;
  }
  pc.reset();
  if (!LoadCurrentGame()) {
    PrintMessage("ERROR (NewGameDChar): LoadCurrentGame failed");
    return 0;
  }
  world.arrivalCode = kArrivalNewGame;
  return 1;
}

int CGame::NewGameCreate() {
  if (!PrepNewGame()) return 0;
  CGPC* made = nullptr;
  const int created = CreateCharacter(&made);
  if (created != 1 || !InstallNewGame("NewGameCreate")) {
    services.saveBuild.reset();
    delete made;
    return created == 2 ? 2 : 0;
  }
  delete made;
  if (!LoadCurrentGame()) return 0;
  world.arrivalCode = kArrivalNewGame;
  return 1;
}
