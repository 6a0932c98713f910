// A dialogue that prints page after page without stopping: the current display's auto-pause is
// off while the scope lives and back on afterwards when it was on.
#pragma once

#include "framework/console.h"

class CAutoPauseScope {
 public:
  CAutoPauseScope() : wasOn_(GetTextAutoPause()) { SetTextAutoPause(0); }
  ~CAutoPauseScope() {
    if (wasOn_) SetTextAutoPause(wasOn_);
  }
  CAutoPauseScope(const CAutoPauseScope&) = delete;
  CAutoPauseScope& operator=(const CAutoPauseScope&) = delete;

 private:
  int wasOn_;
};
