// LoadTriggerList: the keyword table of the trigger file and its one dispatch loop.
#include "data/trigger_list_loader.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "data/script_file.h"
#include "data/tile_words.h"
#include "data/trigger_cells.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/text_reader.h"

namespace {

constexpr const char* kLoader = "Trigger loader";

struct TriggerLoad {
  CTextReader reader;
  int dataSet = 0;
  const CTriggerCells* cells = nullptr;  // nullptr: no quality map
  bool wantsZones = false;
  CGTriggerListOwner triggers;
  CGTriggerZoneListOwner zones;
  int nextSlot = 0;           // triggers fill the slots in file order
  std::uint16_t autoId = 1;
  CGTrigger* current = nullptr;  // the last trigger made, borrowed from triggers
  std::uint16_t currentId = 0;
};

// Handler results beside the keyword rules' 1 (read on) and 0 (the load ends on a fault).
constexpr int kEndOfFile = 2;

struct TriggerRule {
  const char* word;
  int (*apply)(TriggerLoad& load, CLineCursor& values);
  bool ofTrigger;   // changes the current trigger, so needs one
  bool readsFile;   // reads its own block from the file instead of the rest of its line
};

int OutOfMemory() {
  PrintMessage("ERROR (%s): Out of memory", kLoader);
  return 0;
}

// A count of LIST: or ZLIST:, checked before anything is made.
bool ReadListSize(CLineCursor& values, int* n) {
  FileNumber number;
  if (!values.Number(&number) || !number.InRange(0, kMaxFileListSize)) return false;
  *n = static_cast<int>(number.value);
  return true;
}

// A number that is not written reads as 0.
FileNumber NumberOrZero(CLineCursor& values) {
  FileNumber number;
  values.Number(&number);
  return number;
}

int ApplyList(TriggerLoad& load, CLineCursor& values) {
  int n = 0;
  if (!ReadListSize(values, &n)) {
    PrintMessage("ERROR (%s): Missing or invalid list size", kLoader);
    return 0;
  }
  CGTriggerListOwner list(new (std::nothrow) CGTriggerList);
  if (!list || !list->Init(n, 0)) return OutOfMemory();
  // A second LIST: starts over: the triggers of the first go with it.
  load.triggers = std::move(list);
  load.nextSlot = 0;
  load.current = nullptr;
  load.currentId = 0;
  return 1;
}

int ApplyAutoId(TriggerLoad& load, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) load.autoId = n.U16();
  return 1;
}

int ApplyTrigger(TriggerLoad& load, CLineCursor& values) {
  // Keywords after a T: that made nothing must not reach the trigger before it.
  load.current = nullptr;
  load.currentId = 0;
  if (!load.triggers) {
    PrintMessage("ERROR (%s): List not created", kLoader);
    return 1;
  }
  std::uint16_t id = NumberOrZero(values).U16();
  const std::uint16_t scriptId = NumberOrZero(values).U16();
  const bool once = NumberOrZero(values).bits != 0;
  if (id == 0)
    id = load.autoId++;
  else if (id >= load.autoId)
    load.autoId = static_cast<std::uint16_t>(id + 1);
  if (load.nextSlot >= load.triggers->GetCount()) {
    PrintMessage("ERROR (%s): Could not add trigger ID %d", kLoader, id);
    return 0;
  }
  std::unique_ptr<CGTrigger> trigger(new (std::nothrow) CGTrigger);
  if (!trigger) return OutOfMemory();
  if (once) trigger->flags |= kTriggerOnce;
  if (scriptId != 0) {
    trigger->script = LoadScriptByID(load.dataSet, scriptId);
    if (!trigger->script)
      PrintMessage("ERROR (%s): Could not load external script %d (trigger %d)", kLoader, scriptId, id);
  }
  load.triggers->SetAt(load.nextSlot++, static_cast<std::int16_t>(id), trigger.get());
  load.current = trigger.release();
  load.currentId = id;
  return 1;
}

int ApplyPosition(TriggerLoad& load, CLineCursor& values) {
  if (!load.cells) {
    PrintMessage("ERROR (%s): Invalid quality map preventing setting position", kLoader);
    return 1;
  }
  FileNumber x1, y1, x2, y2;
  if (!values.Number(&x1) || !values.Number(&y1)) {
    PrintMessage("ERROR (%s): Must provide x,y pair (trigger %d)", kLoader, load.currentId);
    return 1;
  }
  // Without both far corners the line names one cell.
  int farX = -1, farY = -1;
  if (values.Number(&x2) && values.Number(&y2)) {
    farX = x2.Clamped();
    farY = y2.Clamped();
  }
  if (!load.cells->SetTriggerRect(load.currentId, x1.Clamped(), y1.Clamped(), farX, farY))
    PrintMessage("ERROR (%s): Failed to set triggers into qmap (trigger %d)", kLoader, load.currentId);
  return 1;
}

// Skips what is left of a script block that did not load, up to its END line, so that its
// END does not end the trigger file.
void SkipScriptBlock(CTextReader& reader) {
  while (const char* token = reader.NextToken()) {
    if (std::string(token) == "END") return;
    reader.SkipLine();
  }
}

int ApplyScript(TriggerLoad& load, CLineCursor&) {
  // The block is read even without a trigger: its lines are no trigger keywords.
  CScript* script = LoadScriptOpenFile(load.reader.GetFile(), load.dataSet);
  if (!load.current) {
    PrintMessage("ERROR (%s): Trigger not created", kLoader);
    DeleteScript(script);
    if (!script) SkipScriptBlock(load.reader);
    return 1;
  }
  if (!script) {
    PrintMessage("ERROR (%s): Could not load internal script (trigger %d)", kLoader, load.currentId);
    SkipScriptBlock(load.reader);
    return 1;
  }
  DeleteScript(load.current->script);
  load.current->script = script;
  return 1;
}

template <std::uint8_t bits>
int ApplyFlag(TriggerLoad& load, CLineCursor&) {
  load.current->flags |= bits;
  return 1;
}

int ApplyNoDark(TriggerLoad& load, CLineCursor&) {
  load.current->flags2 |= kTriggerNoDark;
  return 1;
}

int ApplyRedraw(TriggerLoad& load, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) load.current->redraw = n.U8();
  return 1;
}

int ApplySflag(TriggerLoad& load, CLineCursor& values) {
  FileNumber n;
  if (values.Number(&n)) load.current->sflag = n.U8();
  return 1;
}

int ApplyTerrain(TriggerLoad& load, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) load.current->terrain = static_cast<std::uint16_t>(ParseTerrainWord(word.c_str()));
  return 1;
}

int ApplyNpcTerrain(TriggerLoad& load, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) load.current->npcTerrain = static_cast<std::uint16_t>(ParseTerrainWord(word.c_str()));
  return 1;
}

int ApplyZoneList(TriggerLoad& load, CLineCursor& values) {
  if (!load.wantsZones) {
    PrintMessage("ERROR (%s): Missing zone trigger param", kLoader);
    return 1;
  }
  int n = 0;
  if (!ReadListSize(values, &n)) {
    PrintMessage("ERROR (%s): Missing or invalid zone list size", kLoader);
    return 0;
  }
  CGTriggerZoneListOwner list(new (std::nothrow) CGTriggerZoneList);
  if (!list || !list->Init(n)) return OutOfMemory();
  load.zones = std::move(list);
  return 1;
}

int ApplyZone(TriggerLoad& load, CLineCursor& values) {
  if (!load.zones) {
    PrintMessage("ERROR (%s): Zone list not created", kLoader);
    return 1;
  }
  int corners[4] = {};
  FileNumber n;
  if (values.Number(&n)) {
    corners[0] = n.S16();
    for (int i = 1; i < 4; ++i) {
      if (!values.Number(&n)) {
        PrintMessage("ERROR (%s): Missing params (trigger %d)", kLoader, load.currentId);
        return 1;
      }
      corners[i] = n.S16();
    }
  } else if (values.Word() == "ALL") {
    if (!load.cells) {
      PrintMessage("ERROR (%s): Invalid quality map preventing setting position", kLoader);
      return 1;
    }
    int width = 0, height = 0;
    load.cells->GetSize(&width, &height);
    corners[2] = width - 1;
    corners[3] = height - 1;
  } else {
    PrintMessage("ERROR (%s): Missing params (trigger %d)", kLoader, load.currentId);
    return 1;
  }
  std::unique_ptr<CGTriggerZone> zone(new (std::nothrow) CGTriggerZone);
  if (!zone) return OutOfMemory();
  zone->x1 = static_cast<std::int16_t>(corners[0]);
  zone->y1 = static_cast<std::int16_t>(corners[1]);
  zone->x2 = static_cast<std::int16_t>(corners[2]);
  zone->y2 = static_cast<std::int16_t>(corners[3]);
  zone->triggerId = static_cast<std::int16_t>(load.currentId);
  if (!load.zones->AddFree(nullptr, zone.get())) {
    PrintMessage("ERROR (%s): Could not add zone (trigger %d)", kLoader, load.currentId);
    return 1;
  }
  zone.release();
  return 1;
}

int ApplyInclude(TriggerLoad& load, CLineCursor& values) {
  const std::string name = values.Word();
  load.reader.Include(DataSetDir(load.dataSet).c_str(), name.c_str());  // prints its own errors
  return 1;
}

int ApplyEnd(TriggerLoad&, CLineCursor&) { return kEndOfFile; }

const TriggerRule kTriggerRules[] = {
    {"LIST:", ApplyList, false, false},
    {"AUTOID:", ApplyAutoId, false, false},
    {"T:", ApplyTrigger, false, false},
    {"P:", ApplyPosition, true, false},
    {"SCRIPT:", ApplyScript, false, true},
    {"ONCE", ApplyFlag<kTriggerOnce>, true, false},
    {"REMOVE", ApplyFlag<kTriggerRemove>, true, false},
    {"NOINCAP", ApplyFlag<kTriggerNoIncap>, true, false},
    {"MOVEONLY", ApplyFlag<kTriggerMoveOnly>, true, false},
    {"IMMEDIATE", ApplyFlag<kTriggerImmediate>, true, false},
    {"DONE", ApplyFlag<kTriggerOnce | kTriggerDone>, true, false},
    {"NODARK", ApplyNoDark, true, false},
    {"REDRAW:", ApplyRedraw, true, false},
    {"TCAP:", ApplyTerrain, true, false},
    {"NPCTERRAIN:", ApplyNpcTerrain, true, false},
    {"SFLAG:", ApplySflag, true, false},
    {"ZLIST:", ApplyZoneList, false, false},
    {"ZONE:", ApplyZone, true, false},
    {"INCLUDE:", ApplyInclude, false, false},
    {"END", ApplyEnd, false, false},
};

// 1 at END or the end of the file, 0 when the load ends on a fault.
int ReadTriggerFile(TriggerLoad& load) {
  while (const char* token = load.reader.NextToken()) {
    const TriggerRule* rule = FindKeywordRule(token, kTriggerRules);
    if (!rule || (rule->ofTrigger && !load.current)) {
      if (rule) PrintMessage("ERROR (%s): Trigger not created", kLoader);
      load.reader.SkipLine();
      continue;
    }
    int result = 0;
    if (rule->readsFile) {
      CLineCursor none("");
      result = rule->apply(load, none);
      load.reader.SkipLine();
    } else {
      // The line is taken whole first, so that an INCLUDE: resumes behind it.
      CLineCursor values(load.reader.ReadLine());
      load.reader.SkipLine();
      result = rule->apply(load, values);
    }
    if (result == 0) return 0;
    if (result == kEndOfFile) return 1;
  }
  return 1;
}

}  // namespace

CGTriggerList* LoadTriggerList(const char* path, int dataSet, const CTriggerCells* cells,
                               CGTriggerZoneList** zonesOut) {
  if (zonesOut) *zonesOut = nullptr;
  TriggerLoad load;
  if (!path || !load.reader.Open(path)) {
    PrintMessage("ERROR (%s): Could not open file \"%s\"", kLoader, ShownPath(path).c_str());
    return nullptr;
  }
  load.dataSet = dataSet;
  load.cells = cells && cells->owner ? cells : nullptr;
  load.wantsZones = zonesOut != nullptr;
  if (!ReadTriggerFile(load)) {
    ReportFileNotLoaded(kLoader, load.reader.GetPath(), load.reader.GetLine());
    return nullptr;
  }
  // Zones without a trigger list would name no trigger.
  if (zonesOut && load.triggers) *zonesOut = load.zones.release();
  return load.triggers.release();
}

CGTriggerList* LoadTriggerListFile(int dataSet, std::uint16_t t, const CTriggerCells* cells,
                                   CGTriggerZoneList** zonesOut) {
  const std::string path = DataSetDir(dataSet) + "\\triglist" + std::to_string(t) + ".dat";
  return LoadTriggerList(path.c_str(), dataSet, cells, zonesOut);
}
