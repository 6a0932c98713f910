// The CR LF reading stream: a whole text file in memory behind a glibc cookie stream.
#include "platform/text_stream.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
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
  long long size = 0;
  const int fd = OpenRegularDescriptor(path, O_RDONLY, true, &size);
  if (fd < 0) return nullptr;
  auto* cookie = new (std::nothrow) TextCookie;
  if (!cookie) {
    ::close(fd);
    SetLastError(ENOMEM);
    return nullptr;
  }
  std::string& text = cookie->text;
  // One byte more than the size: a read that stops at the size has met the end, and no
  // further read is needed to learn it. A file that grows meanwhile is read on.
  text.resize(static_cast<std::size_t>(size) + 1);
  std::size_t n = 0;
  bool failed = false;
  for (;;) {
    if (n == text.size()) text.resize(n + 4096);
    const ssize_t got = ::read(fd, &text[n], text.size() - n);
    if (got < 0 && errno == EINTR) continue;
    // Where a file system does take O_NONBLOCK for a regular file, the read waits after all.
    if (got < 0 && errno == EAGAIN && ::fcntl(fd, F_SETFL, 0) == 0) continue;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    n += static_cast<std::size_t>(got);
    if (n == static_cast<std::size_t>(size) && n < text.size()) break;
  }
  ::close(fd);
  if (failed) {
    delete cookie;
    SetLastError(EIO);
    return nullptr;
  }
  // CR LF line ends become LF; a CR alone stays.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n;) {
    const auto* cr = static_cast<const char*>(std::memchr(&text[i], '\r', n - i));
    const std::size_t end = cr != nullptr ? static_cast<std::size_t>(cr - text.data()) : n;
    std::memmove(&text[kept], &text[i], end - i);
    kept += end - i;
    if (cr == nullptr) break;
    if (end + 1 >= n || text[end + 1] != '\n') text[kept++] = '\r';
    i = end + 1;
  }
  text.resize(kept);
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

long ReadLine(std::FILE* file, const char** line) {
  // The C library's line scan: far cheaper than a loop over the characters.
  static thread_local std::unique_ptr<char, decltype(&std::free)> buffer(nullptr, &std::free);
  static thread_local std::size_t capacity = 0;
  char* raw = buffer.release();
  const ssize_t length = ::getline(&raw, &capacity, file);
  buffer.reset(raw);
  *line = raw;
  return length < 0 ? -1 : static_cast<long>(length);
}

}  // namespace plat
