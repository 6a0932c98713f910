// Backend choice and module state. The engine calls StartBackend once at its entry;
// tests start the headless backend themselves and shut it down between cases.
#pragma once
#include <string>

namespace plat {

enum class BackendKind { kSdl, kHeadless };

// From the environment: KELVO_BACKEND ("sdl", the default, or "headless"); with headless,
// KELVO_SCRIPT names a script file of input steps. Idempotent: 1 when a backend is already
// running. 0 (with a line on standard error) for an unknown backend; a script file that is
// refused ends the process with its error and status kExitScriptFailed.
int StartBackend();
int StartBackend(BackendKind kind);
BackendKind GetBackendKind();
int IsBackendStarted();
// Frees every window, font, timer, queued message and script step; back to the state at load.
void ShutdownBackend();

// Text of every text display, for the headless `dump` step. Registered by the framework,
// which the platform never includes.
using TextDumpProvider = std::string (*)();
void SetTextDumpProvider(TextDumpProvider provider);
std::string DumpTextDisplays();

}  // namespace plat
