// File and directory services: scans, copy, make and remove directories, delete, rename,
// attributes. Every path goes through ResolvePath. Failures set the platform's last error.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// Attribute bits of a directory entry (the values the engine's design tests for).
enum FileAttribute : std::uint32_t {
  kFileAttrReadOnly = 0x01,
  kFileAttrHidden = 0x02,
  kFileAttrDirectory = 0x10,
  kFileAttrDevice = 0x40,   // fifo, socket or device node: never read as a file
  kFileAttrNormal = 0x80,   // a regular file
  kFileAttrSymlink = 0x400, // the entry itself is a symbolic link (never followed)
};

// Which bytes a file holds, as far as the file system tells: the file itself (device, inode
// and birth time) and the last change of its bytes (write time and size). Equal stamps are one
// file unchanged, for a file that is only ever replaced whole or written by calls that move its
// write time. All 0 for an entry that could not be looked at.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t birthNs = 0;  // 0 where the file system keeps no birth time
  std::int64_t writeNs = 0;
  bool operator==(const FileStamp&) const = default;
};
struct FileStampHash {
  std::size_t operator()(const FileStamp& stamp) const;
};

// One entry of a directory scan. Attributes describe the entry itself, not a link's target.
struct FindData {
  std::uint32_t attributes = 0;
  std::int64_t writeTime = 0;  // seconds since the epoch
  std::uint64_t size = 0;
  std::string name;            // bare name
  FileStamp stamp;
};

// A scan of one directory: its entries except "." and "..", sorted by name (byte order),
// so that every scan of the same directory gives the same sequence.
// -1 when the directory cannot be read.
int OpenDirScan(const char* dir);
int NextDirEntry(int handle, FindData* out);  // 1 with the next entry, 0 at the end
void CloseDirScan(int handle);

// Copies the bytes and permission bits of src over dst (created or truncated). A dst that
// is a symbolic link is not written through: the copy fails.
int CopyFile(const char* src, const char* dst);
// The same for paths already resolved (ResolvePath, CDirNames), without a look-up of their own.
int CopyResolvedFile(const char* src, const char* dst);
int MakeDirectory(const char* path);
int MakeResolvedDirectory(const char* path);  // MakeDirectory of a name already resolved
// Makes an empty file that is not there yet, never through a link (a resolved path).
int CreateNewFile(const char* path);
int RemoveDirectory(const char* path);  // empty directories only
int DeleteFile(const char* path);       // a link is removed itself, never its target
int DeleteResolvedFile(const char* path);  // DeleteFile of a name already resolved: no look-up
// Renames without ever replacing an existing target (fails when new exists).
int RenameNoReplace(const char* oldPath, const char* newPath);
// Renames over an existing file in one step: the save code's own replacing rename.
int ReplaceFile(const char* oldPath, const char* newPath);
// The same for paths already resolved.
int ReplaceResolvedFile(const char* oldPath, const char* newPath);
// Swaps two existing entries (directories or files) in one step. 0 with kErrorNoExchange as
// the last error where the file system cannot: the caller renames in steps of its own.
int ExchangePaths(const char* a, const char* b);
// A second name for the file src at dst (a hard link), never following a link at either end.
int LinkFile(const char* src, const char* dst);
// The same for paths already resolved: a file added to a directory of hundreds costs no
// search of it.
int LinkResolvedFile(const char* src, const char* dst);
// Removes a directory with everything in it in one walk; links are removed, never followed.
// 1 also when nothing is there.
int RemoveTree(const char* path);
// Everything written to each file and directory of paths (resolved, never a link) reaches the
// disk: a file's bytes, a directory's entries. Only these: other programs' writes are not waited
// for. The syncs run several at a time, so that one flush of the disk's cache serves several.
// 1, or 0 when one could not be synced (every one is tried).
int SyncPaths(const std::vector<std::string>& paths);
// 1 when SyncPaths of this process synced the file of stamp (as a scan gives it) and the file
// is unchanged since: a new name for it needs its directory synced, not its bytes again.
int IsSyncedFile(const FileStamp& stamp);
// The coarse clock under the times the file system gives files (ns since the epoch): a write
// after a reading is given a time no earlier. Of a file whose write time is before a reading
// taken after its stamp, every later write moves the write time; one written since may be
// written again under the same time.
std::int64_t FileClockNow();
// 1 when stamp names one file for good and its write time lies before clock (a FileClockNow
// taken before the file was read or synced) by more than the file system rounds times to: a
// later write then moves its stamp. A stamp without a birth time may be an inode freed and given
// to a new file; one on whole seconds (or hundredths) may be a time rounded down.
int IsSettledStamp(const FileStamp& stamp, std::int64_t clock);

// Largest file the engine reads: a bigger one (a sparse file, a runaway log) in a data file's
// place is refused rather than read or held whole.
constexpr std::int64_t kMaxReadFileSize = std::int64_t{64} << 20;

// Opens path as written (no case search: resolve it first) with a stdio mode ("r", "wb",
// "a+" ...; "x" creates a file that is not there yet, never through a link). Only a regular file is opened: a directory, fifo, socket or device in its place
// is refused at once, never waited on (kErrorNotRegularFile), and a file opened for reading
// that is larger than kMaxReadFileSize is refused (EFBIG). nullptr with the last error set.
std::FILE* OpenRegularFile(const char* path, const char* mode);

// 1 with the attributes of the entry (links not followed); 0 when it does not exist.
int GetFileAttributes(const char* path, std::uint32_t* attributes);
int GetResolvedFileAttributes(const char* path, std::uint32_t* attributes);  // no look-up
int IsDirectory(const char* path);  // 1 for a real directory (a link to one is not)
int IsSymlink(const char* path);

}  // namespace plat
