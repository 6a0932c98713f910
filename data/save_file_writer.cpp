// CSaveFileWriter: a temporary beside the target, renamed over it once it is complete.
#include "data/save_file_writer.h"

#include "platform/files.h"
#include "platform/paths.h"

CSaveFileWriter::~CSaveFileWriter() { Discard(); }

int CSaveFileWriter::Begin(const char* path) {
  Discard();
  if (!path || !*path) return 0;
  target_ = plat::ResolvePath(path);
  temporary_ = target_ + ".tmp";
  return 1;
}

// The temporary is the resolved target's name and ours alone: it needs no look-up of its own.
int CSaveFileWriter::Open(const char* path) {
  if (!Begin(path)) return 0;
  file_ = plat::OpenRegularFile(temporary_.c_str(), "wb");
  if (!file_) temporary_.clear();
  return file_ ? 1 : 0;
}

int CSaveFileWriter::Good() const { return file_ && !std::ferror(file_) ? 1 : 0; }

int CSaveFileWriter::Commit() {
  if (temporary_.empty()) return 0;
  bool whole = true;
  // A temporary that Open made is known by its name as given; one a caller wrote through
  // TemporaryPath went through the path routine.
  const bool opened = file_ != nullptr;
  if (file_) {
    whole = std::fflush(file_) == 0 && !std::ferror(file_);
    whole = std::fclose(file_) == 0 && whole;
    file_ = nullptr;
  }
  const auto replace = opened ? plat::ReplaceResolvedFile : plat::ReplaceFile;
  if (!whole || !replace(temporary_.c_str(), target_.c_str())) {
    Discard();
    return 0;
  }
  temporary_.clear();
  return 1;
}

void CSaveFileWriter::Discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) plat::DeleteFile(temporary_.c_str());
  temporary_.clear();
}
