// File and directory services over POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/detail/regular_file.h"
#include "platform/faults.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace plat {

namespace {

struct DirScanState {
  std::vector<FindData> entries;
  std::size_t next = 0;
};

// Scans are few and short-lived; the mutex only guards against a scan from another thread.
std::mutex scanMutex;
std::map<int, DirScanState> scans;
int nextScanHandle = 1;

// What the call that just failed left in errno (EIO where it left nothing).
int Errno() { return errno ? errno : EIO; }

int Fail() {
  SetLastError(Errno());
  return 0;
}

// 0 for a call that returned 0, else its error.
int ErrorOf(int result) { return result == 0 ? 0 : Errno(); }

// One path operation behind both of its forms, X with names as written and XResolved with names
// that went through the path routine already: a null name is refused (EINVAL), the fault site,
// when there is one, may fail the step (EIO), and the body's error code, 0 for none, becomes the
// last error and the result (1 without one).
template <typename Body, typename... Path>
int PathStep(std::optional<FaultSite> site, bool resolve, Body body, Path... paths) {
  int error = 0;
  if ((!paths || ...))
    error = EINVAL;
  else if (site && HitFault(*site))
    error = EIO;
  else
    error = resolve ? body(ResolvePath(paths).c_str()...) : body(paths...);
  if (error != 0) SetLastError(error);
  return error == 0 ? 1 : 0;
}

std::uint32_t AttributesOf(unsigned mode) {
  std::uint32_t attributes = 0;
  if (S_ISLNK(mode))
    attributes |= kFileAttrSymlink;
  else if (S_ISDIR(mode))
    attributes |= kFileAttrDirectory;
  else if (S_ISREG(mode))
    attributes |= kFileAttrNormal;
  else
    attributes |= kFileAttrDevice;
  if ((mode & S_IWUSR) == 0) attributes |= kFileAttrReadOnly;
  return attributes;
}

// The entry name of the directory open as dir ("" with AT_EMPTY_PATH: dir itself), a link
// itself, never its target.
bool LookAt(int dir, const char* name, struct statx* st, int flags = 0) {
  return ::statx(dir, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, st) == 0;
}

std::int64_t Nanoseconds(const struct statx_timestamp& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp StampOf(const struct statx& st) {
  FileStamp stamp;
  stamp.device = makedev(st.stx_dev_major, st.stx_dev_minor);
  stamp.inode = st.stx_ino;
  stamp.size = st.stx_size;
  if (st.stx_mask & STATX_BTIME) stamp.birthNs = Nanoseconds(st.stx_btime);
  stamp.writeNs = Nanoseconds(st.stx_mtime);
  return stamp;
}

// The files SyncPaths synced, as they were then. A file freed by a rename over it or by
// RemoveTree is struck off (ForgetIfLast); a stamp with its birth time is never taken for a
// new file given the same inode either (IsSettledStamp).
std::mutex syncedMutex;
std::unordered_set<FileStamp, FileStampHash> syncedFiles;
constexpr std::size_t kMaxSyncedFiles = std::size_t{1} << 16;  // then forgotten, and synced again

void ForgetSynced(const struct statx& st) {
  std::lock_guard<std::mutex> lock(syncedMutex);
  syncedFiles.erase(StampOf(st));
}

// A file (st its look) whose last name goes is forgotten as synced.
void ForgetIfLast(const struct statx& st) {
  if (S_ISREG(st.stx_mode) && st.stx_nlink == 1) ForgetSynced(st);
}

// The stream of a file whose writes are to fail: reads and seeks reach the file, writes
// report a full disk.
ssize_t FailWrite(void*, const char*, size_t) {
  errno = ENOSPC;
  return -1;
}
ssize_t PassRead(void* cookie, char* buffer, size_t size) {
  return ::read(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), buffer, size);
}
int PassSeek(void* cookie, off64_t* offset, int whence) {
  off64_t at = ::lseek64(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}
int PassClose(void* cookie) { return ::close(static_cast<int>(reinterpret_cast<intptr_t>(cookie))); }

std::FILE* FailingWriteStream(int fd, const char* mode) {
  cookie_io_functions_t io = {PassRead, FailWrite, PassSeek, PassClose};
  return ::fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), mode, io);
}

int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 1;
}

}  // namespace

std::size_t FileStampHash::operator()(const FileStamp& s) const {
  std::uint64_t h = s.inode * 0x9e3779b97f4a7c15ULL;
  for (std::uint64_t v : {s.device, s.size, static_cast<std::uint64_t>(s.birthNs), static_cast<std::uint64_t>(s.writeNs)})
    h = (h ^ v) * 0x100000001b3ULL;
  return static_cast<std::size_t>(h);
}

int OpenDirScan(const char* dir) {
  if (!dir) {
    SetLastError(EINVAL);
    return -1;
  }
  std::string path = ResolvePath(dir);
  DIR* d = ::opendir(path.empty() ? "." : path.c_str());
  if (!d) {
    Fail();
    return -1;
  }
  DirScanState state;
  int dfd = ::dirfd(d);
  while (struct dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    FindData data;
    data.name = name;
    if (name.front() == '.') data.attributes |= kFileAttrHidden;
    struct statx st;
    if (LookAt(dfd, e->d_name, &st)) {
      data.attributes |= AttributesOf(st.stx_mode);
      data.size = st.stx_size;
      data.writeTime = static_cast<std::int64_t>(st.stx_mtime.tv_sec);
      data.stamp = StampOf(st);
    } else {
      data.attributes |= kFileAttrDevice;  // vanished or unreadable: nothing to open
    }
    state.entries.push_back(std::move(data));
  }
  ::closedir(d);
  std::sort(state.entries.begin(), state.entries.end(),
            [](const FindData& a, const FindData& b) { return a.name < b.name; });
  std::lock_guard<std::mutex> lock(scanMutex);
  int handle = nextScanHandle++;
  if (nextScanHandle < 1) nextScanHandle = 1;
  scans[handle] = std::move(state);
  return handle;
}

int NextDirEntry(int handle, FindData* out) {
  std::lock_guard<std::mutex> lock(scanMutex);
  auto it = scans.find(handle);
  if (it == scans.end() || it->second.next >= it->second.entries.size()) return 0;
  if (out) *out = it->second.entries[it->second.next];
  ++it->second.next;
  return 1;
}

void CloseDirScan(int handle) {
  std::lock_guard<std::mutex> lock(scanMutex);
  scans.erase(handle);
}

// The bodies of the path operations: each takes names as they are to be opened and returns 0 or
// the error code.
namespace {

// The bytes and permission bits of from over to.
int CopyBytes(const char* from, const char* to) {
  // O_NONBLOCK on both ends: a fifo in either place is refused below instead of waited on.
  int in = ::open(from, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return ErrorOf(in);
  struct stat st;
  if (::fstat(in, &st) != 0) {
    const int error = Errno();
    ::close(in);
    return error;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(in);
    return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  }
  // A new file is a regular file of its own at once; only one that was there is looked at.
  const int outFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int out = ::open(to, outFlags | O_EXCL, st.st_mode & 0777);
  const bool created = out >= 0;
  if (!created && errno == EEXIST) out = ::open(to, outFlags, st.st_mode & 0777);
  if (out < 0) {
    const int error = errno == ENXIO ? kErrorNotRegularFile : errno;
    ::close(in);
    return error;
  }
  // Two names of one file (they may differ only in case): truncating would empty the source.
  struct stat target = {};
  target.st_mode = S_IFREG | (st.st_mode & 0777);
  int ready = created || ::fstat(out, &target) == 0;
  if (ready && !S_ISREG(target.st_mode)) {
    errno = EINVAL;
    ready = 0;
  }
  if (ready && target.st_dev == st.st_dev && target.st_ino == st.st_ino) {
    errno = EINVAL;
    ready = 0;
  }
  // Both ends are regular files now, on which O_NONBLOCK changes nothing: it may stay.
  // A truncation to 0 makes some file systems write the file out at its close (the guard of
  // programs that replace a file in place): a new, empty file is not truncated.
  if (!ready || (target.st_size > 0 && ::ftruncate(out, 0) != 0)) {
    const int error = Errno();
    ::close(out);
    ::close(in);
    return error;
  }
  int error = 0;
  char block[16384];
  for (;;) {
    ssize_t n = ::read(in, block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Errno();
      break;
    }
    if (n == 0) break;
    if (!WriteAll(out, block, static_cast<std::size_t>(n))) {
      error = Errno();
      break;
    }
  }
  if ((target.st_mode & 0777) != (st.st_mode & 0777)) ::fchmod(out, st.st_mode & 0777);
  if (::close(out) != 0 && error == 0) error = Errno();
  ::close(in);
  return error;
}

int MakeDir(const char* path) { return ErrorOf(::mkdir(path, 0777)); }

int Unlink(const char* path) { return ErrorOf(::unlink(path)); }

int Rename(const char* oldPath, const char* newPath) {
  struct statx st;
  if (LookAt(AT_FDCWD, newPath, &st)) ForgetIfLast(st);
  if (::rename(oldPath, newPath) != 0) return Errno();
  HitFault(FaultSite::kRenameDone);
  return 0;
}

int Link(const char* src, const char* dst) { return ErrorOf(::linkat(AT_FDCWD, src, AT_FDCWD, dst, 0)); }

int CreateEmpty(const char* path) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return ErrorOf(fd);
  ::close(fd);
  return 0;
}

int RemoveDir(const char* path) { return ErrorOf(::rmdir(path)); }

int RenameAside(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return Errno();
    // The file system cannot refuse a replace itself: check first (a small race remains).
    struct stat st;
    if (::lstat(to, &st) == 0) return EEXIST;
    if (::rename(from, to) != 0) return Errno();
  }
  HitFault(FaultSite::kRenameDone);
  return 0;
}

int Exchange(const char* first, const char* second) {
  if (HitFault(FaultSite::kNoExchange)) return kErrorNoExchange;
  if (::renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE) != 0)
    return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? kErrorNoExchange : Errno();
  HitFault(FaultSite::kRenameDone);
  return 0;
}

}  // namespace

int CopyFile(const char* src, const char* dst) { return PathStep(FaultSite::kFileCopy, true, CopyBytes, src, dst); }

int CopyResolvedFile(const char* from, const char* to) {
  return PathStep(FaultSite::kFileCopy, false, CopyBytes, from, to);
}

namespace {

// A file made new (O_CREAT with O_EXCL) is ours and regular: nothing that was there is opened.
bool MakesNewFile(int flags) { return (flags & O_CREAT) && (flags & O_EXCL); }

}  // namespace

int OpenRegularDescriptor(const char* path, int flags, bool reads, long long* size) {
  const bool makesNew = MakesNewFile(flags);
  // Otherwise checked before the open as well, so that nothing else (a truncation, a device's
  // own open) happens to what is not a regular file.
  struct stat st;
  if (!makesNew && ::stat(path, &st) != 0) {
    // Missing and not to be made: the open would only fail the same way.
    if ((errno == ENOENT || errno == ENOTDIR) && !(flags & O_CREAT)) {
      SetLastError(errno);
      return -1;
    }
  } else if (!makesNew && !S_ISREG(st.st_mode)) {
    SetLastError(kErrorNotRegularFile);
    return -1;
  }
  // Without O_NONBLOCK a fifo that appeared since the check would wait for a peer for ever. A
  // new file's open meets none.
  int fd = ::open(path, flags | (makesNew ? 0 : O_NONBLOCK) | O_CLOEXEC, 0666);
  if (fd < 0) {
    int code = errno == ENXIO || errno == EISDIR ? kErrorNotRegularFile : errno;
    // What stands in a new file's way is named as the check before an open names it.
    if (makesNew && code == EEXIST && ::stat(path, &st) == 0 && !S_ISREG(st.st_mode)) code = kErrorNotRegularFile;
    SetLastError(code);
    return -1;
  }
  if (makesNew) {
    if (size) *size = 0;
    return fd;
  }
  int code = 0;
  if (::fstat(fd, &st) != 0)
    code = errno;
  else if (!S_ISREG(st.st_mode))
    code = kErrorNotRegularFile;
  else if (reads && st.st_size > kMaxReadFileSize)
    code = EFBIG;
  if (code == 0) {
    if (size) *size = st.st_size;
    return fd;
  }
  SetLastError(code);
  ::close(fd);
  return -1;
}

std::FILE* OpenRegularFile(const char* path, const char* mode) {
  if (!path || !*path || !mode) {
    SetLastError(EINVAL);
    return nullptr;
  }
  const bool update = std::strchr(mode, '+') != nullptr;
  int flags = 0;
  switch (mode[0]) {
    case 'r':
      flags = update ? O_RDWR : O_RDONLY;
      break;
    case 'w':
      flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
      break;
    case 'a':
      flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
      break;
    default:
      SetLastError(EINVAL);
      return nullptr;
  }
  if (std::strchr(mode, 'x')) flags |= O_EXCL | O_NOFOLLOW;
  const int fd = OpenRegularDescriptor(path, flags, mode[0] == 'r' || update);
  if (fd < 0) return nullptr;
  // A stream may wait for its reads and writes. Of the status flags the open set, only
  // O_APPEND is to stay: one call, without asking for them first. A new file was opened
  // without O_NONBLOCK.
  int code = 0;
  if (!MakesNewFile(flags) && ::fcntl(fd, F_SETFL, flags & O_APPEND) != 0) code = errno;
  const bool writes = mode[0] != 'r' || update;
  std::FILE* file = nullptr;
  if (code == 0) file = writes && HitFault(FaultSite::kFileWrite) ? FailingWriteStream(fd, mode) : ::fdopen(fd, mode);
  if (!file) {
    SetLastError(code ? code : errno);
    ::close(fd);
    return nullptr;
  }
  // A stream stays with the thread that opened it: readers take one character at a time, and a
  // lock around each would cost more than the character.
  __fsetlocking(file, FSETLOCKING_BYCALLER);
  return file;
}

int MakeDirectory(const char* path) { return PathStep(FaultSite::kDirCreate, true, MakeDir, path); }

int MakeResolvedDirectory(const char* path) { return PathStep(FaultSite::kDirCreate, false, MakeDir, path); }

int CreateNewFile(const char* path) { return PathStep(FaultSite::kFileCreate, false, CreateEmpty, path); }

int RemoveDirectory(const char* path) { return PathStep(FaultSite::kDirRemove, true, RemoveDir, path); }

int DeleteFile(const char* path) { return PathStep(FaultSite::kFileDelete, true, Unlink, path); }

int DeleteResolvedFile(const char* path) { return PathStep(FaultSite::kFileDelete, false, Unlink, path); }

int RenameNoReplace(const char* oldPath, const char* newPath) {
  return PathStep(FaultSite::kFileRename, true, RenameAside, oldPath, newPath);
}

int ReplaceFile(const char* oldPath, const char* newPath) {
  return PathStep(FaultSite::kFileRename, true, Rename, oldPath, newPath);
}

int ReplaceResolvedFile(const char* oldPath, const char* newPath) {
  return PathStep(FaultSite::kFileRename, false, Rename, oldPath, newPath);
}

int ExchangePaths(const char* a, const char* b) { return PathStep(FaultSite::kFileRename, true, Exchange, a, b); }

int LinkFile(const char* src, const char* dst) { return PathStep(FaultSite::kFileCopy, true, Link, src, dst); }

int LinkResolvedFile(const char* src, const char* dst) {
  return PathStep(FaultSite::kFileCopy, false, Link, src, dst);
}

namespace {

// Empties the directory open as fd and closes it; 1 when everything in it went.
int EmptyDirectory(int fd) {
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return 0;
  }
  // The entry's type as the directory gives it: a subdirectory needs no look of its own.
  std::vector<std::pair<std::string, unsigned char>> entries;
  while (struct dirent* e = ::readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) entries.emplace_back(e->d_name, e->d_type);
  int ok = 1;
  for (const auto& [name, type] : entries) {
    bool directory = type == DT_DIR;
    struct statx st;
    if (!directory) {
      if (!LookAt(fd, name.c_str(), &st)) continue;  // gone already
      directory = S_ISDIR(st.stx_mode);
    }
    if (directory) {
      const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0 || !EmptyDirectory(sub) || HitFault(FaultSite::kDirRemove) ||
          ::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
        ok = 0;
      continue;
    }
    if (HitFault(FaultSite::kFileDelete)) {
      ok = 0;
      continue;
    }
    ForgetIfLast(st);
    if (::unlinkat(fd, name.c_str(), 0) != 0) ok = 0;
  }
  ::closedir(d);
  return ok;
}

}  // namespace

int RemoveTree(const char* path) {
  if (!path) {
    SetLastError(EINVAL);
    return 0;
  }
  std::string p = ResolvePath(path);
  struct statx st;
  if (!LookAt(AT_FDCWD, p.c_str(), &st)) return errno == ENOENT ? 1 : Fail();
  if (!S_ISDIR(st.stx_mode)) {
    if (HitFault(FaultSite::kFileDelete)) return Fail();
    ForgetIfLast(st);
    return ::unlink(p.c_str()) == 0 ? 1 : Fail();
  }
  const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 || !EmptyDirectory(fd) || HitFault(FaultSite::kDirRemove) || ::rmdir(p.c_str()) != 0) return Fail();
  return 1;
}

namespace {

// Every fsync ends in a flush of the disk's cache, a wait of its own; flushes asked for while one
// is under way are served together by the next, so a few at a time cost about one.
constexpr std::size_t kSyncThreads = 16;

}  // namespace

int SyncPaths(const std::vector<std::string>& paths) {
  std::vector<char> skip(paths.size(), 0);
  int error = 0;
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (HitFault(FaultSite::kFileSync)) {
      skip[i] = 1;
      error = EIO;
    }
  std::atomic<std::size_t> next{0};
  std::atomic<int> failure{error};
  // A file's stamp is taken before its sync: a write after it moves the stamp, and the file is
  // not taken for synced.
  std::vector<std::optional<FileStamp>> stamps(paths.size());
  const auto work = [&] {
    for (std::size_t i; (i = next++) < paths.size();) {
      if (skip[i]) continue;
      int fd = ::open(paths[i].c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      // A directory the player linked elsewhere (the saves on another disk) is synced where
      // it leads; a link at a file stays refused.
      if (fd < 0 && errno == ELOOP) fd = ::open(paths[i].c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
      struct statx st;
      const bool file = fd >= 0 && LookAt(fd, "", &st, AT_EMPTY_PATH) && S_ISREG(st.stx_mode);
      // Written within the current step of the clock, the file could be written again after
      // the sync under the same write time: only a settled stamp is kept.
      const bool settled = file && IsSettledStamp(StampOf(st), FileClockNow());
      if (fd < 0 || ::fsync(fd) != 0)
        failure = errno ? errno : EIO;
      else if (settled)
        stamps[i] = StampOf(st);
      if (fd >= 0) ::close(fd);
    }
  };
  std::vector<std::thread> helpers;
  try {
    while (helpers.size() + 1 < std::min(paths.size(), kSyncThreads)) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No thread to spare: the ones started and this one do the rest.
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  {
    std::lock_guard<std::mutex> lock(syncedMutex);
    for (const std::optional<FileStamp>& stamp : stamps) {
      if (!stamp) continue;
      if (syncedFiles.size() >= kMaxSyncedFiles) syncedFiles.clear();
      syncedFiles.insert(*stamp);
    }
  }
  if (failure == 0) return 1;
  SetLastError(failure);
  return 0;
}

std::int64_t FileClockNow() {
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int IsSettledStamp(const FileStamp& stamp, std::int64_t clock) {
  if (stamp.inode == 0 || stamp.birthNs == 0) return 0;
  constexpr std::int64_t kSecond = 1000000000;
  constexpr std::int64_t kHundredth = kSecond / 100;
  const std::int64_t rounding = stamp.writeNs % kSecond == 0 ? 2 * kSecond : stamp.writeNs % kHundredth == 0 ? kHundredth : 0;
  return stamp.writeNs + rounding < clock ? 1 : 0;
}

int IsSyncedFile(const FileStamp& stamp) {
  if (stamp.inode == 0) return 0;
  std::lock_guard<std::mutex> lock(syncedMutex);
  return syncedFiles.count(stamp) ? 1 : 0;
}

namespace {

// The attributes of the entry at path (resolved); 0 or the error code.
int AttributesAt(const char* path, std::uint32_t* attributes) {
  const std::string p(path);
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return Errno();
  std::uint32_t a = AttributesOf(st.st_mode);
  std::size_t slash = p.find_last_of('/');
  if (p[slash == std::string::npos ? 0 : slash + 1] == '.') a |= kFileAttrHidden;
  if (attributes) *attributes = a;
  return 0;
}

}  // namespace

int GetFileAttributes(const char* path, std::uint32_t* attributes) {
  return PathStep(std::nullopt, true, [attributes](const char* p) { return AttributesAt(p, attributes); }, path);
}

int GetResolvedFileAttributes(const char* path, std::uint32_t* attributes) {
  return PathStep(std::nullopt, false, [attributes](const char* p) { return AttributesAt(p, attributes); }, path);
}

int IsDirectory(const char* path) {
  std::uint32_t a = 0;
  return GetFileAttributes(path, &a) && (a & kFileAttrDirectory) ? 1 : 0;
}

int IsSymlink(const char* path) {
  std::uint32_t a = 0;
  return GetFileAttributes(path, &a) && (a & kFileAttrSymlink) ? 1 : 0;
}

}  // namespace plat
