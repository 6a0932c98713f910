// CBArray::Save and CBArray::Load: the array file (a text header, then the raw cells).
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "framework/cell_array.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/shared_buffers.h"
#include "platform/grid_blocks.h"
#include "platform/text_stream.h"

namespace {

constexpr const char* kFileTypeWord = "BRAXOLINDE1997";
constexpr const char* kFileTypeLine = "BRAXOLINDE1997 B1 V1\n";
constexpr const char* kDataTag = "<Data>";
constexpr std::size_t kTokenMax = 64;  // longer tokens match nothing the format knows

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One blank-separated token, cut to kTokenMax - 1 (a cut token is marked so it equals
// nothing). The character after it stays unread. false at the end of the file.
bool ReadToken(std::FILE* f, char (&token)[kTokenMax], bool* cut) {
  int c;
  do c = plat::ReadChar(f);
  while (c != EOF && IsSpace(c));
  if (c == EOF) return false;
  std::size_t n = 0;
  *cut = false;
  while (c != EOF && !IsSpace(c)) {
    if (n + 1 < kTokenMax)
      token[n++] = static_cast<char>(c);
    else
      *cut = true;
    c = plat::ReadChar(f);
  }
  token[n] = '\0';
  if (c != EOF) std::ungetc(c, f);
  return true;
}

bool TokenIs(std::FILE* f, const char* word, bool* found) {
  char token[kTokenMax];
  bool cut = false;
  if (!ReadToken(f, token, &cut)) return false;
  *found = !cut && std::strcmp(token, word) == 0;
  return true;
}

// A size of the header: decimal digits only, 1 .. INT_MAX (the fields are 32-bit signed).
bool ReadSize(std::FILE* f, int* value) {
  char token[kTokenMax];
  bool cut = false;
  if (!ReadToken(f, token, &cut) || cut) return false;
  long long v = 0;
  for (const char* p = token; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + (*p - '0');
    if (v > INT_MAX) return false;
  }
  if (v <= 0) return false;
  *value = static_cast<int>(v);
  return true;
}

long FileLength(std::FILE* f) {
  long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  long end = std::ftell(f);
  if (std::fseek(f, here, SEEK_SET) != 0) return -1;
  return end;
}

// The header: the file type word (the rest of its line unread), then height, width and
// cell size. false with the last-error text set.
bool ReadHeader(std::FILE* f, long length, int* height, int* width, int* cellSize) {
  bool matches = false;
  if (length < 0 || !TokenIs(f, kFileTypeWord, &matches)) {
    SetLastErrorText("CBArray::Load: Failed to load file type header");
    return false;
  }
  if (!matches) {
    SetLastErrorText("CBArray::Load: Incorrect header");
    return false;
  }
  int c;
  do c = plat::ReadChar(f);
  while (c != EOF && c != '\n');
  if (!ReadSize(f, height) || !ReadSize(f, width) || !ReadSize(f, cellSize)) {
    SetLastErrorText("CBArray::Load: Failed to load data header");
    return false;
  }
  return true;
}

// On to the first cell byte, past the data tag and its line end, with the bytes of the cells
// still in the file. false with the last-error text set.
bool SeekCells(std::FILE* f, long length, std::size_t bytes) {
  bool tagged = false;
  while (!tagged)
    if (!TokenIs(f, kDataTag, &tagged)) {
      SetLastErrorText("CBArray::Load: Failed to find data tag");
      return false;
    }
  // The line end after the tag: LF, or CR LF as a Windows editor leaves it; a CR followed by
  // exactly the cell bytes is a CR line end whose first cell byte happens to be a LF.
  if (plat::ReadChar(f) == '\r') {
    const long afterCr = std::ftell(f);
    const int next = plat::ReadChar(f);
    const bool crLf = next == '\n' && afterCr >= 0 && afterCr <= length &&
                      static_cast<unsigned long>(length - afterCr) != bytes;
    if (!crLf && next != EOF) std::ungetc(next, f);
  }
  long at = std::ftell(f);
  if (at < 0 || at > length || static_cast<unsigned long>(length - at) < bytes) {
    SetLastErrorText("CBArray::Load: Failed to load byte data");
    return false;
  }
  return true;
}

}  // namespace

int CBArray::Save(const char* path) const {
  const char* shown = path ? path : "";
  // An empty array has no cells to write and would give a file Load refuses.
  if (!data_ || ByteSize() == 0) {
    SetLastErrorText("CBArray::Save: Failed to save byte data");
    return 0;
  }
  FileHandle f(OpenFileChecked(path, "wb"));
  if (!f) {
    SetLastErrorText("CBArray::Save: Failed to open file \"%s\"", ShownPath(shown).c_str());
    return 0;
  }
  if (std::fputs(kFileTypeLine, f.get()) == EOF) {
    SetLastErrorText("CBArray::Save: Failed to save file type header");
    return 0;
  }
  if (std::fprintf(f.get(), "%u %u %u\n%s\n", static_cast<unsigned>(height_), static_cast<unsigned>(width_),
                   static_cast<unsigned>(cellSize_), kDataTag) < 0) {
    SetLastErrorText("CBArray::Save: Failed to save data header");
    return 0;
  }
  std::size_t bytes = ByteSize();
  const bool written = std::fwrite(data_, 1, bytes, f.get()) == bytes;
  if (!CloseWrittenFile(f) || !written) {
    SetLastErrorText("CBArray::Save: Failed to save byte data");
    return 0;
  }
  return 1;
}

// Every size is checked against memory and against the bytes the file really holds before
// anything is allocated, and a failed load leaves the array as it was.
int CBArray::Load(const char* path) {
  if (!path || !*path) {
    SetLastErrorText("CBArray::Load: Empty string invalid file name");
    return 0;
  }
  FileHandle f(OpenFileChecked(path, "rb"));
  if (!f) {
    SetLastErrorText("CBArray::Load: Failed to open file \"%s\": %s", ShownPath(path).c_str(),
                     OpenFailureReason().c_str());
    return 0;
  }
  long length = FileLength(f.get());
  int height = 0, width = 0, cellSize = 0;
  if (!ReadHeader(f.get(), length, &height, &width, &cellSize)) return 0;
  std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  bool overflow = bytes > SIZE_MAX / static_cast<std::size_t>(cellSize);
  bytes *= static_cast<std::size_t>(cellSize);
  // A lent buffer belongs to its set: it is neither freed nor filled from a file here.
  if (overflow || bytes > static_cast<std::size_t>(PTRDIFF_MAX) || lent_) {
    SetLastErrorText("CBArray::Load: Failed to resize memory");
    return 0;
  }
  if (!SeekCells(f.get(), length, bytes)) return 0;

  // The buffer is kept when it already has the file's byte count.
  bool reuse = data_ && ByteSize() == bytes;
  std::uint8_t* target = reuse ? data_ : AllocBytes(bytes);
  if (!target) {
    SetLastErrorText("CBArray::Load: Failed to resize memory");
    return 0;
  }
  if (std::fread(target, 1, bytes, f.get()) != bytes) {
    if (!reuse) plat::FreeGridBlock(target, bytes);
    SetLastErrorText("CBArray::Load: Failed to load byte data");
    return 0;
  }
  if (!reuse) {
    FreeData();
    data_ = target;
  }
  width_ = width;
  height_ = height;
  cellSize_ = cellSize;
  return 1;
}
