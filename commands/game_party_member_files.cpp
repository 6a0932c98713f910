// The game object's files of members outside the party list: the PC data each member waiting
// on the map as a creature keeps in "pcid%d.dat", and the files a disbanded party left in the
// current save.
#include <cstdio>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "game/game.h"

int CGame::GetCreaturePCPath(char* buffer, int size, std::uint16_t pcId) {
  if (!buffer || size <= 0) return 0;
  char name[32];
  std::snprintf(name, sizeof name, "pcid%d.dat", pcId);
  MakeSaveSlotFilePath(buffer, size, dataSet, name);
  return 1;
}

int CGame::SaveCreaturePCData() {
  if (!(turn.partyFileFlags & kPartyFileSaveCreaturePCs)) return 1;
  const CCreatureList* creatures = world.creatures.get();
  int result = 1;
  for (int pos = 1; creatures && pos <= creatures->GetCount(); ++pos) {
    const CGCreature* creature = creatures->At(pos);
    const CGCreatureDef* def = creature ? creature->def : nullptr;
    if (!def || !(def->defFlags & kDefCarriesPC) || !def->pc) continue;
    const std::string path = SaveFilePath(("pcid" + std::to_string(def->pc->pcId) + ".dat").c_str());
    if (!SavePC(def->pc, path.c_str())) {
      PrintMessage("ERROR (SaveCreaturePCData): Save failed for %s", ShownPath(path.c_str()).c_str());
      result = 0;
    }
  }
  return result;
}

int CGame::DeletePartyFiles() {
  if (!(turn.partyFileFlags & kPartyFileDelete)) return 1;
  // A party made again since the disband writes its own files.
  if (turn.party) {
    turn.partyFileFlags &= static_cast<std::uint8_t>(~kPartyFileDelete);
    return 1;
  }
  // party.dat goes first: without it a load finds no party, whatever member files are left.
  int deleted = 1;
  const auto remove = [this, &deleted](const std::string& name) {
    const std::string path = SaveFilePath(name.c_str());
    if (FileExists(path.c_str()) && !ARemoveFile(path.c_str())) {
      PrintMessage("ERROR (DeletePartyFiles): Could not delete %s", ShownPath(path.c_str()).c_str());
      deleted = 0;
    }
  };
  remove("party.dat");
  for (int slot = 2; slot <= settings.party; ++slot) remove("pc" + std::to_string(slot) + ".dat");
  // Kept until the files are gone, so that the next save tries again.
  if (deleted) turn.partyFileFlags &= static_cast<std::uint8_t>(~kPartyFileDelete);
  return deleted;
}
