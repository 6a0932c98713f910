// In-memory stand-ins for the files loaders read and writers fill.
#pragma once
#include <cstdio>
#include <string>

#include "framework/file_handle.h"

using FilePtr = FileHandle;

// A stream with the text exactly as given (a CR stays a CR), rewound to its start.
FilePtr RawFile(const std::string& text);
// Everything the stream holds, from its start.
std::string Contents(std::FILE* file);
// What is left from the current position to the end.
std::string RestOfFile(std::FILE* file);
