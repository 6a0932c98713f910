/*
 * Loads the bodies of the space map from a text file, one object for each complete "E:" line, and
 * finds them again by map ID or exact position. LoadSpaceData drives the reader and passes each
 * line's text to ReadObjectLine, whose failed flag tells a line to skip from a fault that ends the
 * load. The list owns its objects, so FreeSpaceData also cleans up a half-built one.
 */
#include "data/space_object.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "framework/vp_list.h"

CGSpaceObject::~CGSpaceObject() { delete[] name; }

namespace {

// x y z kind "name" map: nullptr for a line with three values or fewer; *failed for an
// object that cannot be made.
CGSpaceObject* ReadObjectLine(const char* line, bool* failed) {
  CLineCursor rest(line);
  long values[4] = {0, 0, 0, 0};
  for (long& value : values) {
    FileNumber n;
    // A short line such as "5 6 7" returns here with *failed untouched, so the caller skips it and
    // reads on.
    if (!rest.Number(&n)) return nullptr;
    value = n.Saturated();
  }
  auto* object = new (std::nothrow) CGSpaceObject;
  if (!object) {
    *failed = true;
    return nullptr;
  }
  object->x = static_cast<std::int32_t>(values[0]);
  object->y = static_cast<std::int32_t>(values[1]);
  object->z = static_cast<std::int32_t>(values[2]);
  object->kind = static_cast<std::uint16_t>(values[3]);
  std::string name;
  // Name and map are optional, but the map is looked for only behind a quoted name: 1 2 3 1 "Rock"
  // 40 sets mapId 40, while 1 2 3 1 40 leaves it 0.
  if (rest.Quoted(&name)) {
    // An empty name stays nullptr and is not mistaken for a failed allocation.
    if (!name.empty() && !(object->name = AllocString(name.c_str()))) {
      delete object;
      *failed = true;
      return nullptr;
    }
    FileNumber map;
    if (rest.Number(&map)) object->mapId = static_cast<std::uint16_t>(map.Saturated());
  }
  return object;
}

}  // namespace

CSpaceObjectList* LoadSpaceData(const char* path) {
  CTextReader reader;
  if (!reader.Open(path)) {
    // Only a launch reads the file: without it the launch fails, and the player should know why.
    if (!ReportUnreadableFile("LoadSpaceData", path))
      PrintMessage("ERROR (LoadSpaceData): %s is missing", ShownPath(path).c_str());
    return nullptr;
  }
  CSpaceObjectList* list = reader.ReadVPListOf<CGSpaceObject>(0);
  if (!list) {
    PrintMessage("ERROR (LoadSpaceData): Could not get list");
    ReportFileNotLoaded("LoadSpaceData", path, 0);
    return nullptr;
  }
  while (const char* token = reader.NextToken()) {
    if (std::strcmp(token, "E:") == 0) {
      const char* line = reader.ReadLine();
      bool failed = false;
      CGSpaceObject* object = line ? ReadObjectLine(line, &failed) : nullptr;
      if (failed || (object && !list->AddFree(nullptr, object))) {
        // The object is nullptr when failed is set; the delete matters for one that AddFree
        // refused and the list therefore does not own.
        delete object;
        ReportFileNotLoaded("LoadSpaceData", reader.GetPath(), reader.GetLine());
        FreeSpaceData(list);
        return nullptr;
      }
    }
    reader.SkipLine();
  }
  return list;
}

CSpaceObjectList* LoadSpaceDataFile(int dataSet) {
  return LoadSpaceData(DataSetFile(dataSet, "space.dat").c_str());
}

void FreeSpaceData(CSpaceObjectList* list) {
  DeleteListAndItems(list);
}

CGSpaceObject* FindSpaceObjectByID(const CSpaceObjectList* list, int mapId) {
  // List positions run from 1 to GetCount() inclusive, and a null list ends the loop at once.
  for (int pos = 1; list && pos <= list->GetCount(); ++pos) {
    CGSpaceObject* object = list->At(pos);
    if (object && object->mapId == mapId) return object;
  }
  return nullptr;
}

CGSpaceObject* FindSpaceObjectAt(const CSpaceObjectList* list, std::int32_t x, std::int32_t y, std::int32_t z) {
  for (int pos = 1; list && pos <= list->GetCount(); ++pos) {
    CGSpaceObject* object = list->At(pos);
    if (object && object->x == x && object->y == y && object->z == z) return object;
  }
  return nullptr;
}
