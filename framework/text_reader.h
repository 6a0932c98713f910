// The keyword text reader of the data, configuration and save files, and the free reading
// routines over an open FILE that the older loaders use directly.
//
// Grammar: whitespace-separated tokens; a line's first token is its keyword and its values
// follow on the same line. Skipped: lines whose first token starts with "#", "/*" ... "*/"
// blocks (first tokens only), the header line "BRAXOLINDE1997" wherever it stands, blank
// lines. Texts handed out live in the shared buffers: valid until their next use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include "framework/file_handle.h"
#include "framework/typed_lists.h"

// A place whose line is known, so that the next count on the same file goes on from it.
struct LineMark {
  long pos = 0;
  int line = 1;
};

class CTextReader {
 public:
  CTextReader();
  ~CTextReader();  // closes the current and the outer file
  CTextReader(const CTextReader&) = delete;
  CTextReader& operator=(const CTextReader&) = delete;

  int Open(const char* path);
  int IsEOF() const;

  // The keyword of the next significant line, the rest of the line left unread; nullptr at
  // the end. A file that ends with a line break gives an empty token once before the end.
  char* NextToken();
  // The rest of the line (leading blanks kept, line break not consumed); nullptr when empty.
  char* ReadLine();
  // One or more blanks, then a word; nullptr also when no blank precedes the word.
  char* ReadWord();
  char* ReadWordSkipBlanks();
  // Numbers skip blanks and line breaks first; 1 when a number was stored.
  int ReadUShort(std::uint16_t* value);
  int ReadInt(std::int32_t* value);
  int ReadShort(std::int16_t* value);
  int ReadByte(std::uint8_t* value);  // value may be nullptr: the number is only consumed
  int SkipLine();

  int SeekKeyword(const char* key);
  int SeekList();
  // "LIST:" n, then a new list of n slots (wrap start 0); nullptr with nothing allocated.
  CVPIList* ReadVPIList();
  CVPList* ReadVPList(int noSeek);
  // The same, made as the typed view of the records the list will hold (and freed as it).
  template <typename T>
  CVPIListOf<T>* ReadVPIListOf() {
    auto* list = new (std::nothrow) CVPIListOf<T>;
    if (!list || !ReadListSlots(list)) {
      delete list;
      return nullptr;
    }
    return list;
  }
  template <typename T>
  CVPListOf<T>* ReadVPListOf(int noSeek) {
    auto* list = new (std::nothrow) CVPListOf<T>;
    if (!list || !ReadListSlots(list, noSeek)) {
      delete list;
      return nullptr;
    }
    return list;
  }
  int InitVPList(CVPList* list);         // always 1
  int InitVPListChecked(CVPList* list);  // 0 without "LIST:" n or when the slots cannot be made

  // Reads another file until its end, then goes on with this one (one level).
  int Include(const char* path);
  // The same for a name from a data file, joined to base; a name that climbs out of base is
  // refused like a file that cannot be opened.
  int Include(const char* base, const char* name);

  std::FILE* GetFile() const { return file_.get(); }
  // Where the last keyword from NextToken stands, for error lines: the path of its file as
  // opened (the include's while one is read), and its 1-based line (0 when not known).
  const char* GetPath() const;
  int GetLine() const;

 private:
  // "LIST:" n (sought unless noSeek), then n slots in list; 0 when either fails.
  int ReadListSlots(CVPIList* list);
  int ReadListSlots(CVPList* list, int noSeek);

  FileHandle file_;
  char* token_;
  char* line_;
  FileHandle outer_;  // the file an include interrupted
  std::string path_;
  std::string includePath_;
  std::FILE* tokenFile_ = nullptr;
  long tokenPos_ = -1;
  // Where the line counts of file_ and outer_ stand; they move with their files.
  mutable LineMark fileMark_;
  mutable LineMark outerMark_;
};

// Largest list a "LIST:" line may announce: IDs and positions are 16-bit.
constexpr int kMaxFileListSize = 65535;

// The 1-based line on which byte position pos of file lies (line breaks before it, plus 1); the
// file's position and end-of-file state are kept. 0 when the file cannot be seeked. With a mark
// of this file, counting starts from it when pos lies behind it, and the mark moves to pos: a
// file's error lines cost one pass over it, not one each.
int LineAtPosition(std::FILE* file, long pos, LineMark* mark = nullptr);

// The next line of an open file into line, without its line break and of any length; false at
// the end of the file. For the files read line by line rather than through CTextReader.
bool ReadTextLine(std::FILE* file, std::string* line);

// Free routines; each reads through the shared scratch buffer.
int FindLabel(std::FILE* file, const char* label);
// The rest of the first line "key: value" (at least one blank after the colon) into out,
// cut to outSize; the file is rewound whether or not the key was found. 1/0.
int FindKeyLine(std::FILE* file, const char* key, char* out, std::size_t outSize);
// Heap texts below are AllocString copies (freed with delete[]).
char* ReadQuotedString(std::FILE* file);  // nullptr for none, "" and "<NULL>"
char* NullOrAllocString(const char* text);
char* ReadWordAlloc(std::FILE* file);
char* ReadRestOfLine(std::FILE* file);
char* ReadToSemicolon(std::FILE* file);
char* ReadWord(std::FILE* file);
char* ReadWordSkipBlanks(std::FILE* file);
int ReadByteValue(std::FILE* file, std::uint8_t* value);

// Sized lists: a count, then the values as blank-separated words on the same line. The
// arrays are heap blocks freed with std::free; values the line does not supply are 0.
int ReadSizedWordArray(std::FILE* file, std::int16_t** array, std::int16_t* count, int max);
int ReadSizedWordArraySW(std::FILE* file, std::uint16_t** array, std::uint16_t n,
                         std::uint16_t* countOut, std::uint16_t* readOut);
int ReadSizedByteArray(std::FILE* file, std::uint8_t** array, std::int16_t* count, int max);
int WriteSizedWordArray(std::FILE* file, const std::uint16_t* array, int n);
