// The headless backend: an in-memory surface, the virtual clock and scripted input.
#include "platform/headless.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <sstream>
#include <vector>

#include "platform/detail/platform_state.h"
#include "platform/file_handle.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/system.h"

namespace plat {

namespace {

// Runs the engine without a screen or real time passing. The Script calls and LoadScriptFile
// append steps to one queue in HeadlessState. GetMessage calls HeadlessIdle when it has nothing to
// deliver, and that either moves the virtual clock to the next stop or takes one step. A step
// posts input, arms a clock advance, runs a check or writes a file, so scripted keys reach the
// program through the ordinary message queue. HeadlessBackendOps hands these functions to the
// platform layer, and ResetHeadless returns the shared state to its defaults, which also drops
// steps added before it.
enum class StepKind { kKey, kAdvance, kClose, kCheck, kShot, kDump };

// One queued action. kKey uses key and modifiers, kAdvance uses ms, kCheck uses check, kShot and
// kDump use path, and kClose needs none of them; the fields a kind does not use keep their
// defaults.
struct Step {
  StepKind kind = StepKind::kKey;
  int key = 0;
  int modifiers = kModNone;
  unsigned ms = 0;
  std::function<void()> check;
  std::string path;
};

constexpr int kDefaultScreenWidth = 1280;
constexpr int kDefaultScreenHeight = 1024;

// What a scripted run keeps between calls, held in the single instance that Headless() returns.
struct HeadlessState {
  std::deque<Step> steps;
  // Virtual milliseconds since the reset. MoveClockTo is the one place that moves it on, so clock
  // listeners hear of the change.
  std::uint64_t now = 0;
  // Set by a wait step and cleared by HeadlessIdle once the clock has reached advanceTarget; no
  // further step is taken meanwhile. advanceTarget means nothing while this is false.
  bool advancing = false;
  std::uint64_t advanceTarget = 0;
  // The closing request at the script's end is made once. Steps added later still run, but the
  // next idle call after them counts as stuck.
  bool closePosted = false;
  bool exitOnStuck = true;
  bool stepFailed = false;
  int screenWidth = kDefaultScreenWidth;
  int screenHeight = kDefaultScreenHeight;
  std::string clipboard;
  long long startTimeMs = kHeadlessStartTimeMs;  // the local time at virtual moment 0
  std::function<void(PauseKind, unsigned)> pauseHook;
  bool inPauseHook = false;
};

// Created on first use. ResetHeadless assigns into the same object, so references taken earlier
// stay valid.
HeadlessState& Headless() {
  static HeadlessState state;
  return state;
}

// Moves the clock forward and tells the listeners; a time at or before the present is ignored, so
// the clock never runs backwards. The new time is stored before the calls, so a listener that asks
// for the time already gets t.
void MoveClockTo(std::uint64_t t) {
  HeadlessState& h = Headless();
  if (t <= h.now) return;
  h.now = t;
  // A listener may register or drop listeners; walk a copy.
  auto listeners = State().clockListeners;
  for (auto listener : listeners) listener(t);
}

// The next moment the clock may stop at: a timer or a deadline source.
std::uint64_t NextStop(std::uint64_t nextTimer) {
  return std::min(nextTimer, NextSourceDeadline(Headless().now));
}

// The modifiers enclose the key: Shift down, Ctrl down, key down, key up, Ctrl up, Shift up. The
// queue notes key states as messages are taken, so TranslateMessage finds the modifiers held when
// it handles the key down. With no input window nothing is posted, though the step is used up.
void PostKeyEvents(int key, int modifiers) {
  WindowHandle window = GetInputWindow();
  if (window == nullptr) return;
  if (modifiers & kModShift) PostInput(Message{window, kMsgKeyDown, kVkShift, kKeyDownLParam});
  if (modifiers & kModCtrl) PostInput(Message{window, kMsgKeyDown, kVkControl, kKeyDownLParam});
  PostInput(Message{window, kMsgKeyDown, static_cast<WParam>(key), kKeyDownLParam});
  PostInput(Message{window, kMsgKeyUp, static_cast<WParam>(key), kKeyUpLParam});
  if (modifiers & kModCtrl) PostInput(Message{window, kMsgKeyUp, kVkControl, kKeyUpLParam});
  if (modifiers & kModShift) PostInput(Message{window, kMsgKeyUp, kVkShift, kKeyUpLParam});
}

std::string LastErrorText() {
  char text[128];
  if (!FormatErrorText(GetLastError(), text, sizeof text)) return "unknown error";
  return text;
}

// A step that could not be done ends the run: what the script asked for did not happen.
void FailStep(const char* what, const std::string& path) {
  std::fprintf(stderr, "headless: could not write the %s %s: %s\n", what, path.c_str(), LastErrorText().c_str());
  // EndScriptedRun does not return. The lines below serve runs that asked to go on: the stuck flag
  // makes GetMessage answer with the quit message from then on.
  if (Headless().exitOnStuck) EndScriptedRun(kExitScriptFailed);
  State().stuck = true;
  Headless().stepFailed = true;
}

// Writes the displays' text to path. A short write and a failed close both count as failure, and
// the last error is then set so that FailStep can name the reason.
bool WriteDump(const std::string& path) {
  FileHandle out(OpenRegularFile(path.c_str(), "wb"));
  if (out == nullptr) return false;
  const std::string text = DumpTextDisplays();
  bool ok = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
  if (!CloseWrittenFile(out)) ok = false;
  // With no errno to report, EIO stands in, so the message never claims success as the cause.
  if (!ok) SetLastError(errno != 0 ? errno : EIO);
  return ok;
}

void RunStep(Step& step) {
  HeadlessState& h = Headless();
  switch (step.kind) {
    case StepKind::kKey:
      PostKeyEvents(step.key, step.modifiers);
      break;
    case StepKind::kAdvance:
      // Nothing moves yet: HeadlessIdle walks the clock to the target over its next calls, which
      // lets timers on the way fire in order.
      h.advancing = true;
      h.advanceTarget = h.now + step.ms;
      break;
    case StepKind::kClose:
      if (WindowHandle window = GetInputWindow()) PostInput(Message{window, kMsgClose, 0, 0});
      break;
    case StepKind::kCheck:
      if (step.check) step.check();
      break;
    case StepKind::kShot:
      if (!SaveSurfacePng(GetInputWindow(), step.path.c_str())) FailStep("screen shot", step.path);
      break;
    case StepKind::kDump:
      // Clears a number left by some earlier call, which WriteDump would otherwise report as the
      // cause of its own failure.
      errno = 0;
      if (!WriteDump(step.path)) FailStep("text dump", step.path);
      break;
  }
}

// Called with nothing queued and nothing due.
void HeadlessIdle(std::uint64_t nextTimer) {
  HeadlessState& h = Headless();
  PlatformState& s = State();
  // A wait goes from stop to stop, returning after each so that GetMessage can deliver what came
  // due. With the clock at 0, a wait of 100 and a timer every 40 ms, it stops at 40 and 80; the
  // next stop, 120, lies past the target, so the clock goes to 100 and the wait ends.
  if (h.advancing) {
    std::uint64_t stop = NextStop(nextTimer);
    if (stop <= h.advanceTarget) {
      MoveClockTo(stop);
      return;
    }
    MoveClockTo(h.advanceTarget);
    h.advancing = false;
    return;
  }
  // A pause is left to run out before the script goes on. When a key poll is waiting, jumping from
  // timer to timer would not bring the key, so the next step is taken instead.
  if (s.timedPauseDepth > 0 && !s.keyPollWanted) {
    std::uint64_t stop = NextStop(nextTimer);
    if (stop != UINT64_MAX) {
      MoveClockTo(stop);
      return;
    }
    // A pause with nothing to wake it would wait for ever: let the script go on.
  }
  if (!h.steps.empty()) {
    // Moved out and removed before it runs, because a check may add steps or ask how many are
    // left.
    Step step = std::move(h.steps.front());
    h.steps.pop_front();
    RunStep(step);
    return;
  }
  if (!h.closePosted) {
    h.closePosted = true;
    if (WindowHandle window = GetInputWindow()) PostInput(Message{window, kMsgClose, 0, 0});
    return;
  }
  if (h.exitOnStuck) {
    std::fprintf(stderr, "headless: the script has run out and the program still waits for input\n");
    EndScriptedRun(kExitStuck);
  }
  // GetMessage tests this at the top of its loop and returns the quit message instead of calling
  // here again.
  s.stuck = true;
}

// Seconds since the epoch with up to three decimals, as milliseconds; false for anything else.
bool ParseEpochSeconds(const char* text, long long* ms) {
  constexpr long long kMaxSeconds = 253402300799LL;  // the end of year 9999: gmtime still shows it
  long long seconds = 0;
  const char* p = text;
  if (*p < '0' || *p > '9') return false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    seconds = seconds * 10 + (*p - '0');
    // Testing after each digit keeps the product small, so a very long run of digits is refused
    // before it can overflow.
    if (seconds > kMaxSeconds) return false;
  }
  long long fraction = 0;
  if (*p == '.') {
    ++p;
    int digits = 0;
    // Reads at most three digits; a fourth stays unread and is refused by the end-of-text test
    // below.
    for (; *p >= '0' && *p <= '9' && digits < 3; ++p, ++digits) fraction = fraction * 10 + (*p - '0');
    if (digits == 0) return false;
    // Fills up to milliseconds: ".25" gives 25 after two digits and becomes 250, so "1.25" yields
    // 1250.
    for (; digits < 3; ++digits) fraction *= 10;
  }
  if (*p != '\0') return false;
  *ms = seconds * 1000 + fraction;
  return true;
}

// Returns 0 to refuse the start. An unset or empty variable keeps the fixed default, and a refused
// value leaves startTimeMs as it was.
int HeadlessStart() {
  const char* given = std::getenv("KELVO_LOCAL_TIME");
  if (given == nullptr || *given == '\0') return 1;
  if (!ParseEpochSeconds(given, &Headless().startTimeMs)) {
    std::fprintf(stderr, "KELVO_LOCAL_TIME: '%s' is not a number of seconds since the epoch\n", given);
    return 0;
  }
  return 1;
}

int HeadlessCreateWindow(Window&, int) { return 1; }

void HeadlessDestroyWindow(Window&) {}

// Empty because scripted input comes from HeadlessIdle. Posting steps here would put them ahead of
// paints and due timers, since the queue polls before it looks at those.
void HeadlessPollInput() {}

std::uint64_t HeadlessNow() { return Headless().now; }

// The flag keeps a hook that itself sleeps or pauses from being entered again; such an inner wait
// still takes its time on the clock, just without a call.
void CallPauseHook(PauseKind kind, unsigned ms) {
  HeadlessState& h = Headless();
  if (!h.pauseHook || h.inPauseHook) return;
  h.inPauseHook = true;
  h.pauseHook(kind, ms);
  h.inPauseHook = false;
}

// The hook runs first, while the clock still shows the start of the sleep. The clock then jumps
// the whole length at once, without stopping at timers as HeadlessIdle does; those that came due
// are delivered at the next message wait.
void HeadlessSleep(unsigned ms) {
  CallPauseHook(PauseKind::kBlockingSleep, ms);
  MoveClockTo(Headless().now + ms);
}

// Adds the virtual clock to the start moment and splits the sum. For the default start,
// 946730096789 gives 946730096 whole seconds and 789 ms; 250 ms later the second has turned from
// 56 to 57 and the rest is 39.
void HeadlessLocalTime(LocalTime* out) {
  const HeadlessState& h = Headless();
  const long long ms = h.startTimeMs + static_cast<long long>(h.now);
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  out->year = parts.tm_year + 1900;
  out->month = parts.tm_mon + 1;
  out->day = parts.tm_mday;
  out->hour = parts.tm_hour;
  out->minute = parts.tm_min;
  out->second = parts.tm_sec;
  out->millisecond = static_cast<int>(ms % 1000);
}

int HeadlessScreenSize(int* width, int* height) {
  *width = Headless().screenWidth;
  *height = Headless().screenHeight;
  return 1;
}

int HeadlessGetClipboard(std::string* out) {
  *out = Headless().clipboard;
  return 1;
}

void HeadlessSetClipboard(const std::string& text) { Headless().clipboard = text; }

void HeadlessMessageBox(const char* text, const char* caption) {
  std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
}

void AddStep(Step step) { Headless().steps.push_back(std::move(step)); }

Step KeyStep(int key, int modifiers) {
  Step step;
  step.kind = StepKind::kKey;
  step.key = key;
  step.modifiers = modifiers;
  return step;
}

// Appends the key steps that type text; false at the first character no key types.
bool TextSteps(std::string_view text, std::vector<Step>* out, char* bad) {
  for (char c : text) {
    bool shift = false;
    int key = KeyForCharacter(c, &shift);
    if (key == 0) {
      if (bad != nullptr) *bad = c;
      return false;
    }
    out->push_back(KeyStep(key, shift ? kModShift : kModNone));
  }
  return true;
}

std::string Trim(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  std::size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

std::string LineError(int line, const std::string& what) { return "LINE " + std::to_string(line) + ": " + what; }

// One line of a script file: as written, trimmed, and the trimmed line's first word and
// the rest.
struct ScriptLine {
  // A reference, so a ScriptLine must not outlive the string given to ParseLine.
  const std::string& raw;
  std::string text;
  std::string word;
  std::string rest;
  int number;
};

// The readers of the step words: the line's steps, or false with *error set.
using StepReader = bool (*)(const ScriptLine& line, std::vector<Step>* steps, std::string* error);

bool ReadKeyStep(const ScriptLine& line, std::vector<Step>* steps, std::string* error) {
  std::istringstream in(line.rest);
  std::string name, modifier;
  in >> name;
  if (name.empty()) {
    *error = LineError(line.number, "key needs a key name");
    return false;
  }
  int key = KeyCodeFromName(name.c_str());
  if (key == 0) {
    *error = LineError(line.number, "unknown key '" + name + "'");
    return false;
  }
  int modifiers = kModNone;
  // Modifiers may come in any order and be repeated, as they are or-ed together; unlike the key
  // name they must be in lower case.
  while (in >> modifier) {
    if (modifier == "shift") {
      modifiers |= kModShift;
    } else if (modifier == "ctrl") {
      modifiers |= kModCtrl;
    } else {
      *error = LineError(line.number, "unknown modifier '" + modifier + "'");
      return false;
    }
  }
  steps->push_back(KeyStep(key, modifiers));
  return true;
}

bool ReadTextSteps(const ScriptLine& line, std::vector<Step>* steps, std::string* error) {
  // The rest of the line as written, inner and trailing blanks included.
  std::string text = line.raw.substr(line.raw.find("text") + 4);
  // Drops just the one blank that separates the word from its text, so "text" followed by two
  // blanks and "a" types a space and then a.
  if (!text.empty() && (text[0] == ' ' || text[0] == '\t')) text.erase(0, 1);
  char bad = 0;
  if (!TextSteps(text, steps, &bad)) {
    char shown[8];
    // Shown as hex because the character may not be printable. The cast to unsigned char keeps a
    // byte such as E9 from being sign-extended into a longer number.
    std::snprintf(shown, sizeof shown, "\\x%02X", static_cast<unsigned char>(bad));
    *error = LineError(line.number, std::string("no key types '") + shown + "'");
    return false;
  }
  return true;
}

bool ReadWaitStep(const ScriptLine& line, std::vector<Step>* steps, std::string* error) {
  std::string ms = Trim(line.rest);
  char* end = nullptr;
  errno = 0;
  // strtoul would take a leading minus and wrap the value round, so such text is kept from it; end
  // then stays null and the test below refuses the line, as it does an empty one.
  unsigned long value = ms.empty() || ms[0] == '-' ? 0 : std::strtoul(ms.c_str(), &end, 10);
  // "12x" stops at the x and is refused. The last test matters where unsigned long has 64 bits:
  // 4294967295 still fits in ms, 4294967296 does not.
  if (end == nullptr || *end != '\0' || errno == ERANGE || value > 0xFFFFFFFFul) {
    *error = LineError(line.number, "wait needs a number of milliseconds, not '" + ms + "'");
    return false;
  }
  Step step;
  step.kind = StepKind::kAdvance;
  step.ms = static_cast<unsigned>(value);
  steps->push_back(std::move(step));
  return true;
}

// "close" takes nothing after it: a line with more is no step.
bool ReadCloseStep(const ScriptLine& line, std::vector<Step>* steps, std::string* error) {
  if (!Trim(line.rest).empty()) {
    *error = LineError(line.number, "unknown step '" + line.text + "'");
    return false;
  }
  Step step;
  step.kind = StepKind::kClose;
  steps->push_back(std::move(step));
  return true;
}

// "shot" and "dump" with the file they write.
bool ReadFileStep(const ScriptLine& line, std::vector<Step>* steps, std::string* error) {
  // Only the ends are trimmed, so a file name may contain blanks.
  std::string path = Trim(line.rest);
  if (path.empty()) {
    *error = LineError(line.number, line.word + " needs a file name");
    return false;
  }
  Step step;
  step.kind = line.word == "shot" ? StepKind::kShot : StepKind::kDump;
  step.path = path;
  steps->push_back(std::move(step));
  return true;
}

struct StepWord {
  const char* word;
  StepReader read;
};

constexpr StepWord kStepWords[] = {
    {"key", ReadKeyStep},     {"text", ReadTextSteps}, {"wait", ReadWaitStep},
    {"close", ReadCloseStep}, {"shot", ReadFileStep},  {"dump", ReadFileStep},
};

// One line of a script file into steps; false with *error set.
bool ParseLine(const std::string& raw, int lineNo, std::vector<Step>* steps, std::string* error) {
  ScriptLine line{raw, Trim(raw), "", "", lineNo};
  if (line.text.empty() || line.text[0] == '#') return true;
  std::size_t space = line.text.find_first_of(" \t");
  // Without a blank, space is npos and the word is the whole line. Otherwise rest starts just
  // after the first blank and can itself begin with blanks, which is why the readers trim it or
  // read past them.
  line.word = line.text.substr(0, space);
  line.rest = space == std::string::npos ? std::string() : line.text.substr(space + 1);
  for (const StepWord& row : kStepWords)
    if (line.word == row.word) return row.read(line, steps, error);
  *error = LineError(lineNo, "unknown step '" + line.word + "'");
  return false;
}

}  // namespace

// The table is built on the first call and shared afterwards. Supplying idle keeps GetMessage from
// really sleeping, and supplying now puts NowMs, and with it the timers, on the virtual clock.
const BackendOps& HeadlessBackendOps() {
  static const BackendOps ops = [] {
    BackendOps o;
    o.start = HeadlessStart;
    o.createWindow = HeadlessCreateWindow;
    o.destroyWindow = HeadlessDestroyWindow;
    o.pollInput = HeadlessPollInput;
    o.idle = HeadlessIdle;
    o.now = HeadlessNow;
    o.sleepBlocking = HeadlessSleep;
    o.screenSize = HeadlessScreenSize;
    o.getClipboard = HeadlessGetClipboard;
    o.setClipboard = HeadlessSetClipboard;
    o.messageBox = HeadlessMessageBox;
    o.localTime = HeadlessLocalTime;
    return o;
  }();
  return ops;
}

void ResetHeadless() { Headless() = HeadlessState{}; }

void SetPauseHook(std::function<void(PauseKind kind, unsigned ms)> hook) { Headless().pauseHook = std::move(hook); }

// Reports the pause but does not move the clock; HeadlessIdle does that while the program waits
// for messages.
void NotifyTimedPause(unsigned ms) {
  if (State().kind == BackendKind::kHeadless) CallPauseHook(PauseKind::kTimedPause, ms);
}

void ScriptKey(int virtualKey, int modifiers) { AddStep(KeyStep(virtualKey, modifiers)); }

// Hands TextSteps one character at a time, since it stops at the first it cannot type and would
// lose the rest of the text.
void ScriptText(std::string_view text) {
  std::vector<Step> steps;
  // Characters no key types are skipped; the file parser refuses them instead.
  for (char c : text) TextSteps(std::string_view(&c, 1), &steps, nullptr);
  for (auto& step : steps) AddStep(std::move(step));
}

void ScriptAdvance(unsigned ms) {
  Step step;
  step.kind = StepKind::kAdvance;
  step.ms = ms;
  AddStep(std::move(step));
}

void ScriptClose() {
  Step step;
  step.kind = StepKind::kClose;
  AddStep(std::move(step));
}

// The check runs inside the program's own GetMessage call, once earlier steps have been taken and
// their messages handled.
void ScriptCheck(std::function<void()> check) {
  Step step;
  step.kind = StepKind::kCheck;
  step.check = std::move(check);
  AddStep(std::move(step));
}

void ScriptShot(const std::string& pngPath) {
  Step step;
  step.kind = StepKind::kShot;
  step.path = pngPath;
  AddStep(std::move(step));
}

void ScriptDump(const std::string& txtPath) {
  Step step;
  step.kind = StepKind::kDump;
  step.path = txtPath;
  AddStep(std::move(step));
}

std::size_t ScriptStepsLeft() { return Headless().steps.size(); }

int LoadScriptFile(const char* path, std::string* error) {
  std::string ignored;
  // Lets the parsing below write its message without testing for a null error.
  std::string& message = error != nullptr ? *error : ignored;
  // A directory or fifo is refused here, not read as an empty script or waited on.
  FileHandle in(OpenRegularFile(path != nullptr ? path : "", "rb"));
  if (in == nullptr) {
    message = "cannot read the script file: " + LastErrorText();
    return 0;
  }
  std::string text;
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) text.append(chunk, n);
  // Has to be asked before the reset below gives up the file.
  const bool failed = std::ferror(in.get()) != 0;
  in.reset();
  if (failed) {
    message = "cannot read the script file: " + std::string(std::strerror(EIO));
    return 0;
  }
  std::vector<Step> steps;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    // Accepts files with CR LF line ends; a CR left in place would become part of the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A NUL would cut the line short for whatever reads it as a C string ("key F<NUL>OO").
    if (line.find('\0') != std::string::npos) {
      message = LineError(lineNo, "a NUL byte in the line");
      return 0;
    }
    if (!ParseLine(line, lineNo, &steps, &message)) return 0;
  }
  // Only a whole file is taken: a bad line leaves the script as it was.
  for (auto& step : steps) AddStep(std::move(step));
  return 1;
}

void PostKeyNow(int virtualKey, int modifiers) { PostKeyEvents(virtualKey, modifiers); }

void SetExitOnStuck(bool exitOnStuck) { Headless().exitOnStuck = exitOnStuck; }

bool IsStuck() { return State().stuck; }

bool ScriptStepFailed() { return Headless().stepFailed; }

// _Exit runs no destructors or exit handlers and need not flush the streams, hence the two flushes
// first.
void EndScriptedRun(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

void SetTextOutObserver(TextOutObserver observer) { State().textOutObserver = std::move(observer); }

void SetHeadlessScreenSize(int width, int height) {
  Headless().screenWidth = width;
  Headless().screenHeight = height;
}

}  // namespace plat
