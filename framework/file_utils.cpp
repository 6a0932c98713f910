#include "framework/file_utils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace {

// A text file read into memory with its CR LF line ends made LF, served as a FILE*.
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

bool IsTextRead(const char* mode) {
  return mode[0] == 'r' && !std::strchr(mode, 'b') && !std::strchr(mode, '+');
}

std::FILE* OpenTextRead(const std::string& path) {
  std::FILE* raw = plat::OpenRegularFile(path.c_str(), "rb");
  if (!raw) return nullptr;
  auto* cookie = new (std::nothrow) TextCookie;
  if (!cookie) {
    std::fclose(raw);
    return nullptr;
  }
  char chunk[4096];
  std::size_t n = 0;
  bool pendingCr = false;
  while ((n = std::fread(chunk, 1, sizeof chunk, raw)) > 0) {
    for (std::size_t i = 0; i < n; ++i) {
      // A CR is held back until the next byte shows whether it ends a line.
      if (pendingCr && chunk[i] != '\n') cookie->text += '\r';
      pendingCr = chunk[i] == '\r';
      if (!pendingCr) cookie->text += chunk[i];
    }
  }
  if (pendingCr) cookie->text += '\r';
  const bool failed = std::ferror(raw) != 0;
  std::fclose(raw);
  if (failed) {
    delete cookie;
    plat::SetLastError(EIO);
    return nullptr;
  }
  cookie_io_functions_t io{};
  io.read = ReadText;
  io.seek = SeekText;
  io.close = CloseText;
  std::FILE* file = fopencookie(cookie, "r", io);
  if (!file) delete cookie;
  return file;
}

}  // namespace

std::FILE* OpenFileChecked(const char* path, const char* mode) {
  if (!path || path[0] == '\0' || !mode) {
    plat::SetLastError(ENOENT);
    return nullptr;
  }
  const std::string resolved = plat::ResolvePath(path);
  if (IsTextRead(mode)) return OpenTextRead(resolved);
  return plat::OpenRegularFile(resolved.c_str(), mode);
}

int FileExists(const char* path) {
  if (!path || path[0] == '\0') return 0;
  std::error_code ec;
  return std::filesystem::exists(plat::ResolvePath(path), ec) ? 1 : 0;
}

int GetFileSize(long* size, const char* path) {
  if (!size) return 0;
  std::FILE* file = OpenFileChecked(path, "rb");
  if (!file) return 0;
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  std::fclose(file);
  if (length < 0) return 0;
  *size = length;
  return 1;
}

std::string DataSetDir(int dataSet) {
  char dir[32];
  std::snprintf(dir, sizeof dir, "DATA%d", dataSet);
  return dir;
}
