// An effect of the effects table (its list position is its ID): a message, a script or
// parameter, and for the kinds POWER and MULTI an owned power or list of effect IDs.
#pragma once
#include <cstdint>

class CGPower;
class CWList;

// Effect kinds.
constexpr std::uint16_t kEffectPower = 1;
constexpr std::uint16_t kEffectCounter = 2;
constexpr std::uint16_t kEffectLDoor = 3;
constexpr std::uint16_t kEffectBoard = 4;
constexpr std::uint16_t kEffectGet = 5;
constexpr std::uint16_t kEffectUD = 6;
constexpr std::uint16_t kEffectUse = 7;
constexpr std::uint16_t kEffectHidden = 8;
constexpr std::uint16_t kEffectMulti = 9;

// Effect flags.
constexpr std::uint8_t kEffectTrapMulti = 0x01;

class CGEffect {
 public:
  CGEffect() = default;
  ~CGEffect();  // deletes the owned object
  CGEffect(const CGEffect&) = delete;
  CGEffect& operator=(const CGEffect&) = delete;

  // Take over a power or an ID list: the kind becomes POWER or MULTI and the object held
  // before is deleted.
  void SetPower(CGPower* power);
  void SetMultiList(CWList* ids);
  // The owned object when the kind is the one it was stored for, else nullptr.
  CGPower* GetPower() const;
  CWList* GetMultiList() const;

  std::uint16_t kind = 0;
  char* message = nullptr;  // owned
  std::uint8_t flags = 0;
  std::uint8_t scriptFlag = 0;  // 1: script holds a script ID
  std::uint16_t script = 0;     // script ID or parameter

 private:
  void DeleteObject();

  void* object_ = nullptr;
  // The kind the object was stored under: it is freed as what it is even when the kind
  // was changed since.
  std::uint16_t objectKind_ = 0;
};
