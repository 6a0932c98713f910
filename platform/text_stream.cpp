// The CR LF reading stream: a whole text file in memory behind a glibc cookie stream.
#include "platform/text_stream.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "platform/detail/regular_file.h"
#include "platform/files.h"
#include "platform/system.h"

namespace plat {

namespace {

struct TextCookie {
  std::string text;
  std::size_t pos = 0;
};

ssize_t ReadText(void* cookie, char* buffer, std::size_t size) {
  auto* c = static_cast<TextCookie*>(cookie);
  if (c->pos >= c->text.size()) return 0;
  const std::size_t n = std::min(size, c->text.size() - c->pos);
  std::memcpy(buffer, c->text.data() + c->pos, n);
  c->pos += n;
  return static_cast<ssize_t>(n);
}

int SeekText(void* cookie, off64_t* offset, int whence) {
  auto* c = static_cast<TextCookie*>(cookie);
  off64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<off64_t>(c->pos);
  else if (whence == SEEK_END)
    base = static_cast<off64_t>(c->text.size());
  else if (whence != SEEK_SET)
    return -1;
  const off64_t target = base + *offset;
  if (target < 0) return -1;
  c->pos = static_cast<std::size_t>(target);
  *offset = target;
  return 0;
}

int CloseText(void* cookie) {
  delete static_cast<TextCookie*>(cookie);
  return 0;
}

}  // namespace

std::FILE* OpenTextStream(const char* path) {
  if (path == nullptr) return nullptr;
  // The open leaves its own reason in the last-error value. Read whole by the descriptor: a
  // stream of its own would cost more calls than the reads.
  const int fd = OpenRegularDescriptor(path, O_RDONLY, true);
  if (fd < 0) return nullptr;
  auto* cookie = new (std::nothrow) TextCookie;
  if (!cookie) {
    ::close(fd);
    SetLastError(ENOMEM);
    return nullptr;
  }
  char chunk[4096];
  std::size_t n = 0;
  bool pendingCr = false;
  bool failed = false;
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // Where a file system does take O_NONBLOCK for a regular file, the read waits after all.
    if (got < 0 && errno == EAGAIN && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) continue;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    n = static_cast<std::size_t>(got);
    // A CR is held back until the next byte shows whether it ends a line; what lies between
    // CRs goes in whole.
    if (pendingCr && chunk[0] != '\n') cookie->text += '\r';
    pendingCr = false;
    for (std::size_t i = 0; i < n;) {
      const auto* cr = static_cast<const char*>(std::memchr(chunk + i, '\r', n - i));
      const std::size_t end = cr != nullptr ? static_cast<std::size_t>(cr - chunk) : n;
      cookie->text.append(chunk + i, end - i);
      if (cr == nullptr) break;
      if (end + 1 == n) {
        pendingCr = true;
        break;
      }
      if (chunk[end + 1] != '\n') cookie->text += '\r';
      i = end + 1;
    }
  }
  if (pendingCr) cookie->text += '\r';
  ::close(fd);
  if (failed) {
    delete cookie;
    SetLastError(EIO);
    return nullptr;
  }
  cookie_io_functions_t io{};
  io.read = ReadText;
  io.seek = SeekText;
  io.close = CloseText;
  std::FILE* file = fopencookie(cookie, "r", io);
  if (!file) {
    SetLastError(errno ? errno : ENOMEM);
    delete cookie;
    return nullptr;
  }
  __fsetlocking(file, FSETLOCKING_BYCALLER);  // as OpenRegularFile's streams
  return file;
}

}  // namespace plat
