// What the container dialogue allows, and the container treasure goes into.
#pragma once
#include <cstdint>

class CIContainer;

struct CGContainerUse {
  std::uint8_t take = 1;     // T: take from the contents
  std::uint8_t destroy = 0;  // D: destroy a content item
};

// A container and the capacity of its owner (0 unlimited).
struct CGContainerSpec {
  CIContainer* contents = nullptr;  // borrowed
  int capacity = 0;
};
