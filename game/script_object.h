// The script-object slot of the script-call context: one object and its kind. A command that
// reads the slot asks for the kind it needs and gets nullptr for anything else, so an item is
// never taken for an iterator. What a script command made for the slot (an iterator) the slot
// owns: whatever takes its place, a Clear or the slot's end frees it; what a starter put
// there (an item, a power's target) is borrowed.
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

// An object of a kind, borrowed: what a script's register holds, and the slot's content seen
// without its ownership.
struct ScriptObjectRef {
  ScriptObjectKind kind = ScriptObjectKind::kNone;
  void* pointer = nullptr;
  template <class T>
  T* Get() const {
    return kind == ScriptObjectKindOf<T>::kKind ? static_cast<T*>(pointer) : nullptr;
  }
  bool operator==(const ScriptObjectRef&) const = default;
};

class CScriptObject {
 public:
  CScriptObject() = default;
  ~CScriptObject() { Clear(); }
  CScriptObject(const CScriptObject&) = delete;
  CScriptObject& operator=(const CScriptObject&) = delete;
  // Moving hands the ownership on: a starter keeps the slot aside while a script of its own
  // runs, and what that script left is freed when the kept content comes back.
  CScriptObject(CScriptObject&& other) noexcept { Take(other); }
  CScriptObject& operator=(CScriptObject&& other) noexcept {
    if (this != &other) {
      Clear();
      Take(other);
    }
    return *this;
  }

  void Clear() {
    void (*owned)(void*) = free_;
    void* object = ref_.pointer;
    ref_ = {};
    free_ = nullptr;
    if (owned) owned(object);
  }
  // Borrowed; nullptr empties the slot.
  template <class T>
  void Set(T* object) {
    SetRef({object ? ScriptObjectKindOf<T>::kKind : ScriptObjectKind::kNone, object});
  }
  // Taken over: freed with delete when it leaves the slot.
  template <class T>
  void Own(T* object) {
    Clear();
    if (!object) return;
    ref_ = {ScriptObjectKindOf<T>::kKind, object};
    free_ = [](void* owned) { delete static_cast<T*>(owned); };
  }
  // Borrowed as well; the object the slot holds already stays in it as it is (owned or not).
  void SetRef(ScriptObjectRef ref) {
    if (!ref.pointer) ref = {};
    if (ref == ref_) return;
    Clear();
    ref_ = ref;
  }
  // The object when the slot holds one of kind T, else nullptr.
  template <class T>
  T* Get() const {
    return ref_.Get<T>();
  }
  ScriptObjectRef Ref() const { return ref_; }
  ScriptObjectKind GetKind() const { return ref_.kind; }
  bool IsEmpty() const { return ref_.kind == ScriptObjectKind::kNone; }
  // An object about to be freed elsewhere leaves the slot empty when the slot holds it; the
  // slot lets go of it without freeing it.
  template <class T>
  void Forget(const T* object) {
    if (!object || Get<T>() != object) return;
    ref_ = {};
    free_ = nullptr;
  }
  bool IsOwned() const { return free_ != nullptr; }
  // When the outermost run ends: an object a command made (an iterator) and a line of a
  // script, which its runner is about to free, leave the slot; a starter's object stays.
  void EndRun() {
    if (free_ || ref_.kind == ScriptObjectKind::kScriptLine) Clear();
  }

 private:
  void Take(CScriptObject& other) {
    ref_ = other.ref_;
    free_ = other.free_;
    other.ref_ = {};
    other.free_ = nullptr;
  }

  ScriptObjectRef ref_;
  void (*free_)(void*) = nullptr;  // set while the slot owns its object
};

// The references ScriptVal has written into Def lines, each under a serial of its own: the
// text a script holds is the serial, never an address, and only a serial written here gives
// its reference back. The oldest entries make room for new ones.
class CScriptHandles {
 public:
  std::uint32_t Add(ScriptObjectRef ref) {
    if (++last_ == 0) last_ = 1;  // 0 stands for no object
    entries_[last_ % kCount] = {last_, ref};
    return last_;
  }
  bool Find(std::uint32_t serial, ScriptObjectRef* ref) const {
    const Entry& entry = entries_[serial % kCount];
    if (serial == 0 || entry.serial != serial) return false;
    *ref = entry.ref;
    return true;
  }

 private:
  static constexpr std::uint32_t kCount = 64;
  struct Entry {
    std::uint32_t serial = 0;
    ScriptObjectRef ref;
  };
  Entry entries_[kCount];
  std::uint32_t last_ = 0;
};
