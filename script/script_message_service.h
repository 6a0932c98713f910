// Keeps a long script run answering the window: a script that resets its safety limit in a
// loop would otherwise hold the program until it ends. Every few thousand steps the messages
// already waiting are served (typed keys dropped, as in a timed pause), and the run stops once
// the program is quitting.
#pragma once
#include "framework/shell.h"

class ScriptMessageService {
 public:
  // Before each step: false once the program is quitting.
  bool Continue() {
    if (AIsQuitting()) return false;
    if (++steps < kServeEvery) return true;
    steps = 0;
    AServeMessages();
    return !AIsQuitting();
  }

 private:
  static constexpr int kServeEvery = 4096;
  int steps = 0;
};
