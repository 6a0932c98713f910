/*
 * Copies, deletes and compares files and directory trees on top of the platform's file calls. The
 * tree copy and the tree delete read a directory to its end, close the scan and only then recurse,
 * so a deep tree holds one scan open at a time; both carry on after a failed entry and remember it
 * in the result. The compares read both files through the shared scratch buffer, so whatever a
 * caller keeps there does not survive them.
 */
#include "framework/file_ops.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/console.h"
#include "framework/dir_scan.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/shared_buffers.h"
#include "framework/shell.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// Each of the two files gets one half of the scratch buffer, so the blocks of a compare never
// overlap.
constexpr int kCompareBlock = kScratchBufferSize / 2;
}  // namespace

std::string DirFilePath(const char* dir, const char* name) {
  std::string path = dir ? dir : "";
  // A backslash counts as a separator too: "DATA1\" and "a.txt" join without a slash, while
  // "DATA1" gives "DATA1/a.txt". An empty dir gets no slash, as that would turn a relative name
  // into one at the root.
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  path += name ? name : "";
  return path;
}

int ACopyFile(const char* src, const char* dst) { return plat::CopyFile(src, dst); }

int ARemoveFile(const char* path) { return plat::DeleteFile(path); }

int ARenameFile(const char* oldPath, const char* newPath) { return plat::RenameNoReplace(oldPath, newPath); }

int AMakeDir(const char* path) { return plat::MakeDirectory(path); }

int ACopyDir(const char* src, const char* dst) {
  if (!src || !dst) return 0;
  AMakeDir(dst);  // it may exist already
  const int scan = plat::OpenDirScan(src);
  if (scan < 0) {
    SetLastErrorText("ERROR (ACopyDir): Directory does not exist: %s", ShownPath(src).c_str());
    return 0;
  }
  // One read of each directory: the files are copied as they come, the subdirectories after,
  // and each name of the copy is matched against what dst holds from one read of it.
  const std::string source = plat::ResolvePath(src);
  plat::CDirNames targets(plat::ResolvePath(dst));
  std::vector<std::string> subdirectories;
  int result = 1;
  plat::FindData entry;
  while (plat::NextDirEntry(scan, &entry)) {
    if (entry.attributes & plat::kFileAttrDirectory) {
      subdirectories.push_back(entry.name);
      continue;
    }
    if (!(entry.attributes & plat::kFileAttrNormal)) continue;  // links and devices are not copied
    const std::string from = DirFilePath(source.c_str(), entry.name.c_str());
    const std::string to = targets.PathOf(entry.name, nullptr);
    if (!plat::CopyResolvedFile(from.c_str(), to.c_str())) {
      char text[256];
      AFormatLastError(text, sizeof text);
      SetLastErrorText("ERROR (ACopyDir): CopyFile system function failed: %s (%s)", text,
                       ShownPath(from.c_str()).c_str());
      // The loop goes on after a failed file, so a result of 0 can still leave most of the tree
      // copied.
      result = 0;
    }
  }
  plat::CloseDirScan(scan);
  for (const std::string& name : subdirectories) {
    // Built from src and dst as they were passed, not from the resolved source, because each
    // nested call resolves its own pair.
    const std::string from = DirFilePath(src, name.c_str());
    const std::string to = DirFilePath(dst, name.c_str());
    if (!ACopyDir(from.c_str(), to.c_str())) result = 0;
  }
  return result;
}

int ADeleteDir(const char* dir) {
  if (!dir) return 0;
  int result = 1;
  // A link to a directory is not entered: only its own removal is tried (and fails).
  const int scan = plat::IsSymlink(dir) ? -1 : plat::OpenDirScan(dir);
  if (scan >= 0) {
    std::vector<std::string> subdirectories;
    plat::FindData entry;
    while (plat::NextDirEntry(scan, &entry)) {
      const std::string path = DirFilePath(dir, entry.name.c_str());
      if (entry.attributes & plat::kFileAttrDirectory) {
        // Unlike ACopyDir this keeps whole paths, which the loop after the scan hands on
        // unchanged.
        subdirectories.push_back(path);
      } else if (!ARemoveFile(path.c_str())) {
        SetLastErrorText("ERROR (ADeleteDir): \"remove\" system function failed");
        result = 0;
      }
    }
    plat::CloseDirScan(scan);
    for (const std::string& path : subdirectories)
      if (!ADeleteDir(path.c_str())) result = 0;
  }
  // A directory goes only once it is empty, so this comes after its files and subdirectories. An
  // entry that could not be removed below makes this step fail as well, and its text then replaces
  // the earlier one.
  if (!plat::RemoveDirectory(dir)) {
    SetLastErrorText("ERROR (ADeleteDir): _rmdir system function failed");
    return 0;
  }
  return result;
}

// dstDir must exist already, as it is not made here. The first failed copy ends the run with 0,
// and the files copied before it stay.
int CopyMissingFiles(const char* srcDir, const char* dstDir) {
  if (!srcDir || !dstDir || !plat::IsDirectory(dstDir)) return 0;
  CDirScan scan;
  if (!scan.Open(srcDir)) return 0;
  while (const char* name = scan.NextFile()) {
    if (!scan.IsPlainFile()) continue;
    std::string to = DirFilePath(dstDir, name);
    std::uint32_t attributes = 0;
    // Whatever already has this name, a directory included, counts as present and is left alone.
    if (plat::GetFileAttributes(to.c_str(), &attributes)) continue;
    std::string from = DirFilePath(srcDir, name);
    if (!ACopyFile(from.c_str(), to.c_str())) return 0;
  }
  return 1;
}

int WriteInt32(std::FILE* file, std::int32_t value) {
  if (!file) return 0;
  std::uint32_t v = static_cast<std::uint32_t>(value);
  // Shifting fixes the byte order whatever the machine uses: 258 is written as 02 01 00 00.
  unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  return std::fwrite(bytes, 1, 4, file) == 4 ? 1 : 0;
}

int ReadInt32(std::FILE* file, std::int32_t* value) {
  if (!file || !value) return 0;
  unsigned char bytes[4];
  // A short read leaves *value as it was, though the bytes it got are consumed from the file.
  if (std::fread(bytes, 1, 4, file) != 4) return 0;
  // The top byte is made unsigned before its shift, since 0x80 << 24 does not fit a signed int. FF
  // FF FF FF comes back as -1.
  std::uint32_t v = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
  *value = static_cast<std::int32_t>(v);
  return 1;
}

int CcmpareFiles(const char* a, const char* b) {
  long sizeA = 0, sizeB = 0;
  if (!GetFileSize(&sizeA, a)) {
    PrintMessage("ERROR (CcmpareFiles): Could not get size of file: %s", ShownPath(a).c_str());
    return 0;
  }
  if (!GetFileSize(&sizeB, b)) {
    PrintMessage("ERROR (CcmpareFiles): Could not get size of file: %s", ShownPath(b).c_str());
    return 0;
  }
  // Unequal sizes settle the answer before any contents are read.
  if (sizeA != sizeB) return 2;
  FileHandle fa(OpenFileChecked(a, "rb"));
  if (!fa) {
    PrintMessage("ERROR (CcmpareFiles): Could not open file: %s", ShownPath(a).c_str());
    return 0;
  }
  FileHandle fb(OpenFileChecked(b, "rb"));
  if (!fb) {
    PrintMessage("ERROR (CcmpareFiles): Could not open file: %s", ShownPath(b).c_str());
    return 0;
  }
  char* blockA = GetScratchBuffer();
  char* blockB = blockA + kCompareBlock;
  int result = 1;
  for (;;) {
    std::size_t na = std::fread(blockA, 1, kCompareBlock, fa.get());
    std::size_t nb = std::fread(blockB, 1, kCompareBlock, fb.get());
    // The counts are compared first, so memcmp sees only blocks of equal length.
    if (na != nb || std::memcmp(blockA, blockB, na) != 0) {
      result = 2;
      break;
    }
    // Both counts are equal here, so one short block means both files ended. A size that is an
    // exact multiple of the block takes one more pass, which reads 0 bytes from each and compares
    // as equal.
    if (na < static_cast<std::size_t>(kCompareBlock)) break;
  }
  // A read that failed ends both files alike: they would pass for the same.
  if (std::ferror(fa.get()) || std::ferror(fb.get())) {
    PrintMessage("ERROR (CcmpareFiles): Could not read file: %s", ShownPath(std::ferror(fa.get()) ? a : b).c_str());
    return 0;
  }
  return result;
}

namespace {

// 1 when every plain file of from is in to (and, with compare, has the same contents).
int CompareDirFiles(const char* from, const char* to, bool compare) {
  CDirScan scan;
  if (!scan.Open(from)) {
    PrintMessage("ERROR (CompareDirs): Directory does not exist: %s", ShownPath(from).c_str());
    return 0;
  }
  while (const char* name = scan.NextFile()) {
    if (!scan.IsPlainFile()) continue;
    std::string mine = DirFilePath(from, name);
    std::string theirs = DirFilePath(to, name);
    std::uint32_t attributes = 0;
    // An entry of the same name that is not a plain file is a difference, not a match.
    if (!plat::GetFileAttributes(theirs.c_str(), &attributes) || !(attributes & plat::kFileAttrNormal))
      return 2;
    if (compare) {
      int same = CcmpareFiles(mine.c_str(), theirs.c_str());
      // Passes on both 2 and 0, so the first difference or error ends the walk.
      if (same != 1) return same;
    }
  }
  return 1;
}

}  // namespace

int CompareDirs(const char* a, const char* b) {
  if (!a || !b) return 0;
  int result = CompareDirFiles(a, b, true);
  if (result != 1) return result;
  // The way back finds files that only b has: with x in a, and x and y in b, the first pass gives
  // 1 and this one 2. Contents are not compared again, since the first pass did so for each shared
  // file.
  return CompareDirFiles(b, a, false);
}
