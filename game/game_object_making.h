// Steps that the per-kind routines binding and making map objects share: binding an object
// to its definition, making one from a definition, and putting a new object into its list
// and onto the map with everything undone on failure. Each routine passes its own name and
// its object word for the messages.
#pragma once
#include <cstdint>
#include <new>

#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"

// Every object of the list bound to its definition (a missing one is reported and the object
// left as it is), then bind(object) for what it carries, then, unless it is switched off,
// placed on the map with trigger(object) as its entry's trigger flag.
template <typename Def, typename T, typename Bind, typename Trigger>
void ApplyListedObjects(CGame& game, CVPListOf<T>* list, const CVPList* defs, int kind, const char* routine, Bind bind,
                        Trigger trigger) {
  if (!list || !defs) return;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    T* object = list->At(pos);
    if (!object) continue;
    Def* def = ListItemAt<Def>(defs, object->defId);
    if (!def) {
      PrintMessage("ERROR (%s): Could not get definition %d", routine, object->defId);
      continue;
    }
    object->Init(object->id, def);
    bind(object);
    if (object->state == 1) continue;
    game.PlaceListedObject(kind, pos, object->x, object->y, trigger(object), routine);
  }
}

template <typename Def, typename T>
int SetUpFromDefinition(T* object, const CVPList* defs, std::uint16_t defId, const char* routine, const char* word) {
  if (!object) return 0;
  if (!defs) {
    PrintMessage("ERROR (%s): Undefined %s definition list", routine, word);
    return 0;
  }
  Def* def = ListItemAt<Def>(defs, defId);
  if (!def) {
    PrintMessage("ERROR (%s): Could not get definition %d", routine, defId);
    return 0;
  }
  if (!object->Init(object->id, def)) {
    PrintMessage("ERROR (%s): Init failed", routine);
    return 0;
  }
  return 1;
}

// A new object set up by setUp from its definition; nullptr when that fails.
template <typename T>
T* MakeObject(CGame& game, int (CGame::*setUp)(T*, std::uint16_t), std::uint16_t defId, const char* routine,
              const char* word) {
  auto* object = new (std::nothrow) T;
  if (!object) {
    PrintMessage("ERROR (%s): Could not create %s object", routine, word);
    return nullptr;
  }
  if (!(game.*setUp)(object, defId)) {
    delete object;
    return nullptr;
  }
  return object;
}

// The object create() makes, put at (x, y), into the list (the first free slot; a full list
// grows by growBy when that is above 0) and onto the map by push. nullptr, with nothing left
// behind, on failure.
template <typename T, typename Create>
T* CreateApplyObject(CGame& game, CVPListOf<T>* list, Create create, int x, int y, int growBy,
                     int (CGame::*push)(T*), const char* routine, const char* word) {
  if (!list) {
    PrintMessage("ERROR (%s): Undefined %s list", routine, word);
    return nullptr;
  }
  T* object = create();
  if (!object) {
    PrintMessage("ERROR (%s): Could not create %s object", routine, word);
    return nullptr;
  }
  object->x = static_cast<std::int16_t>(x);
  object->y = static_cast<std::int16_t>(y);
  int pos = 0;
  // Instance IDs are 16-bit: the list never grows past them.
  const bool grows = growBy > 0 && list->capacity + growBy <= UINT16_MAX;
  if (!(grows ? list->Add(&pos, object, growBy) : list->AddFree(&pos, object))) {
    delete object;
    PrintMessage("ERROR (%s): Could not add %s to list", routine, word);
    return nullptr;
  }
  object->id = static_cast<std::uint16_t>(pos);
  if (!(game.*push)(object)) {
    list->SetAt(pos, nullptr);
    delete object;
    PrintMessage("ERROR (%s): Could not push %s to map", routine, word);
    return nullptr;
  }
  return object;
}
