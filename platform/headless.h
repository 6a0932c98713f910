// Scripted input of the headless backend, for tests and for scripted sessions from the shell.
//
// Each step is an input event or a check. The next step is taken only when the engine
// waits for a message with nothing queued, no timer due and no timed pause running; while
// a timed pause runs, the virtual clock jumps to the next timer instead (unless a key poll
// waits for its key, as the flight loop's does between its pauses). When the script
// runs out a close is posted; if the engine still waits after that, the run is stuck: a
// message goes to standard error and the process exits with status 3. A shot or dump that
// cannot be written ends the run the same way with its own message and status 2. (With
// SetExitOnStuck(false) every later wait gets the quit message instead and IsStuck() says so.)
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/messages.h"

namespace plat {

enum KeyModifier : int { kModNone = 0, kModShift = 1, kModCtrl = 2 };

// Exit statuses of a scripted run that cannot go on.
constexpr int kExitScriptFailed = 2;  // the script file is refused, or a step could not be done
constexpr int kExitStuck = 3;         // the script ran out and the program still waits

// Key down and key up (the character comes from TranslateMessage), with Shift and/or Ctrl
// pressed before and released after when asked.
void ScriptKey(int virtualKey, int modifiers = kModNone);
void ScriptText(std::string_view text);  // each character typed as its keys
void ScriptAdvance(unsigned ms);          // let the virtual clock run for ms
void ScriptClose();                       // a close request for the input window
void ScriptCheck(std::function<void()> check);
void ScriptShot(const std::string& pngPath);
void ScriptDump(const std::string& txtPath);
std::size_t ScriptStepsLeft();

// Script file: one step per line: key NAME [shift] [ctrl], text WORDS, wait MS, close,
// shot FILE.png, dump FILE.txt; blank lines and lines starting with # are skipped.
// 0 with *error = "LINE N: ..." for an unknown line, or the reason for a file that is not a
// readable regular file; nothing is added then.
int LoadScriptFile(const char* path, std::string* error);

// Called as the engine starts to wait on the clock, with the surface as it then shows: at each
// timed pause (its length) and at each blocking sleep (the steps of a sound wait). A test reads
// there what an effect draws while it lasts. The hook is not called again while it runs;
// nullptr removes it (the backend's shutdown too).
enum class PauseKind { kTimedPause, kBlockingSleep };
void SetPauseHook(std::function<void(PauseKind kind, unsigned ms)> hook);

// Posts at once (not as a script step): to show that keys typed during a pause are dropped.
void PostKeyNow(int virtualKey, int modifiers = kModNone);

void SetExitOnStuck(bool exitOnStuck);
bool IsStuck();
bool ScriptStepFailed();  // a shot or dump could not be written (SetExitOnStuck(false) runs)
// Ends the process with status at once, standard output and error flushed.
[[noreturn]] void EndScriptedRun(int status);

// The local time starts at a fixed moment, 2000-01-01 12:34:56.789 UTC, or at the one the
// environment variable KELVO_LOCAL_TIME gives when the backend starts (seconds since the
// epoch, with up to three decimals: "1700000000.250"), and moves with the virtual clock. It is
// shown in UTC, whatever the machine's time zone. A value that is no such number stops the
// start with a line on standard error.
constexpr long long kHeadlessStartTimeMs = 946730096789LL;

// Screen size reported by the headless backend (default 1280 x 1024).
void SetHeadlessScreenSize(int width, int height);

// Test access: called after each TextOut that drew into a window, with where the text's top
// left went and how many characters it had; an empty function stops it.
using TextOutObserver = std::function<void(WindowHandle window, int x, int y, int n)>;
void SetTextOutObserver(TextOutObserver observer);

}  // namespace plat
