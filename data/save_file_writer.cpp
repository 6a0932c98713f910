// CSaveFileWriter: a temporary beside the target, renamed over it once it is complete.
#include "data/save_file_writer.h"

#include "framework/file_utils.h"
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

int CSaveFileWriter::Open(const char* path) {
  if (!Begin(path)) return 0;
  file_.reset(OpenFileChecked(temporary_.c_str(), "wb"));
  if (!file_) temporary_.clear();
  return file_ ? 1 : 0;
}

int CSaveFileWriter::Good() const { return file_ && !std::ferror(file_.get()) ? 1 : 0; }

int CSaveFileWriter::Commit() {
  if (temporary_.empty()) return 0;
  bool whole = true;
  if (file_) whole = std::fflush(file_.get()) == 0 && CloseWrittenFile(file_);
  if (!whole || !plat::ReplaceFile(temporary_.c_str(), target_.c_str())) {
    Discard();
    return 0;
  }
  temporary_.clear();
  return 1;
}

void CSaveFileWriter::Discard() {
  file_.reset();
  if (!temporary_.empty()) plat::DeleteFile(temporary_.c_str());
  temporary_.clear();
}
