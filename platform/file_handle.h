// The owner of an open FILE: closed when the handle goes, unless the writer closed it first
// to learn whether everything it wrote reached the file.
#pragma once
#include <cstdio>
#include <memory>

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Closes a file that was written: true when no write failed and the close succeeded.
inline bool CloseWrittenFile(FileHandle& file) {
  if (!file) return false;
  const bool clean = !std::ferror(file.get());
  return std::fclose(file.release()) == 0 && clean;
}
