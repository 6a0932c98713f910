// The names a player gives a save: plain names that stay inside "save" and never name one of
// the save code's own directories or files.
#pragma once

inline constexpr int kMaxSaveNameLength = 64;

// nullptr when name is a plain save name: letters, digits, blank, "-", "_" and "."; not "."
// or ".."; at most 64 characters; not (in any case) "Default<n>", "Buffer<n>", "game.dat" or
// a name ending in a suffix of the save code (".tmp", "-new", "-conv", "-old"). Otherwise why
// it is refused, as a short text.
const char* SaveNameRefusal(const char* name);
