#include "framework/combined_file.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "framework/checksum.h"
#include "framework/console.h"
#include "framework/dir_scan.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "framework/shared_buffers.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_stream.h"

namespace {

constexpr std::size_t kMaxMemberName = 255;
// Beside a combined file, the temporary it is written under. Beside a save, "-new" is what the
// save recovery takes for a leftover and removes, where ".tmp" would be put back as a save.
constexpr const char* kTemporarySuffix = "-new";
// In a directory unpacked into, the temporary each member is written under in turn.
constexpr const char* kUnpackTemporary = ".unpack-new";

enum class NameRead { kEnd, kName, kBad };

// Bytes up to a zero byte. kEnd only when the file ends before the first byte; an empty
// name, a name cut by the end of the file or a name longer than maxLength is kBad.
NameRead ReadZeroText(std::FILE* in, std::size_t maxLength, std::string* out) {
  out->clear();
  int c = plat::ReadChar(in);
  if (c == EOF) return NameRead::kEnd;
  while (c != 0) {
    if (c == EOF || out->size() >= maxLength) return NameRead::kBad;
    out->push_back(static_cast<char>(c));
    c = plat::ReadChar(in);
  }
  return out->empty() ? NameRead::kBad : NameRead::kName;
}

// Names as the path routine matches them when it finds a name in another case.
std::string Folded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

int WriteBytes(std::FILE* out, const void* data, std::size_t size) {
  return std::fwrite(data, 1, size, out) == size ? 1 : 0;
}

// A file written under a temporary name and renamed over its target once whole, so that a kill
// leaves the target as it was or whole. What stands at the temporary name is a leftover of a
// run cut short, or a link planted there: removed (a link itself), the file made anew. Both
// names are resolved; a temporary that is the target's own name is written in place.
class CWholeFile {
 public:
  CWholeFile() = default;
  ~CWholeFile() { Discard(); }
  CWholeFile(const CWholeFile&) = delete;
  CWholeFile& operator=(const CWholeFile&) = delete;

  std::FILE* Open(const std::string& target, const std::string& temporary, bool clear = true) {
    Discard();
    if (clear && plat::GetResolvedFileAttributes(temporary.c_str(), nullptr))
      plat::DeleteResolvedFile(temporary.c_str());
    file_.reset(plat::OpenRegularFile(temporary.c_str(), "wbx"));
    if (file_) {
      target_ = target;
      temporary_ = temporary;
    }
    return file_.get();
  }
  std::FILE* File() const { return file_.get(); }
  // 1 once the whole file is the target; 0 (the target untouched, the temporary gone) when a
  // write, the close or the rename failed.
  int Commit() {
    const bool whole = CloseWrittenFile(file_);
    if (!whole || (temporary_ != target_ && !plat::ReplaceResolvedFile(temporary_.c_str(), target_.c_str()))) {
      Discard();
      return 0;
    }
    temporary_.clear();
    return 1;
  }
  void Discard() {
    file_.reset();
    if (!temporary_.empty()) plat::DeleteResolvedFile(temporary_.c_str());
    temporary_.clear();
  }

 private:
  FileHandle file_;
  std::string target_;
  std::string temporary_;
};

// The header and one member; 0 after printing the error.
int CombineOneFile(std::FILE* out, const char* dir, const char* name) {
  std::string path = DirFilePath(dir, name);
  long size = 0;
  if (!GetFileSize(&size, path.c_str()) || size < 0 || size > INT32_MAX) {
    PrintMessage("ERROR (CFCombineDirFiles): Could not get size of file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  FileHandle in(OpenFileChecked(path.c_str(), "rb"));
  if (!in) {
    PrintMessage("ERROR (CFCombineDirFiles): Could not open file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  std::size_t nameSize = std::strlen(name) + 1;
  if (!WriteBytes(out, name, nameSize) || !WriteInt32(out, static_cast<std::int32_t>(size))) {
    PrintMessage("ERROR (CFCombineDirFiles): Failed to write full block (%d read, %d written)",
                 static_cast<int>(nameSize + 4), 0);
    return 0;
  }
  // Exactly the size written above, so the next member starts where a reader expects it.
  char* block = GetScratchBuffer();
  long remaining = size;
  while (remaining > 0) {
    std::size_t want = remaining < kScratchBufferSize ? static_cast<std::size_t>(remaining) : kScratchBufferSize;
    std::size_t got = std::fread(block, 1, want, in.get());
    std::size_t written = std::fwrite(block, 1, got, out);
    if (written != got) {
      PrintMessage("ERROR (CFCombineDirFiles): Failed to write full block (%d read, %d written)",
                   static_cast<int>(got), static_cast<int>(written));
      return 0;
    }
    if (got < want) {
      PrintMessage("ERROR (CFCombineDirFiles): File changed while combining: %s", ShownPath(path.c_str()).c_str());
      return 0;
    }
    remaining -= static_cast<long>(got);
  }
  return 1;
}

// Every member's name, size and place, the header checked first; 0 after printing why the
// archive is refused.
int ReadMembers(std::FILE* in, const char* cfPath, const char* dstDir, std::vector<CCombinedMember>* members) {
  members->clear();
  long length = 0;
  if (std::fseek(in, 0, SEEK_END) != 0 || (length = std::ftell(in)) < 0 || std::fseek(in, 0, SEEK_SET) != 0) {
    PrintMessage("ERROR (CFUncombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
    return 0;
  }
  std::string text;
  if (ReadZeroText(in, std::strlen(kCombinedFileHeader), &text) != NameRead::kName || text != kCombinedFileHeader) {
    PrintMessage("ERROR (CFUncombineDirFiles): Missing header in %s", ShownPath(cfPath).c_str());
    return 0;
  }
  std::set<std::string> seen;
  std::int64_t at = static_cast<std::int64_t>(text.size()) + 1;
  for (;;) {
    const NameRead read = ReadZeroText(in, kMaxMemberName, &text);
    if (read == NameRead::kEnd) return 1;
    if (read == NameRead::kBad) {
      PrintMessage("ERROR (CFUncombineDirFiles): Missing internal file name in %s", ShownPath(cfPath).c_str());
      return 0;
    }
    // Only bare names: nothing may land outside dstDir.
    if (!IsCombinedMemberName(text.c_str())) {
      PrintMessage("ERROR (CFUncombineDirFiles): Bad internal file name in %s", ShownPath(cfPath).c_str());
      return 0;
    }
    const std::string target = DirFilePath(dstDir, text.c_str());
    // Two members for one file: the second would replace the first unseen.
    if (!seen.insert(Folded(text)).second) {
      PrintMessage("ERROR (CFUncombineDirFiles): Internal file name repeated: %s in %s",
                   ShownPath(target.c_str()).c_str(), ShownPath(cfPath).c_str());
      return 0;
    }
    std::int32_t size = 0;
    if (!ReadInt32(in, &size)) {
      PrintMessage("ERROR (CFUncombineDirFiles): Could not read size of file: %s (from %s)",
                   ShownPath(target.c_str()).c_str(), ShownPath(cfPath).c_str());
      return 0;
    }
    CCombinedMember member;
    member.name = text;
    member.size = static_cast<std::uint32_t>(size);
    member.offset = at + static_cast<std::int64_t>(text.size()) + 1 + 4;
    at = member.offset + member.size;
    // Cut short: a partial file would pass for a whole one later.
    if (at > length || std::fseek(in, static_cast<long>(at), SEEK_SET) != 0) {
      PrintMessage("ERROR (CFUncombineDirFiles): Unexpected end of %s in %s", ShownPath(target.c_str()).c_str(),
                   ShownPath(cfPath).c_str());
      return 0;
    }
    members->push_back(std::move(member));
  }
}

// The member's bytes from in to target through file; its checksum into member. 0 after
// printing the error.
int UnpackMember(std::FILE* in, const char* cfPath, const std::string& target, CWholeFile* file,
                 CCombinedMember* member) {
  std::FILE* out = file->File();
  char* block = GetScratchBuffer();
  std::uint32_t crc = 0;
  std::uint32_t remaining = member->size;
  const bool placed = std::fseek(in, static_cast<long>(member->offset), SEEK_SET) == 0;
  while (placed && remaining > 0) {
    const std::size_t want = remaining < kScratchBufferSize ? remaining : kScratchBufferSize;
    const std::size_t got = std::fread(block, 1, want, in);
    if (got == 0) break;
    const std::size_t written = std::fwrite(block, 1, got, out);
    if (written != got) {
      PrintMessage("ERROR (CFUncombineDirFiles): Failed to write full block to %s (%d read, %d written)",
                   ShownPath(target.c_str()).c_str(), static_cast<int>(got), static_cast<int>(written));
      return 0;
    }
    crc = Crc32(block, got, crc);
    remaining -= static_cast<std::uint32_t>(got);
  }
  if (!placed || remaining > 0) {
    // The archive changed since its members were read.
    PrintMessage("ERROR (CFUncombineDirFiles): Unexpected end of %s in %s", ShownPath(target.c_str()).c_str(),
                 ShownPath(cfPath).c_str());
    return 0;
  }
  if (!file->Commit()) {
    PrintMessage("ERROR (CFUncombineDirFiles): Failed to write full block to %s (%d read, %d written)",
                 ShownPath(target.c_str()).c_str(), 0, 0);
    return 0;
  }
  member->crc = crc;
  return 1;
}

// The name each member is written under before it takes its own: none of theirs.
std::string UnpackTemporaryName(const std::vector<CCombinedMember>& members) {
  std::set<std::string> names;
  for (const CCombinedMember& member : members) names.insert(Folded(member.name));
  std::string name = kUnpackTemporary;
  while (names.count(Folded(name))) name += kTemporarySuffix;
  return name;
}

}  // namespace

int IsCombinedMemberName(const char* name) {
  if (!name || !*name) return 0;
  std::size_t length = std::strlen(name);
  if (length > kMaxMemberName) return 0;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return 0;
  if (std::strpbrk(name, "/\\")) return 0;
  return plat::IsContainedName(name);
}

int CFCombineDirFiles(const char* srcDir, const char* cfPath) {
  CDirScan scan;
  if (!srcDir || !cfPath || !scan.Open(srcDir)) {
    PrintMessage("ERROR (CFCombineDirFiles): Directory does not exist: %s", ShownPath(srcDir).c_str());
    return 0;
  }
  CWholeFile out;
  while (const char* name = scan.NextFile()) {
    if (!scan.IsPlainFile()) continue;
    if (!out.File()) {
      const std::string target = plat::ResolvePath(cfPath);
      if (!out.Open(target, target + kTemporarySuffix)) {
        PrintMessage("ERROR (CFCombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
        return 0;
      }
      if (!WriteBytes(out.File(), kCombinedFileHeader, std::strlen(kCombinedFileHeader) + 1)) {
        PrintMessage("ERROR (CFCombineDirFiles): Failed to write full block (%d read, %d written)",
                     static_cast<int>(std::strlen(kCombinedFileHeader) + 1), 0);
        return 0;
      }
    }
    if (!CombineOneFile(out.File(), srcDir, name)) return 0;
  }
  if (out.File() && !out.Commit()) {
    PrintMessage("ERROR (CFCombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
    return 0;
  }
  return 1;
}

int CFReadMembers(const char* cfPath, const char* dstDir, std::vector<CCombinedMember>* members) {
  FileHandle in((cfPath && dstDir && members) ? OpenFileChecked(cfPath, "rb") : nullptr);
  if (!in) {
    PrintMessage("ERROR (CFUncombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
    return 0;
  }
  return ReadMembers(in.get(), cfPath, dstDir, members);
}

int CFUncombineDirFiles(const char* cfPath, const char* dstDir, std::vector<CCombinedMember>* unpacked,
                        int staging) {
  FileHandle in((cfPath && dstDir) ? OpenFileChecked(cfPath, "rb") : nullptr);
  if (!in) {
    PrintMessage("ERROR (CFUncombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
    return 0;
  }
  std::vector<CCombinedMember> members;
  if (!ReadMembers(in.get(), cfPath, dstDir, &members)) return 0;
  if (unpacked) unpacked->clear();
  if (members.empty()) return 1;  // the header alone makes no directory
  // Looked up once: made under the name found when it is no directory yet.
  const std::string dir = plat::ResolvePath(dstDir);
  std::uint32_t attributes = 0;
  const bool isDirectory =
      plat::GetResolvedFileAttributes(dir.c_str(), &attributes) && (attributes & plat::kFileAttrDirectory);
  if (!isDirectory && !plat::MakeResolvedDirectory(dir.c_str())) {
    PrintMessage("ERROR (CFUncombineDirFiles): Could not create destination directory: %s", ShownPath(dstDir).c_str());
    return 0;
  }
  plat::CDirNames targets(dir, isDirectory);
  const std::string temporary = DirFilePath(dir.c_str(), UnpackTemporaryName(members).c_str());
  CWholeFile file;
  bool leftover = isDirectory;  // a temporary left by a run cut short, only where one ran
  for (CCombinedMember& member : members) {
    bool existed = false;
    const std::string target = targets.PathOf(member.name, &existed);
    // A file of that name is replaced by the rename, a link itself and never its target; a
    // directory cannot be.
    const bool isDir = existed && plat::GetResolvedFileAttributes(target.c_str(), &attributes) &&
                       (attributes & plat::kFileAttrDirectory);
    const bool opened = !isDir && !plat::HitFault(plat::FaultSite::kCombinedUnpack) &&
                        file.Open(target, staging ? target : temporary, leftover && !staging);
    leftover = false;
    if (!opened) {
      PrintMessage("ERROR (CFUncombineDirFiles): Could not open file: %s", ShownPath(target.c_str()).c_str());
      return 0;
    }
    if (!UnpackMember(in.get(), cfPath, target, &file, &member)) return 0;
    member.name = target.substr(target.find_last_of('/') + 1);
  }
  if (unpacked) *unpacked = std::move(members);
  return 1;
}

int CFCombineAllSubDirs(const char* srcRoot, const char* cfDir) {
  CDirScan scan;
  if (!srcRoot || !cfDir || !scan.Open(srcRoot)) {
    PrintMessage("ERROR (CFCombineAllSubDirs): Directory does not exist: %s", ShownPath(srcRoot).c_str());
    return 0;
  }
  while (const char* name = scan.NextDir()) {
    std::string src = DirFilePath(srcRoot, name);
    std::string cf = DirFilePath(cfDir, (std::string(name) + ".cf").c_str());
    // A "\" in a directory's name is a separator to the path routine: it could lead out of cfDir.
    if (!IsCombinedMemberName(name) || !CFCombineDirFiles(src.c_str(), cf.c_str())) {
      PrintMessage("ERROR (CFCombineAllSubDirs): Failed to combine %s to %s", ShownPath(src.c_str()).c_str(),
                   ShownPath(cf.c_str()).c_str());
      return 0;
    }
  }
  return 1;
}

int CFVerifyAllSubDirs(const char* srcRoot, const char* cfDir) {
  CDirScan scan;
  if (!srcRoot || !cfDir || !scan.Open(srcRoot)) {
    PrintMessage("ERROR (CFVerifyAllSubDirs): Directory does not exist: %s", ShownPath(srcRoot).c_str());
    return 0;
  }
  while (const char* name = scan.NextDir()) {
    std::string cf = DirFilePath(cfDir, (std::string(name) + ".cf").c_str());
    std::string tmp = DirFilePath(cfDir, (std::string("_TMP_") + name).c_str());
    std::string src = DirFilePath(srcRoot, name);
    if (!IsCombinedMemberName(name) || !CFUncombineDirFiles(cf.c_str(), tmp.c_str())) {
      PrintMessage("ERROR (CFVerifyAllSubDirs): Failed to uncombine %s to %s", ShownPath(cf.c_str()).c_str(),
                   ShownPath(tmp.c_str()).c_str());
      return 0;
    }
    int same = CompareDirs(src.c_str(), tmp.c_str());
    if (same != 1) return same;  // 2 leaves the temporary directory for inspection
    if (!ADeleteDir(tmp.c_str())) {
      PrintMessage("ERROR (CFVerifyAllSubDirs): Failed to delete %s", ShownPath(tmp.c_str()).c_str());
      return 0;
    }
  }
  return 1;
}

int CFUncombineAllSubDirs(const char* cfDir, const char* dstRoot) {
  CDirScan scan;
  if (!cfDir || !dstRoot || !scan.Open(cfDir)) {
    PrintMessage("ERROR (CFUncombineAllSubDirs): Directory does not exist: %s", ShownPath(cfDir).c_str());
    return 0;
  }
  while (const char* name = scan.NextFile()) {
    if (!scan.IsPlainFile()) continue;
    std::string file = name;
    std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || file.compare(dot + 1, std::string::npos, "cf") != 0) continue;
    std::string cf = DirFilePath(cfDir, name);
    // The directory's name follows the member-name rule: "...cf" would name "..".
    const std::string base = file.substr(0, dot);
    if (!IsCombinedMemberName(base.c_str())) {
      // The name as it stands on disk: its "\" is no separator here.
      PrintMessage("ERROR (CFUncombineAllSubDirs): Failed to get uncombine dir name from %s/%s",
                   ShownPath(cfDir).c_str(), name);
      return 0;
    }
    std::string dst = DirFilePath(dstRoot, base.c_str());
    if (!CFUncombineDirFiles(cf.c_str(), dst.c_str())) {
      PrintMessage("ERROR (CFUncombineAllSubDirs): Failed to uncombine %s to %s", ShownPath(cf.c_str()).c_str(),
                   ShownPath(dst.c_str()).c_str());
      return 0;
    }
  }
  return 1;
}
