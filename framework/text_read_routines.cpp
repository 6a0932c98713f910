// The free reading routines over an open FILE: label and key-line search, words, quoted texts
// and sized number lists. Every text is read into the shared scratch buffer, cut to its size.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/console.h"
#include "framework/number_reader.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "platform/text_stream.h"

static_assert(kScratchBufferSize == 4096, "the scan widths below are the scratch size - 1");

namespace {

constexpr std::size_t kScratchMax = kScratchBufferSize - 1;

int SkipRestOfLine(std::FILE* file) {
  int c;
  while ((c = plat::ReadChar(file)) != EOF && c != '\n') {
  }
  return 1;
}

// A text cut at the buffer size leaves the rest of its word unread: drop it, so that the
// next read starts at what follows the word.
void DropRestOfWord(std::FILE* file, const char* text, const char* stops) {
  if (std::strlen(text) < kScratchMax) return;
  int c;
  while ((c = plat::ReadChar(file)) != EOF && !std::strchr(stops, c)) {
  }
  if (c != EOF) std::ungetc(c, file);
}

// Line ends may still carry the CR of a CR LF file.
char* WithoutTrailingCR(char* text) {
  std::size_t n = std::strlen(text);
  if (n > 0 && text[n - 1] == '\r') text[n - 1] = 0;
  return text[0] ? text : nullptr;
}

char* ScanWordAfterBlanks(std::FILE* file, bool blanksRequired) {
  if (!file) return nullptr;
  char* buffer = GetScratchBuffer();
  buffer[0] = 0;
  if (blanksRequired) {
    if (std::fscanf(file, "%*[ ]%4095[^ \n]", buffer) != 1) return nullptr;
  } else {
    if (std::fscanf(file, "%*[ ]") == EOF) return nullptr;
    if (std::fscanf(file, "%4095[^ \n]", buffer) != 1) return nullptr;
  }
  DropRestOfWord(file, buffer, " \n");
  return WithoutTrailingCR(buffer);
}

bool IsBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr const char* kBlanks = " \t\n\v\f\r";

int WordValue(const char* word) { return LeadingNumber(word).S32(); }

// The values of a sized list: words from the same line, each after blanks. 1 when the line
// held no more than n values.
template <typename T>
int ReadListValues(std::FILE* file, T* values, int n, int* read) {
  int i = 0;
  while (const char* word = ScanWordAfterBlanks(file, true)) {
    if (i >= n) {
      *read = i;
      return 0;
    }
    values[i++] = static_cast<T>(WordValue(word));
  }
  *read = i;
  return 1;
}

// ReadSizedWordArray and ReadSizedByteArray differ only in the value width and the name.
template <typename T>
int ReadSizedArray(const char* routine, std::FILE* file, T** array, std::int16_t* count, int max) {
  if (array) *array = nullptr;
  if (count) *count = 0;
  if (!file || !array || !count) {
    PrintMessage("ERROR (%s): Missing or invalid parameter(s)", routine);
    return 0;
  }
  short n = 0;
  if (std::fscanf(file, "%hd", &n) != 1) n = 0;
  if (n <= 0 || n >= max) {
    PrintMessage("ERROR (%s): Invalid list size %d", routine, n);
    return 0;
  }
  T* values = static_cast<T*>(std::calloc(n, sizeof(T)));
  if (!values) {
    PrintMessage("ERROR (%s): Could not allocate list size %d", routine, n);
    return 0;
  }
  int read = 0;
  if (!ReadListValues(file, values, n, &read))
    PrintMessage("ERROR (%s): Allocation size %d too small", routine, n);
  *array = values;
  *count = n;
  return 1;
}

}  // namespace

// Reads line by line: a label search looks only at the first word of every line, and the line
// scan of the C library costs far less than a loop over its characters. A word is what
// fscanf's "%4095s" would read; the stream is left just behind the label's word.
int FindLabel(std::FILE* file, const char* label) {
  if (!file || !label) return 0;
  const std::string wanted(label);  // the label may live in the buffer read into below
  char* buffer = GetScratchBuffer();
  bool inBlock = false;
  for (;;) {
    const char* raw = nullptr;
    const long length = plat::ReadLine(file, &raw);
    if (length < 0) return 0;
    const auto size = static_cast<std::size_t>(length);
    // The C library's scans: a word is compared up to its first NUL, as a C string.
    const std::size_t start = std::strspn(raw, kBlanks);
    if (start == size) continue;  // a blank line: the word is on a later one
    const std::size_t end = start + std::strcspn(raw + start, kBlanks);
    const std::size_t kept = std::min(end - start, kScratchMax);
    std::memcpy(buffer, raw + start, kept);
    buffer[kept] = 0;
    if (inBlock) {
      if (std::strcmp(buffer, "*/") == 0) inBlock = false;
    } else if (wanted == buffer) {
      std::size_t after = end;  // the word goes on past a NUL
      while (after < size && !IsBlank(static_cast<unsigned char>(raw[after]))) ++after;
      // A word that ends the file leaves the end-of-file mark set, as reading it would.
      if (after < size && std::fseek(file, -static_cast<long>(size - after), SEEK_CUR) != 0) return 0;
      return 1;
    } else if (std::strcmp(buffer, "/*") == 0) {
      inBlock = true;
    }
  }
}

int FindKeyLine(std::FILE* file, const char* key, char* out, std::size_t outSize) {
  if (out && outSize > 0) out[0] = 0;
  if (!file) return 0;
  int found = 0;
  const std::size_t keyLength = key ? std::strlen(key) : 0;
  int c = 0;
  while (key && !found && (c = plat::ReadChar(file)) != EOF) {
    std::size_t matched = 0;
    while (matched < keyLength && c == static_cast<unsigned char>(key[matched])) {
      ++matched;
      c = plat::ReadChar(file);
    }
    if (matched == keyLength && c == ':') {
      int blanks = 0;
      while ((c = plat::ReadChar(file)) == ' ') ++blanks;
      std::size_t length = 0, kept = 0;
      int last = 0;
      for (; c != EOF && c != '\n'; c = plat::ReadChar(file), ++length) {
        if (out && kept + 1 < outSize) out[kept++] = static_cast<char>(c);
        last = c;
      }
      if (last == '\r') {  // the CR of a CR LF line end is not part of the value
        --length;
        if (kept > length) --kept;
      }
      if (out && outSize > 0) out[kept] = 0;
      found = blanks > 0 && length > 0;
      if (!found && out && outSize > 0) out[0] = 0;
    }
    if (c != '\n' && c != EOF) SkipRestOfLine(file);
  }
  std::rewind(file);  // callers read on from the top either way
  return found;
}

char* ReadQuotedString(std::FILE* file) {
  if (!file) return nullptr;
  int c = plat::ReadChar(file);
  if (c != ' ') {
    if (c != EOF) std::ungetc(c, file);
    return nullptr;
  }
  while ((c = plat::ReadChar(file)) == ' ') {
  }
  if (c != '"') {
    if (c != EOF) std::ungetc(c, file);
    return nullptr;
  }
  char* buffer = GetScratchBuffer();
  std::size_t length = 0;
  while ((c = plat::ReadChar(file)) != EOF && c != '"') {
    if (c == '\r') {
      int next = plat::ReadChar(file);
      if (next != EOF) std::ungetc(next, file);
      if (next == '\n') continue;
    }
    if (length < kScratchMax) buffer[length++] = static_cast<char>(c);
  }
  buffer[length] = 0;
  return length ? NullOrAllocString(buffer) : nullptr;
}

char* NullOrAllocString(const char* text) {
  if (!text || std::strcmp(text, "<NULL>") == 0) return nullptr;
  return AllocString(text);
}

char* ReadWordAlloc(std::FILE* file) {
  const char* word = ReadWord(file);
  return word ? AllocString(word) : nullptr;
}

bool ReadTextLine(std::FILE* file, std::string* line) {
  const char* raw = nullptr;
  long length = plat::ReadLine(file, &raw);
  if (length < 0) {
    line->clear();
    return false;
  }
  if (length > 0 && raw[length - 1] == '\n') --length;
  line->assign(raw, static_cast<std::size_t>(length));
  return true;
}

char* ReadRestOfLine(std::FILE* file) {
  if (!file) return nullptr;
  char* buffer = GetScratchBuffer();
  buffer[0] = 0;
  if (std::fscanf(file, "%4095[^\n]", buffer) != 1) return nullptr;
  return WithoutTrailingCR(buffer);
}

char* ReadToSemicolon(std::FILE* file) {
  if (!file) return nullptr;
  char* buffer = GetScratchBuffer();
  buffer[0] = 0;
  if (std::fscanf(file, "%4095[^;\n]", buffer) != 1) return nullptr;
  return WithoutTrailingCR(buffer);
}

char* ReadWord(std::FILE* file) { return ScanWordAfterBlanks(file, true); }

char* ReadWordSkipBlanks(std::FILE* file) { return ScanWordAfterBlanks(file, false); }

int ReadByteValue(std::FILE* file, std::uint8_t* value) {
  unsigned short number = 0;
  if (!file || std::fscanf(file, "%hu", &number) != 1) return 0;
  if (value) *value = static_cast<std::uint8_t>(number);
  return 1;
}

int ReadSizedWordArray(std::FILE* file, std::int16_t** array, std::int16_t* count, int max) {
  return ReadSizedArray("ReadSizedWordArray", file, array, count, max);
}

int ReadSizedByteArray(std::FILE* file, std::uint8_t** array, std::int16_t* count, int max) {
  return ReadSizedArray("ReadSizedByteArray", file, array, count, max);
}

int ReadSizedWordArraySW(std::FILE* file, std::uint16_t** array, std::uint16_t n,
                         std::uint16_t* countOut, std::uint16_t* readOut) {
  if (array) *array = nullptr;
  if (!file || !array) {
    PrintMessage("ERROR (ReadSizedWordArraySW): Missing or invalid parameter(s)");
    return 0;
  }
  if (n == 0) {
    unsigned short size = 0;
    if (std::fscanf(file, "%hu", &size) == 1) n = size;
  }
  if (n == 0) {
    PrintMessage("ERROR (ReadSizedWordArraySW): Invalid list size 0");
    return 0;
  }
  auto* values = static_cast<std::uint16_t*>(std::calloc(n, sizeof(std::uint16_t)));
  if (!values) {
    PrintMessage("ERROR (ReadSizedWordArraySW): Could not allocate list size %d", n);
    return 0;
  }
  int read = 0;
  if (!ReadListValues(file, values, n, &read))
    PrintMessage("ERROR (ReadSizedWordArraySW): Allocation size %d too small", n);
  *array = values;
  if (countOut) *countOut = n;
  if (readOut) *readOut = static_cast<std::uint16_t>(read);
  return 1;
}

int WriteSizedWordArray(std::FILE* file, const std::uint16_t* array, int n) {
  if (!file || !array || n <= 0) {
    PrintMessage("ERROR (WriteSizedWordArray): Missing or invalid parameter(s)");
    return 0;
  }
  std::fprintf(file, "%d ", n);
  for (int i = 0; i < n; ++i) std::fprintf(file, "%d ", array[i]);
  std::fprintf(file, "\n");
  return 1;
}
