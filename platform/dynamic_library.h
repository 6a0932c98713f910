// Plug-in libraries: opening one by the name a scenario gives, loading it and finding its
// exports. A library, once loaded, stays loaded until the process ends.
#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

using LibraryHandle = void*;

// The file a library name stands for: "\" as "/", a ".dll" ending (any case) as ".so", and
// each component found case-insensitively as ResolvePath finds it.
std::string LibraryFilePath(const char* name);

// What tells one file from another: its device and inode, and when the inode last changed, so
// that a file made later under a freed inode number is another one.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t changed = 0;  // nanoseconds since the epoch
  auto operator<=>(const FileIdentity&) const = default;
};

// A library file held by its descriptor from its check to its load: what was checked is what
// runs, however its name or directories are renamed meanwhile.
class CLibraryFile {
 public:
  CLibraryFile() = default;
  ~CLibraryFile();
  CLibraryFile(const CLibraryFile&) = delete;
  CLibraryFile& operator=(const CLibraryFile&) = delete;

  // Takes LibraryFilePath(name) when, with every link followed, it lies inside dir, and opens
  // it along that real path, where no component may be a link; the directory reached stays
  // open for the libraries beside it. Only looked at, never opened for reading: a fifo,
  // socket, device or directory there does nothing (IsRegular false). 1 when something is
  // there, 0 when nothing is, or when it lies outside dir.
  int Open(const char* dir, const char* name);
  bool IsOpen() const { return fd_ >= 0; }
  bool IsRegular() const { return regular_; }
  const FileIdentity& Identity() const { return identity_; }
  // The real path once open; else the name's file path.
  const std::string& Path() const { return path_; }

 private:
  friend LibraryHandle LoadLibrary(CLibraryFile& file);
  void Close();
  // Opens the entry of that plain name in plugIn's directory, no link followed. 1 when
  // something is there, 0 when nothing is.
  int OpenBeside(const CLibraryFile& plugIn, const std::string& name);
  // Loads file, this plug-in or a library beside it that is needed as neededAs, once the
  // libraries beside it that it needs are loaded. taken: the names already seen in this load.
  LibraryHandle LoadBeside(CLibraryFile& file, const std::string& neededAs, int depth,
                           std::vector<std::string>* taken) const;

  int fd_ = -1;
  int dir_ = -1;  // the directory reached, where the libraries it needs beside it are opened
  bool regular_ = false;
  FileIdentity identity_;
  std::string path_;
};

// Loads an open regular library file through its descriptor, every symbol bound now and none
// made visible to other libraries, so one plug-in's functions never bind to another's. The
// loader knows it by its descriptor only, so it cannot search the file's directory: each
// library it needs (recursively) that lies beside it, a regular file under the plain name it
// is needed by, is loaded first the same way and then found by that name, its soname. A
// needed name already loaded, or with nothing beside it, is left to the loader. Each library
// keeps its descriptor for the process's life. nullptr on failure, with the reason in
// LastLibraryError: a file that is no sound shared object, something beside it under a
// needed name that is no regular file or has another soname, or a library that fails.
LibraryHandle LoadLibrary(CLibraryFile& file);

// The address of an exported symbol; nullptr when the library has none of that name.
void* FindExport(LibraryHandle library, const char* name);

// Why the last LoadLibrary or FindExport failed (empty when it did not).
const std::string& LastLibraryError();

}  // namespace plat
