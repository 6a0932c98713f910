// CSaveFileWriter: a temporary beside the target, renamed over it once it is complete.
#include "data/save_file_writer.h"

#include "platform/files.h"
#include "platform/paths.h"

CSaveFileWriter::~CSaveFileWriter() { Discard(); }

namespace {

// What is found under the temporary name is a leftover, or a link planted there: removed (a
// link itself, never its target), so that the file is made anew. The name is the resolved
// target's with ".tmp", made by its exact name: another case of it is in no one's way.
void ClearTemporary(const std::string& temporary) {
  if (plat::GetResolvedFileAttributes(temporary.c_str(), nullptr)) plat::DeleteResolvedFile(temporary.c_str());
}

}  // namespace

std::string CSaveFileWriter::TemporaryOf(const char* path) { return plat::ResolvePath(path) + kTemporarySuffix; }

void CSaveFileWriter::Prepare(const char* path) {
  target_ = plat::ResolvePath(path);
  temporary_ = target_ + kTemporarySuffix;
  ClearTemporary(temporary_);
}

int CSaveFileWriter::Begin(const char* path) {
  Discard();
  if (!path || !*path) return 0;
  Prepare(path);
  // A regular file of our own, never a link: the writer that opens it by its path writes there.
  if (!plat::CreateNewFile(temporary_.c_str())) temporary_.clear();
  return temporary_.empty() ? 0 : 1;
}

// The temporary is the resolved target's name and ours alone: it needs no look-up of its own.
int CSaveFileWriter::Open(const char* path) {
  Discard();
  if (!path || !*path) return 0;
  Prepare(path);
  file_.reset(plat::OpenRegularFile(temporary_.c_str(), "wbx"));
  if (!file_) temporary_.clear();
  return file_ ? 1 : 0;
}

int CSaveFileWriter::Good() const { return file_ && !std::ferror(file_.get()) ? 1 : 0; }

int CSaveFileWriter::Commit() { return Finish(true); }

int CSaveFileWriter::CommitNew() { return Finish(false); }

int CSaveFileWriter::Finish(bool replace) {
  if (temporary_.empty()) return 0;
  bool whole = true;
  // A temporary that Open made is known by its name as given; one a caller wrote through
  // TemporaryPath went through the path routine.
  const bool opened = file_ != nullptr;
  if (file_) whole = std::fflush(file_.get()) == 0 && CloseWrittenFile(file_);
  const auto rename = !replace ? plat::RenameNoReplace : opened ? plat::ReplaceResolvedFile : plat::ReplaceFile;
  if (!whole || !rename(temporary_.c_str(), target_.c_str())) {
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
