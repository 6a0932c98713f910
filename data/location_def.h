// Location definition: a town, a dungeon entrance, a sign ... (kind value: NORMAL 1, UP 2,
// DOWN 3, UPDOWN 5, SIGN 6).
#pragma once
#include <cstdint>

#include "data/obj_def.h"

// Kinds.
constexpr std::uint16_t kLocKindNormal = 1;
constexpr std::uint16_t kLocKindUp = 2;
constexpr std::uint16_t kLocKindDown = 3;
constexpr std::uint16_t kLocKindUpDown = 5;
constexpr std::uint16_t kLocKindSign = 6;

// Location flags.
constexpr std::uint8_t kLocVehicles = 0x01;
constexpr std::uint8_t kLocNoBaseTile = 0x02;
constexpr std::uint8_t kLocAMessageDark = 0x04;
constexpr std::uint8_t kLocEnter = 0x08;

class CGLocationDef : public CGObjDef {
 public:
  CGLocationDef() = default;
  ~CGLocationDef();  // frees both messages

  std::uint8_t entryType = 0;  // NORMAL 1, ENTER 2, EXIT 3, BORDER 4, ENTERBORDER 5
  std::uint8_t headerNumber = 0;
  std::uint8_t locFlags = 0;
  char* beforeMessage = nullptr;  // owned
  char* afterMessage = nullptr;   // owned
  std::uint16_t sounds[2] = {0, 0};
  std::uint16_t fx[2] = {0, 0};
  std::uint16_t wait = 0;
  std::uint8_t cellBuffering = 0;
};
