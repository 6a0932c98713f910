// Reads the input as a keyword file, handing each keyword to one of the reader's routines
// (chosen by the keyword's first character) so that every read meets every kind of text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/byte_list.h"
#include "data/word_list.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "fuzz/fuzz_console.h"

namespace {

// FindKeyLine rewinds the file, so the reading is bounded by a number of keywords.
constexpr int kMaxKeywords = 4000;

// The keyword's first byte modulo 16 picks the routine: 'A' is 65, so it takes case 1, and a
// remainder of 15 reads nothing. The cast keeps bytes above 127 from giving a negative remainder
// where char is signed. Whatever the case read, the closing SkipLine moves on before the next
// keyword.
void ReadValues(CTextReader& reader, char kind, bool& keyLineDone) {
  std::FILE* file = reader.GetFile();
  switch (static_cast<unsigned char>(kind) % 16) {
    case 0:
      reader.ReadLine();
      break;
    case 1:
      while (reader.ReadWord()) {
      }
      reader.ReadWordSkipBlanks();
      break;
    case 2: {
      // The values are never looked at, so they can stay unset when a read fails; ReadByte also
      // has to cope with a null target.
      std::uint16_t u;
      std::int32_t i;
      std::int16_t s;
      reader.ReadUShort(&u);
      reader.ReadInt(&i);
      reader.ReadShort(&s);
      reader.ReadByte(nullptr);
      break;
    }
    case 3:
      if (const char* name = reader.ReadWord()) {
        // Copied first, so the file name doesn't hang on the reader's own storage while Include
        // runs.
        const std::string copy(name);
        reader.Include("DATA1", copy.c_str());
      }
      break;
    case 4:
      delete[] ReadQuotedString(file);
      delete[] ReadWordAlloc(file);
      break;
    case 5: {
      std::int16_t* words = nullptr;
      std::int16_t count = 0;
      ReadSizedWordArray(file, &words, &count, 4096);
      // These arrays go back through std::free, while the strings of case 4 need delete[]; mixing
      // the two would trip the address sanitizer.
      std::free(words);
      break;
    }
    case 6: {
      std::uint8_t* bytes = nullptr;
      std::int16_t count = 0;
      ReadSizedByteArray(file, &bytes, &count, 256);
      std::free(bytes);
      break;
    }
    case 7: {
      std::uint16_t* words = nullptr;
      ReadSizedWordArraySW(file, &words, 0, nullptr, nullptr);
      std::free(words);
      break;
    }
    case 8: {
      delete reader.ReadVPIList();
      delete reader.ReadVPList(1);
      CVPList list;
      reader.InitVPListChecked(&list);
      break;
    }
    case 9:
      // Once per input. After the rewind the same keyword comes round again, and without the flag
      // it would rewind each time until the keyword limit.
      if (!keyLineDone) {
        keyLineDone = true;
        char out[64];
        FindKeyLine(file, "FS", out, sizeof out);
      }
      break;
    case 10: {
      // The label is the next word, copied out of the shared scratch buffer before the search
      // reads on, or "LIST:" when there is none.
      const std::string label(reader.ReadWordSkipBlanks() ? GetScratchBuffer() : "LIST:");
      reader.SeekKeyword(label.c_str());
      break;
    }
    case 11:
      ReadToSemicolon(file);
      ReadRestOfLine(file);
      break;
    case 12: {
      CBList* flags = nullptr;
      LoadCreateBListOpenFile(file, &flags);
      delete flags;
      CBListEx* set = nullptr;
      LoadCreateBListExOpenFile(file, &set);
      delete set;
      break;
    }
    case 13:
      delete LoadCreateWORDListOpenFile(file, 64);
      delete LoadCreateWListSWOpenFile(file, 0);
      break;
    case 14: {
      std::uint8_t byte;
      ReadByteValue(file, &byte);
      delete[] NullOrAllocString(ReadWord(file));
      break;
    }
    default:
      break;
  }
  reader.SkipLine();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/input.dat", data, size)) return 0;
  CTextReader reader;
  if (!reader.Open("DATA1/input.dat")) return 0;
  // Lives outside the loop so that it holds for the whole input, not for one keyword.
  bool keyLineDone = false;
  for (int n = 0; n < kMaxKeywords; ++n) {
    const char* token = reader.NextToken();
    if (!token) break;
    ReadValues(reader, token[0], keyLineDone);
  }
  return 0;
}
