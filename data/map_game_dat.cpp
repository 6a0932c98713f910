// The map-file header: one keyword per line, read through a keyword-rule table until the
// first object section; the writer puts back every value that differs from its default.
#include "data/map_game_dat.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/map_file_paths.h"
#include "data/obj_def.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/text_reader.h"

namespace {

using Rule = KeywordRule<CGMapData>;

// A pointer to a CGMapData member, used as a template argument so that one setter serves many
// fields of the same width.
template <typename T>
using Field = T CGMapData::*;

// A missing number leaves the field as it was.
bool ReadNumber(CLineCursor& values, FileNumber* n) { return values.Number(n); }

// Each field gives its own plain function, which is what a row of the rule table holds. The setter
// returns 1 even without a number, because 0 would make LoadMapGameDat give up the whole header.
template <Field<std::uint8_t> F>
int SetU8(CGMapData& d, CLineCursor& values) {
  FileNumber n;
  if (ReadNumber(values, &n)) d.*F = n.U8();
  return 1;
}
template <Field<std::uint16_t> F>
int SetU16(CGMapData& d, CLineCursor& values) {
  FileNumber n;
  if (ReadNumber(values, &n)) d.*F = n.U16();
  return 1;
}
template <Field<std::int16_t> F>
int SetS16(CGMapData& d, CLineCursor& values) {
  FileNumber n;
  if (ReadNumber(values, &n)) d.*F = n.S16();
  return 1;
}
// The keyword alone sets the bit; anything after it on the line is ignored, and no value can clear
// it again.
template <std::uint8_t Bit>
int SetFlag(CGMapData& d, CLineCursor&) {
  d.flags = static_cast<std::uint8_t>(d.flags | Bit);
  return 1;
}
// INITDONE: and NOEXITMAPISC: take 0 or 1.
template <std::uint8_t Bit>
int SetFlagValue(CGMapData& d, CLineCursor& values) {
  FileNumber n;
  if (!ReadNumber(values, &n)) return 1;
  // Any number but 0 sets the bit and 0 clears it, with the other bits kept: flags 0x04 with Bit
  // 0x02 becomes 0x06 for 1 and goes back to 0x04 for 0.
  d.flags = static_cast<std::uint8_t>(n.bits != 0 ? d.flags | Bit : d.flags & ~Bit);
  return 1;
}

// Has its own setter because encCount is the only 32-bit number in the header.
int SetEncCount(CGMapData& d, CLineCursor& values) {
  FileNumber n;
  if (ReadNumber(values, &n)) d.encCount = n.S32();
  return 1;
}

// The word is turned into its code by ParseAttackType; a line without a word keeps the present
// value.
int SetAttackType(CGMapData& d, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) d.aiAttackType = static_cast<std::uint8_t>(ParseAttackType(word.c_str()));
  return 1;
}

int SetSecurity(CGMapData& d, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) d.security = static_cast<std::uint8_t>(ParseSecurity(word.c_str()));
  return 1;
}

// NOVM alone allows no view map at all.
int SetNoViewMapAll(CGMapData& d, CLineCursor&) {
  d.noViewMap = kMapDataNoViewMapAll;
  return 1;
}

int SetRangedRetreat(CGMapData& d, CLineCursor&) {
  d.rangedRetreat = 1;
  return 1;
}

// HOSTILE alone is map mode 2; the writer adds the number for the other modes, so that a
// zoom map's or a no-split map's mode survives a save.
int SetHostile(CGMapData& d, CLineCursor& values) {
  FileNumber n;
  d.hostile = ReadNumber(values, &n) ? n.U8() : 2;
  return 1;
}

// Takes the whole rest of the line, so the text may contain spaces; an empty rest clears the
// field. This is the one setter that can return 0, when the text cannot be replaced, and that ends
// the load.
int SetBorderStart(CGMapData& d, CLineCursor& values) {
  const std::string text = values.Rest();
  return ReplaceOwnedText(&d.borderStart, text.empty() ? nullptr : text.c_str()) ? 1 : 0;
}

// A number is the map; a word is a location entry type.
void SetUpDown(CLineCursor& values, std::uint8_t* entryType, std::uint16_t* map) {
  const std::string word = values.Word();
  if (word.empty()) return;
  FileNumber n;
  // One line sets one of the two fields and leaves the other alone: "UPMAP: 12" sets upMap to 12
  // and does not touch upEntryType.
  if (ParseWholeNumber(word.c_str(), &n))
    *map = n.U16();
  else
    *entryType = static_cast<std::uint8_t>(ParseLocEntryType(word.c_str()));
}
int SetUpMap(CGMapData& d, CLineCursor& values) {
  SetUpDown(values, &d.upEntryType, &d.upMap);
  return 1;
}
int SetDownMap(CGMapData& d, CLineCursor& values) {
  SetUpDown(values, &d.downEntryType, &d.downMap);
  return 1;
}

// The values are read by position, and missing ones at the end keep their fields: "EXITMAP: 7 10"
// sets exitMap and exitX but not exitY.
int SetExitMap(CGMapData& d, CLineCursor& values) {
  FileNumber n;
  if (ReadNumber(values, &n)) d.exitMap = n.U16();
  if (ReadNumber(values, &n)) d.exitX = n.U16();
  if (ReadNumber(values, &n)) d.exitY = n.U16();
  return 1;
}

// EXITOBJ: map object: the exit leads onto that map object of that map.
int SetExitObj(CGMapData& d, CLineCursor& values) {
  // exitMap is shared with EXITMAP:, so the later of the two lines decides it. The writer puts the
  // same exitMap in both lines, so they agree when read back.
  FileNumber n;
  if (ReadNumber(values, &n)) d.exitMap = n.U16();
  if (ReadNumber(values, &n)) d.exitObj = n.U16();
  return 1;
}

// The colon is part of the keyword, so "NOVM: 5" and a bare "NOVM" reach different setters and
// give 5 and 255. A keyword added here also needs its line in SaveMapGameDat, or its value is lost
// when the map is saved.
constexpr Rule kHeaderRules[] = {
    {"INITDONE:", SetFlagValue<kMapDataInitDone>},
    {"NOEXITMAPISC:", SetFlagValue<kMapDataNoExitMapIsc>},
    {"DOTRIGGERS", SetFlag<kMapDataDoTriggers>},
    {"NOGROUPRETREAT", SetFlag<kMapDataNoGroupRetreat>},
    {"ZMCBACK", SetFlag<kMapDataZmcBack>},
    {"DARK:", SetU8<&CGMapData::darkness>},
    {"WIND:", SetU8<&CGMapData::wind>},
    {"FOOD:", SetS16<&CGMapData::food>},
    {"ENCTABLE:", SetU16<&CGMapData::encTable>},
    {"EGTABLE:", SetU8<&CGMapData::egTable>},
    {"TRIGGERLIST:", SetU16<&CGMapData::triggerList>},
    {"STARTSCRIPT:", SetU16<&CGMapData::startScript>},
    {"EXITSCRIPT:", SetU16<&CGMapData::exitScript>},
    {"TURNSCRIPT:", SetU16<&CGMapData::turnScript>},
    {"AIMOVETYPE:", SetU8<&CGMapData::aiMoveType>},
    {"AIATTACKTYPE:", SetAttackType},
    {"AIATTACKMAPVEHICLE:", SetU8<&CGMapData::aiAttackMapVehicle>},
    {"RANGEDATTACK:", SetU8<&CGMapData::rangedAttack>},
    {"NOVM:", SetU8<&CGMapData::noViewMap>},
    {"NOVM", SetNoViewMapAll},
    {"NOREPGROUP:", SetU8<&CGMapData::noRepGroup>},
    {"RANGEDRETREAT", SetRangedRetreat},
    {"SECURITY:", SetSecurity},
    {"ZMFLOOR:", SetU16<&CGMapData::zmFloor>},
    {"ZMWALL:", SetU16<&CGMapData::zmWall>},
    {"ZMCWOS:", SetU8<&CGMapData::zmValue>},
    {"ZMSTARTSCRIPT:", SetU16<&CGMapData::zmStartScript>},
    {"BSTART:", SetBorderStart},
    {"UPMAP:", SetUpMap},
    {"DOWNMAP:", SetDownMap},
    {"EXITMAP:", SetExitMap},
    {"EXITOBJ:", SetExitObj},
    {"SAVE:", SetU8<&CGMapData::saveAllowed>},
    {"GROUP:", SetU16<&CGMapData::group>},
    {"MBUFFER:", SetU8<&CGMapData::memBuffer>},
    {"FBUFFER:", SetU8<&CGMapData::fileBuffer>},
    {"USECBUFFERING:", SetU8<&CGMapData::cellBuffering>},
    {"ENCCOUNT:", SetEncCount},
    {"CRTURN:", SetS16<&CGMapData::creatureTurn>},
    {"PCREP:", SetS16<&CGMapData::reputation>},
    {"HOSTILE", SetHostile},
    {"PSTTRIGGER:", SetU16<&CGMapData::postTrigger>},
};

// The first object section ("CLIST:", "LLIST:" ...) ends the header.
bool IsSectionLine(const char* token) { return std::strlen(token) == 6 && std::strcmp(token + 1, "LIST:") == 0; }

}  // namespace

// The first token of a line selects a rule and the rest of that line supplies its values, until an
// object section begins. The caller owns the returned record. dataSet serves only to find included
// files, so it matters for a save's file as well.
CGMapData* LoadMapGameDat(const char* path, int dataSet, int* damaged) {
  DebugMessage("Loading map game data");
  if (damaged) *damaged = 0;
  CTextReader reader;
  if (!path) return nullptr;
  // A file that is there but cannot be read, or holds nothing, is not a map without data.
  if (!reader.Open(path)) {
    if (ReportUnreadableFile("LoadMapGameDat", path) && damaged) *damaged = 1;
    return nullptr;
  }
  if (IsBlankFile(reader.GetFile())) {
    ReportBadLine("LoadMapGameDat", path, 1, "Empty file");
    if (damaged) *damaged = 1;
    return nullptr;
  }
  // Held by a unique_ptr so that the early return after a failed setter frees the half-filled
  // record; release() hands it over at the end.
  std::unique_ptr<CGMapData> data(new (std::nothrow) CGMapData);
  if (!data) return nullptr;
  const std::string dir = DataSetDir(dataSet);
  while (const char* token = reader.NextToken()) {
    // Must be tested before the keyword rules, as section lines are not among them. "CLIST:" has
    // six characters with "LIST:" after the first, so it ends the header; "TRIGGERLIST:" has
    // twelve and stays a header keyword.
    if (IsSectionLine(token)) break;
    // Copied because token is only a pointer from the reader, and the reader moves on before the
    // keyword is last used.
    const std::string keyword = token;
    // Taking the rest of the line here, even for an unknown keyword, keeps its values from being
    // read as the next keyword. At the end of the file the setters get an empty line.
    const char* rest = reader.ReadLine();
    CLineCursor values(rest ? rest : "");
    // Handled outside the rule table because it needs the reader and the directory, which the
    // setters are not given.
    if (keyword == "GINCLUDE:") {
      const std::string name = values.Word();
      // The reader prints why an include fails; the header reads on without it.
      reader.Include(dir.c_str(), name.c_str());
      continue;
    }
    const int result = DispatchKeyword(kHeaderRules, keyword.c_str(), *data, values);
    // A setter's failure drops the record, while an unknown keyword is only reported with its file
    // and line, so a misspelt line costs no more than its own value.
    if (result == 0) return nullptr;
    if (result == kKeywordUnknown && !keyword.empty())
      ReportUnknownKeyword("LoadMapGameDat", reader.GetPath(), reader.GetLine(), keyword.c_str());
  }
  return data.release();
}

CGMapData* LoadMapGameDatDataMap(int dataSet, int mapId, int* damaged) {
  return LoadMapGameDat(MapFileDataPath(dataSet, mapId).c_str(), dataSet, damaged);
}

CGMapData* LoadMapGameDatDataNamed(int dataSet, const char* name, int* damaged) {
  // Cleared here too, because a refused name returns before LoadMapGameDat could do it.
  if (damaged) *damaged = 0;
  std::string path;
  if (!MapFileDataNamedPath(dataSet, name, &path)) {
    PrintMessage("ERROR (LoadMapGameDatDataNamed): Name outside the data set: %s", name ? name : "");
    return nullptr;
  }
  return LoadMapGameDat(path.c_str(), dataSet, damaged);
}

CGMapData* LoadMapGameDatSaveMap(int dataSet, int mapId, int* damaged) {
  return LoadMapGameDat(MakeSaveMapPath(dataSet, mapId).c_str(), dataSet, damaged);
}

namespace {

// Writes "keyword value" when the value is not its default.
void WriteValue(std::FILE* f, const char* keyword, long value, long byDefault = 0) {
  // Leaving a value out works only while byDefault equals the field's initial value in CGMapData,
  // since that is what a reload will find. A field that starts at something other than 0 must pass
  // its own default.
  if (value != byDefault) std::fprintf(f, "%s %ld\n", keyword, value);
}
// The keyword may carry its value with it, as "INITDONE: 1" does; a clear flag writes no line and
// reloads as clear.
void WriteFlag(std::FILE* f, const char* keyword, bool set) {
  if (set) std::fprintf(f, "%s\n", keyword);
}
void WriteUpDown(std::FILE* f, const char* keyword, std::uint8_t entryType, std::uint16_t map) {
  // An entry type with a name takes precedence over the map number. Type 0 with map 12 writes
  // "UPMAP: 12", and type 0 with map 0 writes nothing.
  const char* word = entryType ? LocEntryTypeName(entryType) : nullptr;
  if (word)
    std::fprintf(f, "%s %s\n", keyword, word);
  else
    WriteValue(f, keyword, map);
}

}  // namespace

// Writes the lines that kHeaderRules reads back. Values that came from an included file are
// written out in full, as the record does not remember the include. Opening with "w" discards the
// old content at path, object sections too, which is why SaveMapFile passes a temporary path.
int SaveMapGameDat(const CGMapData* d, const char* path) {
  // A null d leaves the handle empty, so it takes the same error return as a file that cannot be
  // opened.
  FileHandle file(d && path ? OpenFileChecked(path, "w") : nullptr);
  std::FILE* f = file.get();
  if (!f) {
    PrintMessage("ERROR (SaveMapGameDat): Could not open file: %s", ShownPath(path).c_str());
    return 0;
  }
  std::fprintf(f, "BRAXOLINDE1997 DATA V1\n\n");
  WriteFlag(f, "INITDONE: 1", d->flags & kMapDataInitDone);
  WriteValue(f, "DARK:", d->darkness);
  WriteValue(f, "WIND:", d->wind);
  // 0 is a real value here, distinct from kMapDataNoFood, so WriteValue with its default of 0
  // would lose it. A negative value is left out and reloads as -1.
  if (d->food >= 0) std::fprintf(f, "FOOD: %d\n", d->food);
  WriteValue(f, "ENCTABLE:", d->encTable);
  WriteValue(f, "EGTABLE:", d->egTable);
  WriteValue(f, "TRIGGERLIST:", d->triggerList);
  WriteValue(f, "STARTSCRIPT:", d->startScript);
  WriteValue(f, "EXITSCRIPT:", d->exitScript);
  WriteValue(f, "TURNSCRIPT:", d->turnScript);
  WriteValue(f, "AIMOVETYPE:", d->aiMoveType);
  WriteValue(f, "AIATTACKTYPE:", d->aiAttackType);
  WriteValue(f, "AIATTACKMAPVEHICLE:", d->aiAttackMapVehicle);
  WriteValue(f, "RANGEDATTACK:", d->rangedAttack);
  // 255 goes out as the bare keyword, the form SetNoViewMapAll reads; other limits carry their
  // number, and 0 writes no line.
  if (d->noViewMap == kMapDataNoViewMapAll)
    std::fprintf(f, "NOVM\n");
  else
    WriteValue(f, "NOVM:", d->noViewMap);
  WriteValue(f, "NOREPGROUP:", d->noRepGroup);
  WriteFlag(f, "RANGEDRETREAT", d->rangedRetreat);
  WriteValue(f, "SECURITY:", d->security);
  WriteUpDown(f, "UPMAP:", d->upEntryType, d->upMap);
  WriteUpDown(f, "DOWNMAP:", d->downEntryType, d->downMap);
  // All three go out when any one is set, because SetExitMap tells them apart by position: exitX 5
  // alone gives "EXITMAP: 0 5 0".
  if (d->exitMap || d->exitX || d->exitY) std::fprintf(f, "EXITMAP: %d %d %d\n", d->exitMap, d->exitX, d->exitY);
  WriteValue(f, "SAVE:", d->saveAllowed);
  WriteValue(f, "GROUP:", d->group);
  WriteValue(f, "MBUFFER:", d->memBuffer);
  WriteValue(f, "FBUFFER:", d->fileBuffer);
  WriteValue(f, "USECBUFFERING:", d->cellBuffering);
  WriteValue(f, "ZMFLOOR:", d->zmFloor);
  WriteValue(f, "ZMWALL:", d->zmWall);
  WriteFlag(f, "ZMCBACK", d->flags & kMapDataZmcBack);
  WriteValue(f, "ZMCWOS:", d->zmValue);
  WriteValue(f, "ZMSTARTSCRIPT:", d->zmStartScript);
  if (d->borderStart && *d->borderStart) std::fprintf(f, "BSTART: %s\n", d->borderStart);
  WriteFlag(f, "NOEXITMAPISC: 1", d->flags & kMapDataNoExitMapIsc);
  WriteValue(f, "ENCCOUNT:", d->encCount);
  WriteValue(f, "CRTURN:", d->creatureTurn);
  WriteValue(f, "PCREP:", d->reputation);
  WriteFlag(f, "DOTRIGGERS", d->flags & kMapDataDoTriggers);
  // Not in the older writer: without them a map's exit object and mode were lost on a save.
  if (d->exitObj) std::fprintf(f, "EXITOBJ: %d %d\n", d->exitMap, d->exitObj);
  WriteFlag(f, "NOGROUPRETREAT", d->flags & kMapDataNoGroupRetreat);
  // Mode 2 is what a bare HOSTILE means to SetHostile; mode 3 becomes "HOSTILE 3", and mode 0 is
  // left out as the default.
  if (d->hostile == 2)
    std::fprintf(f, "HOSTILE\n");
  else
    WriteValue(f, "HOSTILE", d->hostile);
  WriteValue(f, "PSTTRIGGER:", d->postTrigger);
  std::fprintf(f, "\n");
  // The results of the single fprintf calls are not looked at, so this checked close decides
  // whether the header counts as written.
  if (!CloseWrittenFile(file)) {
    PrintMessage("ERROR (SaveMapGameDat): Could not write file: %s", ShownPath(path).c_str());
    return 0;
  }
  return 1;
}

// Writes the header alone, straight to the save's path; SaveMapFileSaveMap is the call that also
// writes the object sections.
int SaveMapGameDatSaveMap(const CGMapData* data, int dataSet, int mapId) {
  return SaveMapGameDat(data, MakeSaveMapPath(dataSet, mapId).c_str());
}
