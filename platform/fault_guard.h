// A guard around a call into code the engine does not own, such as a plug-in. While one is in
// scope, a fault (bad memory access, bus error, illegal instruction, arithmetic trap) first
// writes the guard's line to standard error and is then raised again, so the process still
// ends by that signal. A signal that already has a handler of its own (a sanitizer's) keeps
// it. Guards nest: the innermost line is the one written.
#pragma once
#include <string>

namespace plat {

class CFaultGuard {
 public:
  explicit CFaultGuard(const char* line);  // the line, without its line break
  ~CFaultGuard();
  CFaultGuard(const CFaultGuard&) = delete;
  CFaultGuard& operator=(const CFaultGuard&) = delete;

 private:
  std::string outerLine_;  // the enclosing guard's line, back in force at the end
};

}  // namespace plat
