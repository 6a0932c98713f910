// The names in a shared library's dynamic section: the libraries it needs and its own, read
// from the file before anything of it is loaded.
#pragma once
#include <string>
#include <vector>

namespace plat {

struct DynamicNames {
  std::string soname;                // empty when the library has none
  std::vector<std::string> needed;  // in the order the loader takes them
};

// Reads the names from the 64-bit little-endian ELF shared object open for reading on fd, as
// the loader finds them: through the program headers, the string table mapped by a loaded
// segment. 1, or 0 for a file that is no such object or is malformed: cut short, a table or
// a segment lying past its end, a name outside the string table. A library without a dynamic
// section gives no names.
int ReadDynamicNames(int fd, DynamicNames* names);

}  // namespace plat
