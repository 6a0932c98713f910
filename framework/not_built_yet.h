// The one marker behind every call into a module this build does not have yet. Each such
// routine keeps its real name and returns what the marker gives.
#pragma once

// 0 (failure). Only while debug messages are on it prints "ERROR (routine): Not available in
// this build": the player's display stays clear of it.
int NotBuiltYet(const char* routine);
// For a step the caller needs to go on: says so only while debug messages are on; 1. The
// caller then gives its own "nothing there" answer (no table, an empty list).
int NothingThereYet(const char* routine);
