#include "framework/combined_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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

int WriteBytes(std::FILE* out, const void* data, std::size_t size) {
  return std::fwrite(data, 1, size, out) == size ? 1 : 0;
}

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
  FileHandle out;
  while (const char* name = scan.NextFile()) {
    if (!scan.IsPlainFile()) continue;
    if (!out) {
      // Made anew, never written through a link or into a file found there.
      const std::string resolved = plat::ResolvePath(cfPath);
      if (plat::GetFileAttributes(resolved.c_str(), nullptr)) plat::DeleteFile(resolved.c_str());
      out.reset(plat::OpenRegularFile(resolved.c_str(), "wbx"));
      if (!out) {
        PrintMessage("ERROR (CFCombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
        return 0;
      }
      if (!WriteBytes(out.get(), kCombinedFileHeader, std::strlen(kCombinedFileHeader) + 1)) {
        PrintMessage("ERROR (CFCombineDirFiles): Failed to write full block (%d read, %d written)",
                     static_cast<int>(std::strlen(kCombinedFileHeader) + 1), 0);
        return 0;
      }
    }
    if (!CombineOneFile(out.get(), srcDir, name)) return 0;
  }
  if (out && !CloseWrittenFile(out)) {
    PrintMessage("ERROR (CFCombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
    return 0;
  }
  return 1;
}

int CFUncombineDirFiles(const char* cfPath, const char* dstDir) {
  FileHandle in((cfPath && dstDir) ? OpenFileChecked(cfPath, "rb") : nullptr);
  if (!in) {
    PrintMessage("ERROR (CFUncombineDirFiles): Could not open file: %s", ShownPath(cfPath).c_str());
    return 0;
  }
  std::string text;
  if (ReadZeroText(in.get(), std::strlen(kCombinedFileHeader), &text) != NameRead::kName ||
      text != kCombinedFileHeader) {
    PrintMessage("ERROR (CFUncombineDirFiles): Missing header in %s", ShownPath(cfPath).c_str());
    return 0;
  }
  bool dirReady = false;
  std::unique_ptr<plat::CDirNames> targets;  // dstDir's names, read once it exists
  for (;;) {
    NameRead read = ReadZeroText(in.get(), kMaxMemberName, &text);
    if (read == NameRead::kEnd) break;
    if (read == NameRead::kBad) {
      PrintMessage("ERROR (CFUncombineDirFiles): Missing internal file name in %s", ShownPath(cfPath).c_str());
      return 0;
    }
    // Only bare names: nothing may land outside dstDir.
    if (!IsCombinedMemberName(text.c_str())) {
      PrintMessage("ERROR (CFUncombineDirFiles): Bad internal file name in %s", ShownPath(cfPath).c_str());
      return 0;
    }
    std::string target = DirFilePath(dstDir, text.c_str());
    std::int32_t size = 0;
    if (!ReadInt32(in.get(), &size)) {
      PrintMessage("ERROR (CFUncombineDirFiles): Could not read size of file: %s (from %s)",
                   ShownPath(target.c_str()).c_str(), ShownPath(cfPath).c_str());
      return 0;
    }
    if (!dirReady) {
      // Looked up once: made under the name found when it is no directory yet.
      const std::string dir = plat::ResolvePath(dstDir);
      std::uint32_t attributes = 0;
      const bool isDirectory =
          plat::GetResolvedFileAttributes(dir.c_str(), &attributes) && (attributes & plat::kFileAttrDirectory);
      if (!isDirectory && !plat::MakeResolvedDirectory(dir.c_str())) {
        PrintMessage("ERROR (CFUncombineDirFiles): Could not create destination directory: %s",
                     ShownPath(dstDir).c_str());
        return 0;
      }
      dirReady = true;
      targets = std::make_unique<plat::CDirNames>(dir, isDirectory);
    }
    bool existed = false;
    target = targets->PathOf(text, &existed);
    // A file of that name is replaced: removed first (a link itself, never its target), so
    // the member is written into a file of its own, never through a link.
    if (existed && !plat::IsDirectory(target.c_str())) plat::DeleteFile(target.c_str());
    FileHandle out(plat::HitFault(plat::FaultSite::kCombinedUnpack) ? nullptr
                                                                     : plat::OpenRegularFile(target.c_str(), "wbx"));
    if (!out) {
      PrintMessage("ERROR (CFUncombineDirFiles): Could not open file: %s", ShownPath(target.c_str()).c_str());
      return 0;
    }
    char* block = GetScratchBuffer();
    std::uint32_t remaining = static_cast<std::uint32_t>(size);
    while (remaining > 0) {
      std::size_t want = remaining < static_cast<std::uint32_t>(kScratchBufferSize) ? remaining : kScratchBufferSize;
      std::size_t got = std::fread(block, 1, want, in.get());
      if (got == 0) break;
      std::size_t written = std::fwrite(block, 1, got, out.get());
      if (written != got) {
        PrintMessage("ERROR (CFUncombineDirFiles): Failed to write full block to %s (%d read, %d written)",
                     ShownPath(target.c_str()).c_str(), static_cast<int>(got), static_cast<int>(written));
        return 0;
      }
      remaining -= static_cast<std::uint32_t>(got);
    }
    const bool closed = CloseWrittenFile(out);
    if (remaining > 0) {
      // Cut short: a partial file would pass for a whole one later.
      ARemoveFile(target.c_str());
      PrintMessage("ERROR (CFUncombineDirFiles): Unexpected end of %s in %s", ShownPath(target.c_str()).c_str(),
                   ShownPath(cfPath).c_str());
      return 0;
    }
    if (!closed) {
      PrintMessage("ERROR (CFUncombineDirFiles): Failed to write full block to %s (%d read, %d written)",
                   ShownPath(target.c_str()).c_str(), 0, 0);
      return 0;
    }
  }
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
