// A handler's change of the script context for the scripts it runs, put back when it ends.
#pragma once
#include <cstdint>

class CGame;

// A nested run sets auto-redraw back to 1 when it ends: the scope keeps the caller's, and the
// script flag when it sets one for the run.
class CScriptContextScope {
 public:
  explicit CScriptContextScope(CGame& game);
  ~CScriptContextScope();
  CScriptContextScope(const CScriptContextScope&) = delete;
  CScriptContextScope& operator=(const CScriptContextScope&) = delete;

  void SetFlag(std::uint8_t flag);

 private:
  CGame& game_;
  std::uint8_t autoRedraw_;
  std::uint8_t sflag_ = 0;
  bool flagSet_ = false;
};
