// The script-object slot of the script-call context: one borrowed or iterator-owned object
// and its kind. A command that reads the slot asks for the kind it needs and gets nullptr for
// anything else, so an item is never taken for an iterator.
#pragma once
#include <cstdint>

class CCircleIterator;
class CGCreature;
class CGItem;
class CGLocation;
class CGPC;
class CGPower;
class CGVehicle;
class CPartyIterator;
class CScriptLine;
class CSLineIterator;
class CZMEntryInfo;

enum class ScriptObjectKind : std::uint8_t {
  kNone,
  kItem,
  kPower,
  kCreature,
  kVehicle,
  kLocation,  // only as a script argument naming a map object
  kPC,
  kZMEntryInfo,
  kCircleIterator,
  kSLineIterator,
  kPartyIterator,
  kScriptLine,  // the template source of RunTemplateCommands -GETARGCOMMAND
};

template <class T>
struct ScriptObjectKindOf;
template <> struct ScriptObjectKindOf<CGItem> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kItem; };
template <> struct ScriptObjectKindOf<CGPower> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kPower; };
template <> struct ScriptObjectKindOf<CGCreature> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kCreature; };
template <> struct ScriptObjectKindOf<CGVehicle> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kVehicle; };
template <> struct ScriptObjectKindOf<CGLocation> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kLocation; };
template <> struct ScriptObjectKindOf<CGPC> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kPC; };
template <> struct ScriptObjectKindOf<CZMEntryInfo> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kZMEntryInfo; };
template <> struct ScriptObjectKindOf<CCircleIterator> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kCircleIterator; };
template <> struct ScriptObjectKindOf<CSLineIterator> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kSLineIterator; };
template <> struct ScriptObjectKindOf<CPartyIterator> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kPartyIterator; };
template <> struct ScriptObjectKindOf<CScriptLine> { static constexpr ScriptObjectKind kKind = ScriptObjectKind::kScriptLine; };

class CScriptObject {
 public:
  void Clear() {
    kind = ScriptObjectKind::kNone;
    pointer = nullptr;
  }
  // nullptr empties the slot.
  template <class T>
  void Set(T* object) {
    pointer = object;
    kind = object ? ScriptObjectKindOf<T>::kKind : ScriptObjectKind::kNone;
  }
  // The object when the slot holds one of kind T, else nullptr.
  template <class T>
  T* Get() const {
    return kind == ScriptObjectKindOf<T>::kKind ? static_cast<T*>(pointer) : nullptr;
  }
  ScriptObjectKind GetKind() const { return kind; }
  bool IsEmpty() const { return kind == ScriptObjectKind::kNone; }
  // An object about to be freed leaves the slot empty when the slot holds it.
  template <class T>
  void Forget(const T* object) {
    if (object && Get<T>() == object) Clear();
  }

 private:
  ScriptObjectKind kind = ScriptObjectKind::kNone;
  void* pointer = nullptr;
};
