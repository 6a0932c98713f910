// CWList and CWArray with their text forms.
#include "data/word_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "framework/console.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"

CWList::~CWList() { std::free(items); }

int CWList::Init(int n) {
  if (n < 0 || n > INT16_MAX) return 0;
  // A list of 0 values still gets a block of one, since calloc may return nullptr for size 0 and
  // that would look like a lack of memory.
  auto* values = static_cast<std::uint16_t*>(std::calloc(n > 0 ? n : 1, sizeof(std::uint16_t)));
  if (!values) return 0;
  return Adopt(values, n);
}

int CWList::Adopt(std::uint16_t* values, int n) {
  // On a refusal the list keeps its old block and the caller still owns values. A count of 0 may
  // come with nullptr.
  if (n < 0 || n > INT16_MAX || (n > 0 && !values)) return 0;
  // Adopting the block already held, for instance with a new count, must not free it first.
  if (values != items) std::free(items);
  items = values;
  count = static_cast<std::int16_t>(n);
  return 1;
}

CWArray::~CWArray() { std::free(items); }

int CWArray::Init(std::uint16_t* values, int newCapacity, int newCount) {
  // A refusal changes nothing and leaves the block with the caller. count may never exceed
  // capacity, which Reserve relies on.
  if (newCapacity < 0 || newCapacity > INT16_MAX || newCount < 0 || newCount > newCapacity ||
      (newCapacity > 0 && !values))
    return 0;
  if (values != items) std::free(items);
  items = values;
  capacity = static_cast<std::int16_t>(newCapacity);
  count = static_cast<std::int16_t>(newCount);
  return 1;
}

int CWArray::Reserve(int n) {
  if (n < 0) return 0;
  if (capacity >= count + n) return 1;
  // Growth starts from capacity, not count, so the room is always enough. With capacity 8 and
  // count 8, one more value gives 16 and twenty more give 28.
  const int grown = capacity + (n < 9 ? 8 : n);
  if (grown > INT16_MAX) return 0;  // capacity and count are 16-bit
  auto* values = static_cast<std::uint16_t*>(std::realloc(items, grown * sizeof(std::uint16_t)));
  // A failed realloc leaves the old block valid, so items is replaced only after this test and the
  // array keeps its values.
  if (!values) return 0;
  // realloc leaves the added part uninitialised.
  std::fill(values + capacity, values + grown, 0);
  items = values;
  capacity = static_cast<std::int16_t>(grown);
  return 1;
}

int CWArray::Add(std::uint16_t value) { return AddMany(&value, 1); }

int CWArray::AddMany(const std::uint16_t* values, int n) {
  if (n < 0 || (n > 0 && !values)) return 0;
  // Returns before memcpy, which must not be given nullptr even for 0 bytes.
  if (n == 0) return 1;
  // This may move the block, so values must not point into this array.
  if (!Reserve(n)) return 0;
  std::memcpy(items + count, values, n * sizeof(std::uint16_t));
  count = static_cast<std::int16_t>(count + n);
  return 1;
}

int CWArray::Contains(std::uint16_t value) const {
  // With no block yet, both ends of the range are nullptr and the answer is 0.
  return std::find(items, items + count, value) != items + count;
}

int LoadCreateWORDArrayOpenFile(std::FILE* file, int max, std::uint16_t** values, int* count) {
  // Cleared before any check, so a caller that passed both pointers finds nullptr and 0 after a
  // failure.
  if (values) *values = nullptr;
  if (count) *count = 0;
  if (!file || !values || !count) {
    PrintMessage("ERROR (LoadCreateWORDArrayOpenFile): Missing param(s)");
    return 0;
  }
  if (max < 1) {
    PrintMessage("ERROR (LoadCreateWORDArrayOpenFile): Max size out of range (%d)", max);
    return 0;
  }
  auto* buffer = static_cast<std::uint16_t*>(std::malloc(max * sizeof(std::uint16_t)));
  if (!buffer) {
    PrintMessage("ERROR (LoadCreateWORDArrayOpenFile): Could not allocate array buffer of %d elements",
                 max);
    return 0;
  }
  int n = 0;
  while (const char* word = ReadWord(file)) {
    // The surplus is noticed only after a word too many was read. With max 3 and five words, three
    // are kept, the fourth brings the message and the fifth is not read here; the call still
    // returns 1.
    if (n >= max) {
      PrintMessage("ERROR (LoadCreateWORDArrayOpenFile): Array exceeds max size (%d)", max);
      break;
    }
    buffer[n++] = LeadingNumber(word).U16();
  }
  // An empty line is a success with nullptr and 0, so callers must go by the return value and not
  // by the pointer.
  if (n == 0) {
    std::free(buffer);
    return 1;
  }
  auto* exact = static_cast<std::uint16_t*>(std::malloc(n * sizeof(std::uint16_t)));
  if (!exact) {
    PrintMessage("ERROR (LoadCreateWORDArrayOpenFile): Could not allocate array of %d elements", n);
    std::free(buffer);
    return 0;
  }
  std::memcpy(exact, buffer, n * sizeof(std::uint16_t));
  std::free(buffer);
  *values = exact;
  *count = n;
  return 1;
}

CWList* LoadCreateWORDListOpenFile(std::FILE* file, int max) {
  std::uint16_t* values = nullptr;
  int n = 0;
  if (!LoadCreateWORDArrayOpenFile(file, max, &values, &n)) return nullptr;
  auto* list = new (std::nothrow) CWList;
  // For an empty line this adopts nullptr with a count of 0, which Adopt allows.
  if (!list || !list->Adopt(values, n)) {
    PrintMessage("ERROR (LoadCreateWORDListOpenFile): Failed to create object");
    // Freed here because a refused Adopt has not taken the block, so deleting the list does not
    // free it again.
    std::free(values);
    delete list;
    return nullptr;
  }
  return list;
}

CWList* LoadCreateWListSWOpenFile(std::FILE* file, int size) {
  // A size of 0 takes the size written before the values.
  if (size < 0 || size > INT16_MAX) {
    PrintMessage("ERROR (LoadCreateWListSWOpenFile): Failed to create object");
    return nullptr;
  }
  std::uint16_t* values = nullptr;
  std::uint16_t n = 0;
  if (!ReadSizedWordArraySW(file, &values, static_cast<std::uint16_t>(size), &n, nullptr))
    return nullptr;
  auto* list = new (std::nothrow) CWList;
  // n can reach 65535 but a list holds at most 32767 values; a longer one is refused by Adopt and
  // freed below.
  if (!list || !list->Adopt(values, n)) {
    PrintMessage("ERROR (LoadCreateWListSWOpenFile): Failed to create object");
    std::free(values);
    delete list;
    return nullptr;
  }
  return list;
}

int WriteSizedWordArraySW(std::FILE* file, const CWList* list, const char* tag) {
  if (!file || !list) {
    PrintMessage("ERROR (WriteSizedWordArraySW): Missing or invalid parameter(s)");
    return 0;
  }
  if (list->count <= 0) return 1;
  std::fputs(tag ? tag : "", file);
  for (int i = 0; i < list->count; ++i) std::fprintf(file, "%d ", list->items[i]);
  std::fprintf(file, "\n");
  return 1;
}
