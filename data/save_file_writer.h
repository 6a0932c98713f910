// Writing a save file so that a failed save never costs the file saved before: everything
// goes to a temporary file beside it, which replaces the old file only once every write and
// the close have succeeded. Every file the game writes into a save goes through one.
#pragma once
#include <cstdio>
#include <string>

#include "framework/file_handle.h"

class CSaveFileWriter {
 public:
  CSaveFileWriter() = default;
  ~CSaveFileWriter();  // a temporary not committed is removed
  CSaveFileWriter(const CSaveFileWriter&) = delete;
  CSaveFileWriter& operator=(const CSaveFileWriter&) = delete;

  // Creates the temporary for path (a game path, "\" or "/") and opens it: a file made anew,
  // never one found there or a link's target. 1/0.
  int Open(const char* path);
  // Creates the temporary for path, empty and closed, for writers that write a file by its
  // path (TemporaryPath). 1/0.
  int Begin(const char* path);
  // The name of the temporary for path: the resolved target's with kTemporarySuffix.
  static constexpr const char* kTemporarySuffix = ".tmp";
  static std::string TemporaryOf(const char* path);
  std::FILE* File() const { return file_.get(); }
  const char* TemporaryPath() const { return temporary_.c_str(); }
  // 1 when no write has failed so far.
  int Good() const;
  // Closes the temporary (when open) and renames it over the file: 1, or 0 (the old file
  // untouched, the temporary removed) when a write, the close or the rename failed.
  int Commit();
  // Commit for a file that must be new: 0 also when a file has come to stand at the target
  // since the caller found none, which stays as it is.
  int CommitNew();
  // Drops the temporary.
  void Discard();

 private:
  // Names the target and the temporary, and clears what stands at the temporary's name.
  void Prepare(const char* path);
  int Finish(bool replace);

  FileHandle file_;
  std::string target_;
  std::string temporary_;
};
