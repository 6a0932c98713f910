// LoadCSpellList: SPELL: makes a spell at its position, SP:, REFID: and BVALUE: set values of
// the last one. Each bad line is reported and skipped.
#include "data/cspells_loader.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "data/cspell.h"
#include "framework/console.h"
#include "framework/keyword_rules.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"

namespace {

// One keyword that sets a number of the current spell: its three messages and the routine that
// narrows the value to the field. A new value keyword needs just another row in kValueKeywords.
struct SpellValueKeyword {
  const char* word;
  const char* notDefined;
  const char* noLine;
  const char* underrun;
  void (*store)(CGCSpell& spell, long value);
};

constexpr SpellValueKeyword kValueKeywords[] = {
    {"SP:", "ERROR (LoadCSpellList SP): Spell object not defined",
     "ERROR (LoadCSpellList SP): Could not read line", "ERROR (LoadCSpellList SP): Argument underrun",
     [](CGCSpell& s, long v) { s.spCost = static_cast<std::uint8_t>(v); }},
    {"REFID:", "ERROR (LoadCSpellList REFID): Spell object not defined",
     "ERROR (LoadCSpellList REFID): Could not read line", "ERROR (LoadCSpellList REFID): Argument underrun",
     [](CGCSpell& s, long v) { s.refId = static_cast<std::uint16_t>(v); }},
    {"BVALUE:", "ERROR (LoadCSpellList BVALUE): Spell object not defined",
     "ERROR (LoadCSpellList BVALUE): Could not read line",
     "ERROR (LoadCSpellList BVALUE): Argument underrun",
     [](CGCSpell& s, long v) { s.value = static_cast<std::uint8_t>(v); }},
};

// Each failure prints its message and leaves the spell as it was; the load goes on with the next
// line.
void ReadValueLine(CTextReader& reader, const SpellValueKeyword& keyword, CGCSpell* spell) {
  if (!spell) {
    PrintMessage("%s", keyword.notDefined);
    return;
  }
  const char* line = reader.ReadLine();
  if (!line) {
    PrintMessage("%s", keyword.noLine);
    return;
  }
  CLineCursor values(line);
  FileNumber value;
  if (!values.Number(&value)) {
    PrintMessage("%s", keyword.underrun);
    return;
  }
  keyword.store(*spell, value.Saturated());
}

// SPELL: ID "name". The spell made, or nullptr after its message.
CGCSpell* ReadSpellLine(CTextReader& reader, CGCSpellList* list) {
  const char* line = reader.ReadLine();
  if (!line) {
    PrintMessage("ERROR (LoadCSpellList SPELL): Could not read line");
    return nullptr;
  }
  CLineCursor values(line);
  FileNumber idRead;
  std::string name;
  // An empty name is refused like a missing one, and nothing has been allocated yet.
  if (!values.Number(&idRead) || !values.Quoted(&name) || name.empty()) {
    PrintMessage("ERROR (LoadCSpellList SPELL): Argument underrun");
    return nullptr;
  }
  const long id = idRead.Saturated();
  auto* spell = new (std::nothrow) CGCSpell;
  // The destructor of the spell frees the name, so the refusals from here on need just delete
  // spell.
  if (!spell || !(spell->name = AllocString(name.c_str()))) {
    delete spell;
    PrintMessage("ERROR (LoadCSpellList SPELL): Could not create complex spell object");
    return nullptr;
  }
  // Positions start at 1: a list of 20 takes IDs 1 to 20 and refuses 0 and 21. The old spell is
  // deleted only after this test, so a refused line leaves the list untouched.
  if (id < 1 || id > list->spells.GetCount()) {
    delete spell;
    PrintMessage("ERROR (LoadCSpellList SPELL): Could not add object to list");
    return nullptr;
  }
  // A second spell of an ID replaces the first.
  delete list->Find(static_cast<int>(id));
  list->spells.SetAt(static_cast<int>(id), spell);
  return spell;
}

}  // namespace

// The caller owns the list returned. Bad lines do not make the load fail, so a result may hold
// fewer spells than the file names.
CGCSpellList* LoadCSpellList(int dataSet) {
  const std::string pathText = DataSetFile(dataSet, "cspells.dat");
  const char* path = pathText.c_str();
  CTextReader reader;
  if (!reader.Open(path)) {
    if (!ReportUnreadableFile("LoadCSpellList", path))
      DebugMessage("WARNING (LoadCSpellList): Could not open file: %s", ShownPath(path).c_str());
    return nullptr;
  }
  auto* list = new (std::nothrow) CGCSpellList;
  // The list must have its positions before the first SPELL: line, since ReadSpellLine measures
  // IDs against its count.
  if (!list || !reader.InitVPListChecked(&list->spells)) {
    PrintMessage("ERROR (LoadCSpellList): Could not get list");
    ReportFileNotLoaded("LoadCSpellList", path, 0);
    delete list;
    return nullptr;
  }
  // The spell that value lines change, owned by the list; nullptr until the first good SPELL:
  // line.
  CGCSpell* spell = nullptr;
  while (const char* token = reader.NextToken()) {
    if (std::strcmp(token, "SPELL:") == 0) {
      // A refused line keeps the earlier spell current. When a repeated ID deletes the current
      // spell, made is its replacement, so this pointer does not outlive its object.
      if (CGCSpell* made = ReadSpellLine(reader, list)) spell = made;
    } else {
      // A word that is not in the table is passed over without a message.
      if (const SpellValueKeyword* keyword = FindKeywordRule(token, kValueKeywords))
        ReadValueLine(reader, *keyword, spell);
    }
    reader.SkipLine();
  }
  return list;
}
