// LoadEffectTable: effects.dat, read keyword by keyword. Effect keywords act on the last
// effect made, power keywords on the last power made (which may belong to an earlier effect).
#include "data/effects_loader.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "data/effect.h"
#include "data/keyword_codes.h"
#include "data/line_values.h"
#include "data/power.h"
#include "data/script_file.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/keyword_rules.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/text_reader.h"
#include "framework/vp_list.h"
#include "platform/text_stream.h"

namespace {

// State of one load, passed to every keyword routine. It has no destructor that frees the list, so
// LoadEffectTable must free it or hand it over on each way out.
struct EffectLoad {
  CTextReader reader;
  CEffectList* list = nullptr;
  // Borrowed from list; DEF: sets it together with effectId.
  CGEffect* effect = nullptr;
  int effectId = 0;
  // Borrowed from the effect that owns it, so it must be cleared or replaced whenever that effect
  // or its power is deleted.
  CGPower* power = nullptr;
  int dataSet = 0;
};

// What must exist before a keyword may run. ReadEffects checks it, which lets the routines use
// load.effect or load.power without a test of their own.
enum class Needs { kNothing, kEffect, kPower };

struct EffectKeyword {
  const char* word;
  Needs needs;
  bool hasValues;  // a line that ends right after such a keyword is ignored
  int (*apply)(EffectLoad& load);  // 0 ends the load
};

// Up to max numbers from the rest of the line.
int ReadValues(EffectLoad& load, long* values, int max) {
  // Returns how many numbers were found, 0 also when no line could be read; callers take 0 as
  // "leave the field alone".
  const char* line = ReadRestOfLine(load.reader.GetFile());
  return line ? ScanLineValues(line, values, max) : 0;
}

std::string ReadFirstWord(EffectLoad& load) {
  const char* line = ReadRestOfLine(load.reader.GetFile());
  return line ? ScanLineWord(line) : std::string();
}

// A power that goes with its effect is no longer the one that power keywords change.
void ForgetPowerOf(EffectLoad& load, const CGEffect* effect) {
  // GetPower gives nullptr for an effect that holds no power, so the current power is dropped only
  // when this very effect owns it.
  if (effect && load.power && effect->GetPower() == load.power) load.power = nullptr;
}

int ApplyList(EffectLoad& load) {
  long n = 0;
  if (load.list || ReadValues(load, &n, 1) < 1) return 1;  // the first list stands
  // The number is checked while it is still a long, before the cast to int below.
  if (n < 0 || n > kMaxFileListSize) {
    PrintMessage("ERROR (LoadEffectTable): Invalid list size %ld", n);
    return 0;
  }
  load.list = new (std::nothrow) CEffectList;
  // A failed Init ends the load with 0; the list stays in load.list, where LoadEffectTable finds
  // and frees it.
  return load.list && load.list->Init(static_cast<int>(n));
}

// A definition before LIST: or with an ID outside the list ends the load, while a line without a
// number is ignored and the earlier effect stays current.
int ApplyDef(EffectLoad& load) {
  if (!load.list) return 0;
  const char* line = ReadRestOfLine(load.reader.GetFile());
  long id = 0;
  const char* rest = nullptr;
  if (!line || ScanLineValues(line, &id, 1, &rest) < 1) return 1;
  if (id < 1 || id > load.list->GetCount()) return 0;
  const std::string kindWord = ScanLineWord(rest);
  auto* effect = new (std::nothrow) CGEffect;
  if (!effect) return 0;
  effect->kind = static_cast<std::uint16_t>(ParseEffectKind(kindWord.c_str()));
  // A second definition of an ID replaces the first.
  CGEffect* old = load.list->Get(static_cast<int>(id));
  // The order matters: the power can only be compared while the old effect still exists, and
  // load.power would point to freed memory if it were not cleared before the delete.
  ForgetPowerOf(load, old);
  delete old;
  load.list->SetAt(static_cast<int>(id), effect);
  load.effect = effect;
  load.effectId = static_cast<int>(id);
  return 1;
}

int ApplyMessage(EffectLoad& load) {
  // A repeated MESSAGE: replaces the text; the effect owns the buffer.
  delete[] load.effect->message;
  load.effect->message = ReadQuotedString(load.reader.GetFile());
  return 1;
}

// SCRIPT: and REFID: fill the same field, and scriptFlag tells which of the two it holds. With
// both lines on one effect, the later one with a number counts.
int ApplyScript(EffectLoad& load) {
  long n = 0;
  if (ReadValues(load, &n, 1) < 1) return 1;
  load.effect->script = static_cast<std::uint16_t>(n);
  load.effect->scriptFlag = 1;
  return 1;
}

int ApplyRefId(EffectLoad& load) {
  long n = 0;
  if (ReadValues(load, &n, 1) < 1) return 1;
  load.effect->script = static_cast<std::uint16_t>(n);
  load.effect->scriptFlag = 0;
  return 1;
}

int ApplyMulti(EffectLoad& load) {
  // The IDs are read before anything is given up, so a failure here leaves the effect with its old
  // object.
  CWList* ids = LoadCreateWORDListOpenFile(load.reader.GetFile(), kMaxMultiEffectIds);
  if (!ids) return 0;
  // SetMultiList deletes a power the effect holds. Once load.power is cleared, a power keyword
  // needs a new POWER: line first, or it ends the load.
  ForgetPowerOf(load, load.effect);
  load.effect->SetMultiList(ids);
  return 1;
}

int ApplyTrapMulti(EffectLoad& load) {
  load.effect->flags |= kEffectTrapMulti;
  return 1;
}

int ApplyPower(EffectLoad& load) {
  std::FILE* file = load.reader.GetFile();
  const char* word = ReadWord(file);
  // A missing word gives kind 0 and the power is still made.
  const int kind = word ? ParsePowerKind(word) : 0;
  auto* power = new (std::nothrow) CGPower;
  if (!power) return 0;
  power->kind = static_cast<std::uint16_t>(kind);
  // Kept in the power because RID without a number and the message of PSCRIPT: use it later.
  power->effectId = static_cast<std::uint16_t>(load.effectId);
  power->name = ReadQuotedString(file);
  // This deletes a power the effect had before. load.power may still point to it at that moment,
  // but is replaced on the next line.
  load.effect->SetPower(power);
  load.power = power;
  return 1;
}

// Power keywords of one to three numbers stored as they are.
template <int N>
int StoreValues(EffectLoad& load, void (*store)(CGPower&, const long*, int)) {
  // N is the most numbers the line may give. The store routine gets the count actually read and
  // must not take the zeros behind it for values of the file; with no number at all it is not
  // called.
  long values[N] = {};
  const int n = ReadValues(load, values, N);
  if (n > 0) store(*load.power, values, n);
  return 1;
}

int ApplySave(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.save = static_cast<std::uint8_t>(v[0]); });
}

// The count is optional: "RESITEM: 12" sets the item and leaves resItemCount as it was.
int ApplyResItem(EffectLoad& load) {
  return StoreValues<2>(load, [](CGPower& p, const long* v, int n) {
    p.resItem = static_cast<std::uint16_t>(v[0]);
    if (n > 1) p.resItemCount = static_cast<std::int16_t>(v[1]);
  });
}

int ApplyResRepItem(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.repItem = static_cast<std::uint16_t>(v[0]); });
}

int ApplyRidNumber(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.rid = static_cast<std::uint16_t>(v[0]); });
}

// RID without a colon takes the ID of the effect the power was made for, which need not be the
// current effect.
int ApplyRidOwn(EffectLoad& load) {
  load.power->rid = load.power->effectId;
  return 1;
}

// Numbers left out keep their old value: "DAMAGE: 2 6" sets dice[0] and dice[1] and does not touch
// dice[2].
int ApplyDamage(EffectLoad& load) {
  return StoreValues<3>(load, [](CGPower& p, const long* v, int n) {
    for (int i = 0; i < n; ++i) p.dice[i] = static_cast<std::uint16_t>(v[i]);
  });
}

int ApplyFrequency(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.frequency = static_cast<std::uint8_t>(v[0]); });
}

int ApplyTurnRate(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.turnRate = static_cast<std::uint8_t>(v[0]); });
}

int ApplyPowerLevel(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.level = static_cast<std::uint8_t>(v[0]); });
}

int ApplyDuration(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.duration = static_cast<std::uint16_t>(v[0]); });
}

int ApplyRange(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.range = static_cast<std::uint16_t>(v[0]); });
}

int ApplyRangeFx(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.rangeColor = static_cast<std::uint16_t>(v[0]); });
}

int ApplyFx(EffectLoad& load) {
  return StoreValues<2>(load, [](CGPower& p, const long* v, int n) {
    for (int i = 0; i < n; ++i) p.fx[i] = static_cast<std::uint16_t>(v[i]);
  });
}

int ApplyRiFx(EffectLoad& load) {
  return StoreValues<2>(load, [](CGPower& p, const long* v, int n) {
    for (int i = 0; i < n; ++i) p.rifx[i] = static_cast<std::uint16_t>(v[i]);
  });
}

int ApplyChance(EffectLoad& load) {
  return StoreValues<1>(load, [](CGPower& p, const long* v, int) { p.chance = static_cast<std::uint8_t>(v[0]); });
}

int ApplyCheckLos(EffectLoad& load) {
  load.power->checkLos = 1;
  return 1;
}

int ApplyIdRange(EffectLoad& load) {
  // The table asks for no power here, since Needs::kPower would end the load instead of passing
  // over the line.
  if (!load.power) return 1;  // before any power: ignored
  return StoreValues<2>(load, [](CGPower& p, const long* v, int n) {
    p.param[0] = static_cast<std::uint16_t>(v[0]);
    if (n > 1) p.param[1] = static_cast<std::uint16_t>(v[1]);
    // A second value below the first pulls the first down: "IDRANGE: 9 4" is kept as 4 and 4, so
    // param[0] does not exceed param[1] afterwards.
    if (p.param[1] < p.param[0]) p.param[0] = p.param[1];
  });
}

// Writes the same two param fields as IDRANGE:, MODTYPE: and SAVERED:, so for one power the order
// of these lines decides what remains.
int ApplyWParam(EffectLoad& load) {
  return StoreValues<2>(load, [](CGPower& p, const long* v, int n) {
    for (int i = 0; i < n; ++i) p.param[i] = static_cast<std::uint16_t>(v[i]);
  });
}

int ApplySaveType(EffectLoad& load) {
  load.power->saveType = static_cast<std::uint8_t>(ParseSaveType(ReadFirstWord(load).c_str()));
  return 1;
}

int ApplyPowerMessage(EffectLoad& load) {
  delete[] load.power->message;
  load.power->message = ReadQuotedString(load.reader.GetFile());
  return 1;
}

// Uses param[1] alone, which leaves param[0] free for SAVERED: on the same power.
int ApplyModType(EffectLoad& load) {
  load.power->param[1] = static_cast<std::uint16_t>(ParseModTarget(ReadFirstWord(load).c_str()));
  return 1;
}

int ApplySaveReduction(EffectLoad& load) {
  long n = 0;
  if (ReadValues(load, &n, 1) < 1) return 1;
  // The cast turns a negative number into a large one, so the single test below refuses it too: -1
  // becomes 65535. A refused value is reported and param[0] keeps what it had.
  const int reduction = static_cast<std::uint16_t>(n);
  if (reduction > 99)
    PrintMessage("ERROR (LoadEffectTable): Invalid save reduction %d", reduction);
  else
    load.power->param[0] = static_cast<std::uint16_t>(reduction);
  return 1;
}

int ApplyDoInitialFx(EffectLoad& load) {
  load.power->flags |= 0x01;
  return 1;
}

int ApplyDoSave(EffectLoad& load) {
  load.power->flags |= 0x02;
  return 1;
}

// A script that cannot be loaded is reported but does not end the load; the power keeps the script
// it had.
int ApplyPowerScript(EffectLoad& load) {
  long n = 0;
  if (ReadValues(load, &n, 1) < 1) return 1;
  const auto id = static_cast<std::uint16_t>(n);
  CScript* script = LoadScriptByID(load.dataSet, id);
  if (!script) {
    PrintMessage("ERROR (LoadEffectTable): Could not load external script %d (effect %d)", id,
                 load.power->effectId);
    return 1;
  }
  // The old script goes only after the new one is there.
  if (load.power->script) DeleteScript(load.power->script);
  load.power->script = script;
  return 1;
}

constexpr EffectKeyword kKeywords[] = {
    {"LIST:", Needs::kNothing, true, ApplyList},
    {"DEF:", Needs::kNothing, true, ApplyDef},
    {"MESSAGE:", Needs::kEffect, true, ApplyMessage},
    {"SCRIPT:", Needs::kEffect, true, ApplyScript},
    {"REFID:", Needs::kEffect, true, ApplyRefId},
    {"MULTI:", Needs::kEffect, true, ApplyMulti},
    {"TRAPMULTI", Needs::kEffect, false, ApplyTrapMulti},
    {"POWER:", Needs::kEffect, true, ApplyPower},
    {"SAVE:", Needs::kPower, true, ApplySave},
    {"RESITEM:", Needs::kPower, true, ApplyResItem},
    {"RESREPITEM:", Needs::kPower, true, ApplyResRepItem},
    {"RID:", Needs::kPower, true, ApplyRidNumber},
    {"RID", Needs::kPower, false, ApplyRidOwn},
    {"DAMAGE:", Needs::kPower, true, ApplyDamage},
    {"FREQUENCY:", Needs::kPower, true, ApplyFrequency},
    {"TURNRATE:", Needs::kPower, true, ApplyTurnRate},
    {"PLEVEL:", Needs::kPower, true, ApplyPowerLevel},
    {"DURATION:", Needs::kPower, true, ApplyDuration},
    {"RANGE:", Needs::kPower, true, ApplyRange},
    {"RANGEFX:", Needs::kPower, true, ApplyRangeFx},
    {"FX:", Needs::kPower, true, ApplyFx},
    {"RIFX:", Needs::kPower, true, ApplyRiFx},
    {"CHANCE:", Needs::kPower, true, ApplyChance},
    {"CHECKLOS", Needs::kPower, false, ApplyCheckLos},
    {"IDRANGE:", Needs::kNothing, true, ApplyIdRange},
    {"WPARAM:", Needs::kPower, true, ApplyWParam},
    {"SAVETYPE:", Needs::kPower, true, ApplySaveType},
    {"PMESSAGE:", Needs::kPower, true, ApplyPowerMessage},
    {"MODTYPE:", Needs::kPower, true, ApplyModType},
    {"SAVERED:", Needs::kPower, true, ApplySaveReduction},
    {"DOINITIALFX", Needs::kPower, false, ApplyDoInitialFx},
    {"DOSAVE", Needs::kPower, false, ApplyDoSave},
    {"PSCRIPT:", Needs::kPower, true, ApplyPowerScript},
};

const EffectKeyword* FindKeyword(const char* token) { return FindKeywordRule(token, kKeywords); }

// True at a newline, which is then consumed, or at the end of the file. Any other character is put
// back so that the keyword's routine reads its values from the start.
bool LineEndsHere(std::FILE* file) {
  const int c = plat::ReadChar(file);
  if (c == EOF || c == '\n') return true;
  std::ungetc(c, file);
  return false;
}

// 1 at the end of the file, 0 when a keyword ends the load.
int ReadEffects(EffectLoad& load) {
  while (const char* token = load.reader.NextToken()) {
    const EffectKeyword* keyword = FindKeyword(token);
    // The newline is already consumed here, so the loop must not reach SkipLine, which would drop
    // the following line. This comes before the checks of needs: an empty "SAVE:" without a power
    // is ignored, not an error.
    if (keyword && keyword->hasValues && LineEndsHere(load.reader.GetFile())) continue;
    if (keyword) {
      // A keyword without its effect or power ends the whole load, whereas an unknown word is just
      // reported and passed over.
      if (keyword->needs == Needs::kEffect && !load.effect) return 0;
      if (keyword->needs == Needs::kPower && !load.power) return 0;
      if (!keyword->apply(load)) return 0;
    } else if (token[0]) {
      ReportUnknownKeyword("LoadEffectTable", load.reader.GetPath(), load.reader.GetLine(), token);
    }
    load.reader.SkipLine();
  }
  return 1;
}

}  // namespace

// Gives 1 with the table in *list, or 0 with *list set to nullptr. It is all or nothing: when a
// keyword ends the load, the effects read so far are freed as well.
int LoadEffectTable(CEffectList** list, const char* path, int dataSet) {
  if (list) *list = nullptr;
  DebugMessage("Loading effects table");
  EffectLoad load;
  load.dataSet = dataSet;
  if (!load.reader.Open(path)) {
    ReportUnopenedFile("LoadEffectTable", path);
    return 0;
  }
  if (!ReadEffects(load)) {
    ReportFileNotLoaded("LoadEffectTable", load.reader.GetPath(), load.reader.GetLine());
    // load.list is still nullptr when the load ended before a LIST: line; freeing a null list does
    // nothing.
    FreeEffectList(load.list);
    return 0;
  }
  // A file without a list gives an empty table.
  if (!load.list && ((load.list = new (std::nothrow) CEffectList) == nullptr || !load.list->Init(0))) {
    // A plain delete is enough, as this list was just made and holds no effects.
    delete load.list;
    return 0;
  }
  // The caller owns the table from here on. With a null list the file is read and checked, and the
  // result is thrown away.
  if (list)
    *list = load.list;
  else
    FreeEffectList(load.list);
  return 1;
}

int LoadEffectTableFile(CEffectList** list, int dataSet) {
  // The temporary path string lives until the call returns, so its c_str() stays valid for the
  // whole load.
  return LoadEffectTable(list, DataSetFile(dataSet, "effects.dat").c_str(), dataSet);
}

// Deleting each effect also frees its message and its power or ID list, so pointers obtained from
// GetPower or GetMultiList end with the table.
void FreeEffectList(CEffectList* list) {
  DeleteListAndItems(list);
}
