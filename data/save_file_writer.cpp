// CSaveFileWriter: a temporary beside the target, renamed over it once it is complete.
#include "data/save_file_writer.h"

#include "framework/file_utils.h"
#include "platform/paths.h"

CSaveFileWriter::~CSaveFileWriter() { Discard(); }

int CSaveFileWriter::Open(const char* path) {
  Discard();
  if (!path || !*path) return 0;
  target_ = plat::ResolvePath(path);
  temporary_ = target_ + ".tmp";
  file_ = OpenFileChecked(temporary_.c_str(), "wb");
  return file_ ? 1 : 0;
}

int CSaveFileWriter::Good() const { return file_ && !std::ferror(file_) ? 1 : 0; }

int CSaveFileWriter::Commit() {
  if (!file_) return 0;
  const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    std::remove(temporary_.c_str());
    temporary_.clear();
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
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
}
