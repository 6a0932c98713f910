// LoadCreateClassList: one section of classes.dat. Every value is read from its own line, and
// a value that cannot be read drops the whole section.
#include "data/classes_loader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "data/class_def.h"
#include "data/line_values.h"
#include "framework/console.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "framework/vpi_list.h"
#include "platform/text_stream.h"

static_assert(kTokenBufferSize == 512, "the name scan width is the token size - 1");

namespace {

// A keyword of plain numbers: count values, each cut to the width of its field.
struct ClassKeyword {
  const char* word;
  int count;
  void (*store)(CGClassDef& def, const long* values);
};

template <typename T>
T Cut(long value) {
  return static_cast<T>(value);
}

void StoreStats(CGClassStats& stats, const long* v) {
  stats.hp = Cut<std::uint16_t>(v[0]);
  stats.ac = Cut<std::int16_t>(v[1]);
  stats.ab = Cut<std::int16_t>(v[2]);
  stats.diceCount = Cut<std::uint16_t>(v[3]);
  stats.diceSides = Cut<std::uint16_t>(v[4]);
  stats.ddb = Cut<std::int16_t>(v[5]);
}

constexpr ClassKeyword kKeywords[] = {
    {"LEVELTYPE:", 1, [](CGClassDef& d, const long* v) { d.levelType = Cut<std::uint8_t>(v[0]); }},
    {"ATTRIB:", 6,
     [](CGClassDef& d, const long* v) {
       for (int i = 0; i < 6; ++i) d.attributes[i] = Cut<std::uint16_t>(v[i]);
     }},
    {"BCSTATS:", 6, [](CGClassDef& d, const long* v) { StoreStats(d.base, v); }},
    {"LCSTATS:", 6, [](CGClassDef& d, const long* v) { StoreStats(d.perLevel, v); }},
    {"PLAC:", 1, [](CGClassDef& d, const long* v) { d.acCadence = Cut<std::uint8_t>(v[0]); }},
    {"PLAB:", 1, [](CGClassDef& d, const long* v) { d.abCadence = Cut<std::uint8_t>(v[0]); }},
    {"PLDDB:", 1, [](CGClassDef& d, const long* v) { d.ddbCadence = Cut<std::uint8_t>(v[0]); }},
    {"BSAVES:", 3,
     [](CGClassDef& d, const long* v) {
       for (int i = 0; i < 3; ++i) d.baseSaves[i] = Cut<std::uint16_t>(v[i]);
     }},
    {"LSAVES:", 3,
     [](CGClassDef& d, const long* v) {
       for (int i = 0; i < 3; ++i) d.levelSaves[i] = Cut<std::uint16_t>(v[i]);
     }},
    {"PLSAVES:", 3,
     [](CGClassDef& d, const long* v) {
       for (int i = 0; i < 3; ++i) d.saveCadences[i] = Cut<std::uint8_t>(v[i]);
     }},
    {"SPATTRIB:", 1, [](CGClassDef& d, const long* v) { d.spellAttribute = Cut<std::uint8_t>(v[0]); }},
    {"SPMOD:", 2,
     [](CGClassDef& d, const long* v) {
       d.spellModifiers[0] = Cut<std::uint8_t>(v[0]);
       d.spellModifiers[1] = Cut<std::uint8_t>(v[1]);
     }},
    {"CASTERTYPE:", 1, [](CGClassDef& d, const long* v) { d.casterType = Cut<std::uint8_t>(v[0]); }},
    {"CASTERSAVEMOD:", 1, [](CGClassDef& d, const long* v) { d.casterSaveMod = Cut<std::uint8_t>(v[0]); }},
    {"CASTERDURMOD:", 2,
     [](CGClassDef& d, const long* v) {
       d.casterDurationMods[0] = Cut<std::uint8_t>(v[0]);
       d.casterDurationMods[1] = Cut<std::uint8_t>(v[1]);
     }},
    {"CPCMMAX:", 2,
     [](CGClassDef& d, const long* v) {
       d.pointCounterMax[0] = Cut<std::int16_t>(v[0]);
       d.pointCounterMax[1] = Cut<std::int16_t>(v[1]);
     }},
    {"TRAPS:", 1, [](CGClassDef& d, const long* v) { d.traps = Cut<std::uint8_t>(v[0]); }},
};

const ClassKeyword* FindKeyword(const char* token) { return FindKeywordRule(token, kKeywords); }

// "C:" ID name tile XP-base: a new record added under its ID. 0 for a line that cannot be
// read or a record that cannot be added.
int ReadClassHeader(CTextReader& reader, CClassList* list, int* added, CGClassDef** last) {
  const char* line = reader.ReadLine();
  if (!line) return 0;
  CLineCursor values(line);
  FileNumber id, tile, xpBase;
  if (!values.Number(&id)) return 0;
  // A class name is one word of the token buffer's size; what is left of a longer word is read
  // as the values after it.
  std::string name = values.Word();
  if (name.empty()) return 0;
  constexpr std::size_t kMaxName = kTokenBufferSize - 1;
  CLineCursor after(name.size() > kMaxName ? name.substr(kMaxName) + values.Position() : std::string(values.Position()));
  if (name.size() > kMaxName) name.resize(kMaxName);
  if (!after.Number(&tile) || !after.Number(&xpBase)) return 0;
  // The list's ring would overwrite its first record once it is full.
  if (*added >= list->GetCount()) return 0;
  auto* def = new (std::nothrow) CGClassDef;
  if (!def) return 0;
  def->name = new (std::nothrow) char[name.size() + 1];
  if (!def->name) {
    delete def;
    return 0;
  }
  std::memcpy(def->name, name.c_str(), name.size() + 1);
  // As "%hu" and "%d" read.
  def->tile = static_cast<std::uint16_t>(tile.UnsignedSaturated());
  def->xpBase = static_cast<int>(xpBase.Saturated());
  if (!list->Add(static_cast<std::int16_t>(id.UnsignedSaturated()), def)) {
    delete def;
    return 0;
  }
  ++*added;
  *last = def;
  return 1;
}

// The size of a sized list is scanned past line breaks: a line that ends at its keyword
// would take the size from the next line.
bool LineEndsHere(std::FILE* file) {
  int c;
  while ((c = plat::ReadChar(file)) == ' ' || c == '\t') {
  }
  if (c != EOF) std::ungetc(c, file);
  return c == EOF || c == '\n';
}

// The sized lists; an earlier list of the same keyword is replaced.
int ReadItemTypes(std::FILE* file, CGClassDef* def) {
  std::uint8_t* values = nullptr;
  std::int16_t count = 0;
  if (LineEndsHere(file) || !ReadSizedByteArray(file, &values, &count, kMaxClassItemTypes)) {
    PrintMessage("ERROR (LoadCreateClassList ITEMTYPES): Failed");
    return 0;
  }
  std::free(def->itemTypes);
  def->itemTypes = values;
  def->itemTypeCount = count;
  return 1;
}

int ReadSpells(std::FILE* file, std::uint16_t** spells, std::int16_t* count, const char* failure) {
  std::int16_t* values = nullptr;
  std::int16_t n = 0;
  if (LineEndsHere(file) || !ReadSizedWordArray(file, &values, &n, kMaxClassSpells)) {
    PrintMessage("%s", failure);
    return 0;
  }
  std::free(*spells);
  *spells = reinterpret_cast<std::uint16_t*>(values);
  *count = n;
  return 1;
}

// 1 at the end of the section, 0 when a fault drops it.
int ReadSection(CTextReader& reader, CClassList* list) {
  int added = 0;
  CGClassDef* def = nullptr;
  while (const char* token = reader.NextToken()) {
    if (std::strcmp(token, "LIST:") == 0) break;  // the next section begins
    if (std::strcmp(token, "C:") == 0) {
      if (!ReadClassHeader(reader, list, &added, &def)) return 0;
      reader.SkipLine();
      continue;
    }
    const ClassKeyword* keyword = FindKeyword(token);
    const bool listKeyword = std::strcmp(token, "ITEMTYPES:") == 0 ||
                             std::strcmp(token, "SPELLS:") == 0 || std::strcmp(token, "STSPELLS:") == 0;
    if (!keyword && !listKeyword) {
      reader.SkipLine();
      continue;
    }
    if (!def) return 0;
    std::FILE* file = reader.GetFile();
    if (keyword) {
      long values[6] = {};
      const char* line = reader.ReadLine();
      if (!line || ScanLineValues(line, values, keyword->count) < keyword->count) return 0;
      keyword->store(*def, values);
    } else if (token[0] == 'I') {
      if (!ReadItemTypes(file, def)) return 0;
    } else if (token[0] == 'S' && token[1] == 'P') {
      if (!ReadSpells(file, &def->spells, &def->spellCount, "ERROR (LoadCreateClassList SPELLS): Failed"))
        return 0;
    } else if (!ReadSpells(file, &def->startSpells, &def->startSpellCount,
                           "ERROR (LoadCreateClassList STARTSPELLS): Failed")) {
      return 0;
    }
    reader.SkipLine();
  }
  return 1;
}

}  // namespace

CClassList* LoadCreateClassList(const char* path, const char* tag) {
  DebugMessage("Loading class/%s definitions", tag ? tag : "(null)");
  CTextReader reader;
  if (!reader.Open(path)) {
    ReportUnreadableFile("LoadCreateClassList", path);
    return nullptr;
  }
  // A scenario without races or genders has no such section.
  if (tag && !reader.SeekKeyword(tag)) return nullptr;
  int n = 0;
  if (!reader.SeekList() || std::fscanf(reader.GetFile(), "%d", &n) != 1) {
    PrintMessage("ERROR (LoadCreateClassList): No LIST: size for %s", tag ? tag : "the classes");
    ReportFileNotLoaded("LoadCreateClassList", path, 0);
    return nullptr;
  }
  if (n < 0 || n > kMaxFileListSize) {
    PrintMessage("ERROR (LoadCreateClassList): Invalid list size %d", n);
    ReportFileNotLoaded("LoadCreateClassList", path, 0);
    return nullptr;
  }
  auto* list = new (std::nothrow) CClassList;
  if (!list || !list->Init(n, 0)) {
    delete list;
    return nullptr;
  }
  reader.SkipLine();
  if (!ReadSection(reader, list)) {
    ReportFileNotLoaded("LoadCreateClassList", reader.GetPath(), reader.GetLine());
    FreeClassList(list);
    return nullptr;
  }
  return list;
}

CClassList* LoadClassListFile(int dataSet, const char* tag) {
  return LoadCreateClassList(DataSetFile(dataSet, "classes.dat").c_str(), tag);
}
