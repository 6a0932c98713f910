// The egroup%d.dat reader: the lines of one group, from its GROUP: line to the next GROUP: or
// FILEIDREF: line; the lines of other groups are passed over.
#include "rules/egroup_loader.h"

#include <new>
#include <string>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "rules/entry_table.h"

namespace {

struct EGroupReader {
  int dataSet;
  int groupId;
  int depth;
  bool inGroup = false;  // the lines read belong to the wanted group
  std::unique_ptr<CEGroup> group;
};

// The numbers on the rest of a line, at most max (one more is counted, so that a line with
// too many shows as such).
int ReadNumbers(CLineCursor& values, FileNumber* out, int max) {
  int n = 0;
  FileNumber extra;
  while (n < max && values.Number(&out[n])) ++n;
  if (n == max && values.Number(&extra)) ++n;
  return n;
}

// Ends the read with no group.
int Discard(EGroupReader& r) {
  r.group.reset();
  return 0;
}

int ApplyGroup(EGroupReader& r, CLineCursor& values) {
  if (r.inGroup) return 0;
  FileNumber id, slots;
  if (!values.Number(&id) || id.U16() != static_cast<std::uint16_t>(r.groupId)) return 1;
  r.inGroup = true;
  if (!values.Number(&slots) || slots.bits == 0) return 1;
  if (!slots.InRange(1, kMaxTableEntries)) {
    PrintMessage("ERROR (LoadEGroup): Invalid slot count %d (1-%d)", slots.Clamped(), kMaxTableEntries);
    return Discard(r);
  }
  r.group.reset(new (std::nothrow) CEGroup);
  if (!r.group) return Discard(r);
  r.group->slots = static_cast<int>(slots.value);
  return 1;
}

int ApplyFileIdRef(EGroupReader& r, CLineCursor& values) {
  if (r.inGroup) return 0;
  FileNumber id, file;
  if (!values.Number(&id) || id.U16() != static_cast<std::uint16_t>(r.groupId) || !values.Number(&file)) return 1;
  if (r.depth + 1 >= kMaxEGroupDepth) {
    PrintMessage("ERROR (LoadEGroup FILEIDREF): Too many nested references");
    return 0;
  }
  r.group = LoadEGroup(r.dataSet, file.Clamped(), r.groupId, r.depth + 1);
  return 0;
}

// The entry lines need the wanted group, made with room.
bool HaveGroup(EGroupReader& r) {
  if (r.group) return true;
  PrintMessage("ERROR (LoadEGroup): List has not been defined");
  r.group.reset();
  return false;
}

int ApplyAdjTotal(EGroupReader& r, CLineCursor& values) {
  if (!r.inGroup) return 1;
  if (!HaveGroup(r)) return 0;
  FileNumber v[3];
  const int n = ReadNumbers(values, v, 3);
  if (n < 1 || n > 3) {
    PrintMessage("ERROR (LoadEGroup/ADJTOTAL): Use 1 or 3 params");
    return 1;
  }
  CEGroup& g = *r.group;
  g.adjCount = n == 1 ? 0 : v[0].S16();
  g.adjSides = n == 1 ? 0 : v[1].S16();
  g.adjAdd = n == 1 ? v[0].S16() : n == 3 ? v[2].S16() : 0;
  return 1;
}

int ApplyPrimary(EGroupReader& r, CLineCursor& values) {
  if (!r.inGroup) return 1;
  if (!HaveGroup(r)) return 0;
  if (!r.group->entries.empty()) {
    PrintMessage("ERROR (LoadEGroup): Primary entry already defined");
    return 1;
  }
  FileNumber v[3];
  const int n = ReadNumbers(values, v, 3);
  if (n != 1 && n != 3) {
    PrintMessage("ERROR (LoadEGroup/P): Use 1 or 3 params");
    return Discard(r);
  }
  CEGroupEntry entry;
  entry.type = n == 1 ? kEGroupFixed : kEGroupDice;
  entry.count = n == 1 ? 0 : v[0].S16();
  entry.sides = n == 1 ? 0 : v[1].S16();
  entry.add = n == 1 ? v[0].S16() : v[2].S16();
  r.group->entries.push_back(entry);
  return 1;
}

struct SecondaryType {
  const char* word;
  std::uint8_t type;  // 0: FIXED or DICE by the count of values
  std::uint8_t subtractive;
};
constexpr SecondaryType kSecondaryTypes[] = {
    {"S", 0, 0}, {"S-", 0, 1}, {"%", kEGroupPercent, 0}, {"%-", kEGroupPercent, 1}};

int ApplySecondary(EGroupReader& r, CLineCursor& values) {
  if (!r.inGroup) return 1;
  if (!HaveGroup(r)) return 0;
  if (r.group->entries.empty()) {
    PrintMessage("ERROR (LoadEGroup): Primary entry not defined");
    return Discard(r);
  }
  const std::string word = values.Word();
  const SecondaryType* kind = FindKeywordRule(word.c_str(), kSecondaryTypes);
  if (!kind) {
    PrintMessage("ERROR (LoadEGroup/S): Invalid type %s", word.c_str());
    return Discard(r);
  }
  // chance, ID and an amount; or chance, ID and dice (the add may be left out).
  FileNumber v[5];
  const int n = ReadNumbers(values, v, 5);
  if (n < 3 || n > 5) {
    PrintMessage("ERROR (LoadEGroup/S): Use 4 or 6 params");
    return Discard(r);
  }
  if (static_cast<int>(r.group->entries.size()) >= r.group->slots) {
    PrintMessage("ERROR (LoadEGroup/S): Too many entries (the group holds %d)", r.group->slots);
    return Discard(r);
  }
  CEGroupEntry entry;
  entry.type = kind->type ? kind->type : n == 3 ? kEGroupFixed : kEGroupDice;
  entry.subtractive = kind->subtractive;
  entry.chance = v[0].U16();
  entry.defId = v[1].U16();
  // A "%" entry with one value is that percentage of the primary: dice of none plus the value.
  entry.count = n == 3 ? 0 : v[2].S16();
  entry.sides = n == 3 ? 0 : v[3].S16();
  entry.add = n == 3 ? v[2].S16() : n == 5 ? v[4].S16() : 0;
  r.group->entries.push_back(entry);
  return 1;
}

int ApplyId(EGroupReader& r, CLineCursor& values) {
  if (!r.inGroup) return 1;
  if (!HaveGroup(r)) return 0;
  if (r.group->entries.empty()) {
    PrintMessage("ERROR (LoadEGroup): Primary entry not defined");
    return Discard(r);
  }
  FileNumber id;
  if (values.Number(&id)) r.group->entries.back().defId = id.U16();
  return 1;
}

constexpr KeywordRule<EGroupReader> kRules[] = {
    {"GROUP:", ApplyGroup},     {"FILEIDREF:", ApplyFileIdRef}, {"ADJTOTAL:", ApplyAdjTotal},
    {"P:", ApplyPrimary},       {"S:", ApplySecondary},         {"ID:", ApplyId},
};

}  // namespace

std::unique_ptr<CEGroup> LoadEGroup(int dataSet, int fileNumber, int groupId, int depth) {
  if (depth >= kMaxEGroupDepth) {
    PrintMessage("ERROR (LoadEGroup FILEIDREF): Too many nested references");
    return nullptr;
  }
  const std::string path = DataSetDir(dataSet) + "\\egroup" + std::to_string(fileNumber) + ".dat";
  CTextReader file;
  if (!file.Open(path.c_str())) {
    DebugText("WARNING: Could not open file: %s", path.c_str());
    return nullptr;
  }
  EGroupReader reader{dataSet, groupId, depth, false, nullptr};
  while (const char* token = file.NextToken()) {
    const KeywordRule<EGroupReader>* rule = FindKeywordRule(token, kRules);
    if (!rule) {
      file.SkipLine();
      continue;
    }
    CLineCursor values(file.ReadLine());
    file.SkipLine();
    // A rule gives 0 where the group ends: the result stands.
    if (!rule->apply(reader, values)) break;
  }
  return std::move(reader.group);
}
