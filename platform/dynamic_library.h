// Plug-in libraries: loading one by the name a scenario gives and finding its exports. A
// library, once loaded, stays loaded until the process ends.
#pragma once
#include <string>

namespace plat {

using LibraryHandle = void*;

// The file a library name stands for: "\" as "/", a ".dll" ending (any case) as ".so", and
// each component found case-insensitively as ResolvePath finds it.
std::string LibraryFilePath(const char* name);

// Loads the library of LibraryFilePath(name), every symbol bound now and none made visible to
// other libraries, so one plug-in's helpers never bind to another's. A name without a
// directory is taken in the working directory, never searched for on the system. nullptr on
// failure, with the reason in LastLibraryError.
LibraryHandle LoadLibrary(const char* name);

// The address of an exported symbol; nullptr when the library has none of that name.
void* FindExport(LibraryHandle library, const char* name);

// Why the last LoadLibrary or FindExport failed (empty when it did not).
const std::string& LastLibraryError();

}  // namespace plat
