/*
 * Copies, replaces, lower-cases, skips through, shifts and cuts C strings and byte buffers. Heap
 * texts come from new[] without throwing, so a failed allocation shows as a return value plus a
 * printed line. The overloads for owners and for writable cursors delegate to the plain versions,
 * and LowerCaseTemp runs LowerCaseCopy on the shared scratch buffer.
 */
#include "framework/text_utils.h"

#include <cctype>
#include <cstring>
#include <new>

#include "framework/console.h"
#include "framework/shared_buffers.h"

namespace {

constexpr int kLowerCaseTempChars = 512;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

char* AllocString(const char* text) {
  if (!text) return nullptr;
  const std::size_t size = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[size];
  if (!copy) {
    PrintMessage("ERROR (AllocString): Could not allocate memory");
    return nullptr;
  }
  std::memcpy(copy, text, size);
  return copy;
}

int UpdateAllocString(char** text, const char* src) {
  if (!text || !src) {
    PrintMessage("ERROR (UpdateAllocString): Missing parameter(s)");
    return 0;
  }
  const std::size_t length = std::strlen(src);
  if (*text && std::strlen(*text) == length) {
    // The terminator needs no copying: with equal lengths the old one already stands at index
    // length.
    if (*text != src) std::memmove(*text, src, length);
    return 1;
  }
  // Copy before freeing: src may lie inside the old text.
  char* copy = new (std::nothrow) char[length + 1];
  if (!copy) {
    PrintMessage("ERROR (UpdateAllocString): Could not allocate memory");
    return 0;
  }
  std::memcpy(copy, src, length + 1);
  delete[] *text;
  *text = copy;
  return 1;
}

int UpdateAllocString(std::unique_ptr<char[]>* text, const char* src) {
  // The owner lets go first because the inner call may delete[] the old text itself. Whatever raw
  // holds afterwards, old or new, goes back to the owner.
  char* raw = text ? text->release() : nullptr;
  const int updated = UpdateAllocString(text ? &raw : nullptr, src);
  if (text) text->reset(raw);
  return updated;
}

char FilterPrintableChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 32 && u <= 126 ? c : 0;
}

char* LowerCaseCopy(const char* src, char* dst, int n) {
  if (!src || !dst) return dst;
  for (int i = 0; i < n; ++i) {
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    dst[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(src[i])));
    if (src[i] == '\0') break;
  }
  return dst;
}

char* LowerCaseTemp(const char* text) {
  char* scratch = GetScratchBuffer();
  scratch[0] = '\0';
  if (!text) return scratch;
  LowerCaseCopy(text, scratch, kLowerCaseTempChars);
  // Ends a text cut at 512 characters, which LowerCaseCopy leaves open; the buffer must therefore
  // hold at least 513.
  scratch[kLowerCaseTempChars] = '\0';
  return scratch;
}

int SkipSpaces(const char** cursor, int max) {
  if (!cursor || !*cursor) return 0;
  int skipped = 0;
  while (skipped < max && IsBlank(**cursor)) {
    ++*cursor;
    ++skipped;
  }
  return skipped;
}

int SkipSpaces(char** cursor, int max) {
  if (!cursor) return 0;
  const char* c = *cursor;
  const int skipped = SkipSpaces(&c, max);
  *cursor += skipped;
  return skipped;
}

int ShiftRight(char* buffer, int n, int total) {
  if (!buffer || n <= 0 || total <= 1) return 0;
  // With total 10 and n 3, bytes 0 to 6 move to 3 to 9, and bytes 0 to 2 keep their old values.
  // With n >= total nothing moves, yet the result is 1.
  if (n < total) std::memmove(buffer + n, buffer, static_cast<std::size_t>(total - n));
  return 1;
}

int ShiftLeft(char* buffer, int n, int total) {
  if (!buffer || n <= 0 || total <= 1) return 0;
  if (n < total) std::memmove(buffer, buffer + n, static_cast<std::size_t>(total - n));
  return 1;
}

char* GetBaseName(char* out, const char* name, int n) {
  if (!out || n <= 0) return out;
  out[0] = '\0';
  if (!name) return out;
  const char* dot = std::strrchr(name, '.');
  std::size_t length = dot ? static_cast<std::size_t>(dot - name) : std::strlen(name);
  // Leaves room for the terminator: "map.v2.dat" with n 5 has 6 characters before its last dot, is
  // cut to 4 and gives "map.".
  if (length > static_cast<std::size_t>(n - 1)) length = static_cast<std::size_t>(n - 1);
  std::memcpy(out, name, length);
  out[length] = '\0';
  return out;
}

const char* GetFileExtension(const char* name) {
  if (!name) return nullptr;
  const char* dot = std::strrchr(name, '.');
  return dot ? dot + 1 : nullptr;
}
