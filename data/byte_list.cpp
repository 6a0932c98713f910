// CBList and CBListEx with their text forms.
#include "data/byte_list.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "framework/console.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "platform/text_stream.h"

CBList::~CBList() { std::free(data); }

// At least one byte is requested even for n 0, because calloc may answer a zero size with null,
// which would read as failure. The old buffer is freed only once the new one exists, so a failed
// Init leaves the list as it was.
int CBList::Init(int n) {
  if (n < 0) return 0;
  auto* bytes = static_cast<std::uint8_t*>(std::calloc(n > 0 ? n : 1, 1));
  if (!bytes) return 0;
  std::free(data);
  data = bytes;
  count = n;
  return 1;
}

int CBList::Set(int pos, std::uint8_t value) {
  if (pos < 1 || pos > count) return 0;
  data[pos - 1] = value;
  return 1;
}

int CBList::Get(int pos, std::uint8_t* out) const {
  if (pos < 1 || pos > count || !out) return 0;
  *out = data[pos - 1];
  return 1;
}

// All four bytes must fit: with count 8 the last valid pos is 5, covering 5 to 8. The value
// 0x01020304 is stored as 04 03 02 01.
int CBList::SetDword(int pos, std::int32_t value) {
  if (pos < 1 || pos > count - 3) return 0;
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) data[pos - 1 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return 1;
}

// Assembled unsigned, since shifting a byte into bit 31 of a signed int could overflow.
int CBList::GetDword(int pos, std::int32_t* out) const {
  if (pos < 1 || pos > count - 3 || !out) return 0;
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(data[pos - 1 + i]) << (8 * i);
  *out = static_cast<std::int32_t>(bits);
  return 1;
}

CBListEx::~CBListEx() { std::free(data); }

int CBListEx::Init(int n) {
  // count is 16-bit here, so a larger n could not be stored in it.
  if (n < 0 || n > INT16_MAX) return 0;
  auto* bytes = static_cast<std::uint8_t*>(std::calloc(n > 0 ? n : 1, 1));
  if (!bytes) return 0;
  std::free(data);
  data = bytes;
  count = static_cast<std::int16_t>(n);
  return 1;
}

int CBListEx::Contains(std::uint8_t value) const {
  for (int i = 0; i < count; ++i)
    if (data[i] == value) return 1;
  return 0;
}

void DisplayBList(const CBList* list, int withBits) {
  if (!list) {
    PrintMessage("None!");
  } else {
    for (int pos = 1; pos <= list->count; ++pos) {
      const int value = list->data[pos - 1];
      if (value == 0) continue;
      if (!withBits) {
        PrintMessage("%d: %d", pos, value);
        continue;
      }
      std::string bits;
      // Highest bit first; the last one brings the closing parenthesis that the format leaves
      // open. Value 5 at position 3 prints "3: 5 (0 0 0 0 0 1 0 1)".
      for (int bit = 128; bit >= 1; bit >>= 1) {
        bits += (value & bit) ? '1' : '0';
        bits += bit > 1 ? " " : ")";
      }
      PrintMessage("%d: %d (%s", pos, value, bits.c_str());
    }
  }
  PrintNewLine();
}

// Positions the text does not name stay 0 from Init: "3; 2 7" gives the bytes 0, 7, 0. The caller
// owns the list; *out stays null until loading has finished, so a failure never hands over a
// partial one.
int LoadCreateBListOpenFile(std::FILE* file, CBList** out, const FileSpot& at) {
  if (!file || !out) return 0;
  *out = nullptr;
  int n = 0;
  if (std::fscanf(file, "%d", &n) != 1 || n < 0 || n > kMaxBListSize) return 0;
  auto* list = new (std::nothrow) CBList;
  if (!list || !list->Init(n)) {
    delete list;
    return 0;
  }
  // Segments "; pos value" up to the line end; anything between them is passed over.
  int c;
  while ((c = plat::ReadChar(file)) != EOF && c != '\n') {
    if (c != ';') continue;
    const char* segment = ReadToSemicolon(file);
    CLineCursor values(segment);
    FileNumber posNumber, valueNumber;
    // A segment lacking either number is dropped without a message, and reading goes on.
    if (!segment || !values.Number(&posNumber) || !values.Number(&valueNumber)) continue;
    // As "%d" reads: saturated at the 64-bit range, then cut to int.
    const auto pos = static_cast<int>(posNumber.Saturated());
    std::uint8_t value = 0;
    if (!TakeFileNumber(at, valueNumber, &value)) continue;
    // Set refuses a position outside 1 to n; that entry is reported and the rest still load.
    if (!list->Set(pos, value)) PrintMessage("ERROR (LoadCreateBListOpenFile): Could not load %d", pos);
  }
  if (c == '\n') std::ungetc(c, file);
  *out = list;
  return 1;
}

// Zeros can be left out because the loader starts from zeroed bytes; the count written first
// restores the length. A null list succeeds even without a file.
int SaveBListOpenFile(std::FILE* file, const CBList* list, const char* tag) {
  if (!list) return 1;
  if (!file) return 0;
  std::fprintf(file, "%s: %d", tag ? tag : "", list->count);
  for (int pos = 1; pos <= list->count; ++pos)
    if (list->data[pos - 1]) std::fprintf(file, "; %d %d", pos, list->data[pos - 1]);
  std::fprintf(file, "\n");
  return 1;
}

int LoadCreateBListExOpenFile(std::FILE* file, CBListEx** out) {
  if (out) *out = nullptr;
  if (!file || !out) {
    PrintMessage("ERROR (LoadCreateBListExOpenFile): Missing param(s)");
    return 0;
  }
  // A size that cannot be read becomes 0 and so falls into the range error below.
  short n = 0;
  if (std::fscanf(file, "%hd", &n) != 1) n = 0;
  if (n < 1 || n > 255) {
    PrintMessage("ERROR (LoadCreateBListExOpenFile): Size out of range (%d)", n);
    return 0;
  }
  auto* list = new (std::nothrow) CBListEx;
  if (!list) {
    PrintMessage("ERROR (LoadCreateBListExOpenFile): Failed to create object");
    return 0;
  }
  if (!list->Init(n)) {
    PrintMessage("ERROR (LoadCreateBListExOpenFile): Failed to init object");
    delete list;
    return 0;
  }
  // Too many words discard the whole list, while too few leave the remaining bytes 0 with count
  // still n.
  int i = 0;
  while (const char* word = ReadWord(file)) {
    if (i >= n) {
      PrintMessage("ERROR (LoadCreateBListExOpenFile): List exceeds declared size");
      delete list;
      return 0;
    }
    list->data[i++] = LeadingNumber(word).U8();
  }
  *out = list;
  return 1;
}
