// The game object's party files: "party.dat" with the slots and the active member, and one
// character file per member ("pc.dat" for slot 1, "pc%d.dat" for the others).
#include <climits>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/line_values.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/save_dirs.h"
#include "data/save_file_writer.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "game/game.h"

namespace {

// A member's file: slot 1 in "pc.dat", slot k in "pc<k>.dat".
std::string MemberFileName(int slot) { return slot == 1 ? GetPCFileName() : "pc" + std::to_string(slot) + ".dat"; }

// The reason is printed first, then the file and line given up on.
void GiveUp(CTextReader& reader) { ReportFileNotLoaded("LoadParty", reader.GetPath(), reader.GetLine()); }

// A PC: line without its slot: at the end of the file the file was cut inside it.
void GiveUpOnSlot(CTextReader& reader, int line) {
  if (!std::feof(reader.GetFile())) return GiveUp(reader);
  ReportBadLine("LoadParty", reader.GetPath(), line, "Incomplete record");
}

// A PC: line's member, loaded from its file and stored at its slot; nullptr after the
// lines that say why.
CGPC* LoadMember(CGame& game, CTextReader& reader, CPartyList* list) {
  const int line = reader.GetLine();
  CLineCursor values(ReadLineText(reader.GetFile()));
  if (values.AtEnd()) {
    PrintMessage("ERROR (LoadParty PC): Could not read line");
    GiveUpOnSlot(reader, line);
    return nullptr;
  }
  FileNumber n;
  if (!values.Number(&n)) {
    PrintMessage("ERROR (LoadParty PC): Argument underrun");
    GiveUpOnSlot(reader, line);
    return nullptr;
  }
  // Read as "%d": a slot past it is refused, where its saturated value named a member file.
  if (!FitsField<int>(n)) {
    ReportNumberOutside("LoadParty", reader.GetPath(), line, "PC:", n, INT_MIN, INT_MAX);
    GiveUp(reader);
    return nullptr;
  }
  const int slot = static_cast<int>(n.value);
  char memberPath[64];
  MakeSaveSlotFilePath(memberPath, sizeof memberPath, game.dataSet, MemberFileName(slot).c_str());
  if (!(slot == 1 ? game.CreatePC() : game.CreatePCFromFile(memberPath))) {
    PrintMessage("ERROR (LoadParty PC): Failed to load character %d", slot);
    GiveUp(reader);
    return nullptr;
  }
  // The loaded character is the game's current one until the list takes it.
  std::unique_ptr<CGPC> loaded = std::move(game.turn.soloPC);
  game.turn.currentPC = nullptr;
  if (slot < 1 || slot > list->GetCount() || list->At(slot)) {
    PrintMessage("ERROR (LoadParty PC): Failed to add to party character %d", slot);
    GiveUp(reader);
    return nullptr;
  }
  CGPC* member = loaded.release();
  list->SetAt(slot, member);
  if (member->creature->hp < 1) member->creature->state = 1;
  return member;
}

}  // namespace

int CGame::SaveParty(CPartyList* party) {
  if (!party || party->GetCount() < 1) return 1;
  const std::string file = SaveFilePath("party.dat");
  const char* path = file.c_str();
  CSaveFileWriter writer;
  if (!writer.Open(path)) {
    PrintMessage("ERROR (SaveParty): Could not open file: %s", ShownPath(path).c_str());
    return 0;
  }
  std::FILE* f = writer.File();
  std::fprintf(f, "BRAXOLINDE1997 DATA V1\n\nLIST: %d\n", party->GetCount());
  for (int slot = 1; slot <= party->GetCount(); ++slot) {
    const CGPC* member = party->At(slot);
    if (!member) continue;
    std::fprintf(f, "PC: %d\n", slot);
    if (member == turn.currentPC) std::fprintf(f, "ACTIVE\n");
    const std::string memberPath = SaveFilePath(MemberFileName(slot).c_str());
    if (!SavePC(member, memberPath.c_str())) {
      PrintMessage("ERROR (SaveParty): Save failed for character %d (%s)", slot, memberPath.c_str());
      return 0;
    }
  }
  if (!writer.Commit()) {
    PrintMessage("ERROR (SaveParty): Could not write file: %s", ShownPath(path).c_str());
    return 0;
  }
  return 1;
}

CPartyList* CGame::LoadParty(int* damaged) {
  if (damaged) *damaged = 0;
  char path[64];
  MakeSaveSlotFilePath(path, sizeof path, dataSet, "party.dat");
  CTextReader reader;
  if (!reader.Open(path)) {
    // No party saved yet is no error.
    if (!ReportUnreadableFile("LoadParty", path))
      DebugMessage("LoadParty: no party file %s", path);
    else if (damaged)
      *damaged = 1;
    return nullptr;
  }
  // From here on every failure is a party file that is there but does not load.
  if (damaged) *damaged = 1;
  FileNumber slots;
  if (!reader.SeekList() || !ReadFileNumber(reader.GetFile(), &slots) || !slots.InRange(0, kMaxFileListSize)) {
    PrintMessage("ERROR (LoadParty): Failed to get list");
    ReportFileNotLoaded("LoadParty", path, 0);
    return nullptr;
  }
  OwnedBy<CPartyList, DeletePartyList> list(new (std::nothrow) CPartyList);
  if (!list || !list->Init(static_cast<int>(slots.value))) {
    PrintMessage("ERROR (LoadParty): Failed to create party object");
    return nullptr;
  }
  reader.SkipLine();
  CGPC* first = nullptr;
  CGPC* last = nullptr;
  CGPC* active = nullptr;
  while (const char* token = reader.NextToken()) {
    const std::string keyword = token;  // loading a member reuses the token buffer
    if (keyword == "ACTIVE") {
      if (last) active = last;
    } else if (keyword == "PC:") {
      CGPC* member = LoadMember(*this, reader, list.get());
      if (!member) return nullptr;
      if (!first) first = member;
      last = member;
    } else if (!keyword.empty()) {
      ReportUnknownKeyword("LoadParty", reader.GetPath(), reader.GetLine(), keyword.c_str());
    }
    reader.SkipLine();
  }
  if (damaged) *damaged = 0;
  if (!active) active = first;
  turn.currentPC = active;
  if (active) turn.partyTile = active->creature->def->tile;
  return list.release();
}
