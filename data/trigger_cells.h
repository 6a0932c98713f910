// The cells of a map as the trigger files see them: one position-trigger ID per cell. The
// quality map lives above the data layer, so the trigger readers reach it through this
// borrowed view of call-backs (game/ makes one over a CQMap; a test over a plain grid).
#pragma once
#include <cstdint>

struct CTriggerCells {
  void* owner = nullptr;  // borrowed; handed to every call
  void (*getSize)(const void* owner, int* width, int* height) = nullptr;
  // The ID into every cell of (x1, y1)-(x2, y2); a negative x2 (y2) means column x1 (row
  // y1) alone. 0 when a corner lies outside or a cell cannot be made.
  int (*setTriggerRect)(void* owner, std::uint16_t id, int x1, int y1, int x2, int y2) = nullptr;
  std::uint16_t (*getTrigger)(const void* owner, int x, int y) = nullptr;
  void (*clearTriggers)(void* owner) = nullptr;

  void GetSize(int* width, int* height) const { getSize(owner, width, height); }
  int SetTriggerRect(std::uint16_t id, int x1, int y1, int x2, int y2) const {
    return setTriggerRect(owner, id, x1, y1, x2, y2);
  }
  std::uint16_t GetTrigger(int x, int y) const { return getTrigger(owner, x, y); }
  void ClearTriggers() const { clearTriggers(owner); }
  bool Inside(int x, int y) const {
    int width = 0, height = 0;
    GetSize(&width, &height);
    return x >= 0 && y >= 0 && x < width && y < height;
  }
};
