// CTextReader: the keyword grammar over one file and one level of include.
#include "framework/text_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/shared_buffers.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "platform/paths.h"
#include "platform/text_stream.h"

static_assert(kTokenBufferSize == 512, "the token scan width is the token size - 1");

namespace {

// First word of the engine's own files: a header line that may stand anywhere.
constexpr const char* kHeaderWord = "BRAXOLINDE1997";

// The count of a "LIST:" line; checked before anything is allocated.
int ScanListSize(std::FILE* file, int* n) {
  return std::fscanf(file, "%d", n) == 1 && *n >= 0 && *n <= kMaxFileListSize;
}

}  // namespace

CTextReader::CTextReader() : token_(GetTokenBuffer()), line_(GetScratchBuffer()) {}

CTextReader::~CTextReader() = default;

int CTextReader::Open(const char* path) {
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) return 0;
  file_ = std::move(file);
  outer_.reset();
  path_ = path;
  tokenFile_ = nullptr;
  tokenPos_ = -1;
  fileMark_ = LineMark();
  outerMark_ = LineMark();
  return 1;
}

const char* CTextReader::GetPath() const {
  return tokenFile_ && tokenFile_ == file_.get() && outer_ ? includePath_.c_str() : path_.c_str();
}

int CTextReader::GetLine() const {
  // An include that has ended is closed: its lines can no longer be counted.
  if (!tokenFile_ || (tokenFile_ != file_.get() && tokenFile_ != outer_.get())) return 0;
  return LineAtPosition(tokenFile_, tokenPos_, tokenFile_ == file_.get() ? &fileMark_ : &outerMark_);
}

int CTextReader::IsEOF() const { return file_ ? std::feof(file_.get()) : 1; }

int LineAtPosition(std::FILE* file, long pos, LineMark* mark) {
  if (!file || pos < 0) return 0;
  const long here = std::ftell(file);
  const bool atEnd = std::feof(file) != 0;
  const LineMark start = mark && mark->pos <= pos ? *mark : LineMark();
  if (here < 0 || std::fseek(file, start.pos, SEEK_SET) != 0) return 0;
  int line = start.line;
  long at = start.pos;
  // Counted a block at a time: an error line is asked for far into a long file.
  char block[4096];
  while (at < pos) {
    const std::size_t want = static_cast<std::size_t>(std::min<long>(pos - at, sizeof block));
    const std::size_t got = std::fread(block, 1, want, file);
    for (const char* p = block; (p = static_cast<const char*>(std::memchr(p, '\n', block + got - p))); ++p) ++line;
    at += static_cast<long>(got);
    if (got < want) break;
  }
  if (mark) *mark = LineMark{at, line};
  std::fseek(file, here, SEEK_SET);
  if (atEnd) plat::ReadChar(file);  // the reader tests the end-of-file flag, which a seek clears
  return line;
}

char* CTextReader::NextToken() {
  bool inBlock = false;
  while (file_) {
    if (std::feof(file_.get())) {
      if (!outer_) return nullptr;
      // The outer file resumes where its loader stopped: behind the include keyword's line.
      file_ = std::move(outer_);
      fileMark_ = outerMark_;
      outerMark_ = LineMark();
      inBlock = false;
      continue;
    }
    token_[0] = 0;
    int next;  // the blanks the scan would skip, so that the position is the keyword's own
    while ((next = plat::ReadChar(file_.get())) != EOF && std::strchr(" \t\r\n\v\f", next)) {
    }
    if (next != EOF) std::ungetc(next, file_.get());
    tokenFile_ = file_.get();
    tokenPos_ = std::ftell(file_.get());
    if (std::fscanf(file_.get(), "%511s", token_) == 1 && std::strlen(token_) == kTokenBufferSize - 1) {
      int c;  // a cut keyword drops the rest of its characters
      while ((c = plat::ReadChar(file_.get())) != EOF && !std::strchr(" \t\r\n\v\f", c)) {
      }
      if (c != EOF) std::ungetc(c, file_.get());
    }
    if (inBlock) {
      if (std::strcmp(token_, "*/") == 0) inBlock = false;
    } else if (std::strcmp(token_, "/*") == 0) {
      inBlock = true;
    } else if (token_[0] != '#' && std::strcmp(token_, kHeaderWord) != 0) {
      // The empty token at the end of a file that ends with a line break is returned too:
      // loaders skip it like any keyword they do not know.
      return token_;
    }
    SkipLine();
  }
  return nullptr;
}

// The line buffer is the scratch buffer that the free routines read into.
char* CTextReader::ReadLine() { return ReadRestOfLine(file_.get()) ? line_ : nullptr; }

char* CTextReader::ReadWord() { return ::ReadWord(file_.get()) ? line_ : nullptr; }

char* CTextReader::ReadWordSkipBlanks() { return ::ReadWordSkipBlanks(file_.get()) ? line_ : nullptr; }

int CTextReader::ReadUShort(std::uint16_t* value) {
  unsigned short number = 0;
  if (!file_ || !value || std::fscanf(file_.get(), "%hu", &number) != 1) return 0;
  *value = number;
  return 1;
}

int CTextReader::ReadInt(std::int32_t* value) {
  int number = 0;
  if (!file_ || !value || std::fscanf(file_.get(), "%d", &number) != 1) return 0;
  *value = number;
  return 1;
}

int CTextReader::ReadShort(std::int16_t* value) {
  short number = 0;
  if (!file_ || !value || std::fscanf(file_.get(), "%hd", &number) != 1) return 0;
  *value = number;
  return 1;
}

int CTextReader::ReadByte(std::uint8_t* value) { return ReadByteValue(file_.get(), value); }

int CTextReader::SkipLine() {
  if (!file_) return 0;
  int c;
  while ((c = plat::ReadChar(file_.get())) != EOF && c != '\n') {
  }
  return 1;
}

int CTextReader::SeekKeyword(const char* key) { return FindLabel(file_.get(), key); }

int CTextReader::SeekList() { return SeekKeyword("LIST:"); }

CVPIList* CTextReader::ReadVPIList() {
  auto* list = new (std::nothrow) CVPIList;
  if (!list || !ReadListSlots(list)) {
    delete list;
    return nullptr;
  }
  return list;
}

CVPList* CTextReader::ReadVPList(int noSeek) {
  auto* list = new (std::nothrow) CVPList;
  if (!list || !ReadListSlots(list, noSeek)) {
    delete list;
    return nullptr;
  }
  return list;
}

int CTextReader::ReadListSlots(CVPIList* list) {
  int n = 0;
  return SeekList() && ScanListSize(file_.get(), &n) && list->Init(n, 0);
}

int CTextReader::ReadListSlots(CVPList* list, int noSeek) {
  int n = 0;
  return file_ && (noSeek || SeekList()) && ScanListSize(file_.get(), &n) && list->Init(n);
}

int CTextReader::InitVPList(CVPList* list) {
  int n = 0;
  if (list && SeekList() && ScanListSize(file_.get(), &n)) list->Init(n);
  return 1;
}

int CTextReader::InitVPListChecked(CVPList* list) {
  if (!list) return 1;
  int n = 0;
  if (!SeekList() || !ScanListSize(file_.get(), &n)) return 0;
  return list->Init(n);
}

int CTextReader::Include(const char* path) {
  if (outer_) {
    PrintMessage("ERROR (Include): Cannot include %s from the included file %s", ShownPath(path).c_str(),
                 ShownPath(includePath_.c_str()).c_str());
    return 0;
  }
  FileHandle included(OpenFileChecked(path, "r"));
  if (!included) {
    // A file that is there but refused (a fifo, a huge file) says why.
    const std::string why = OpenFailedAsMissing() ? std::string() : ": " + OpenFailureReason();
    PrintMessage("ERROR (Include): Could not open file %s%s", ShownPath(path).c_str(), why.c_str());
    return 0;
  }
  outer_ = std::move(file_);
  file_ = std::move(included);
  outerMark_ = fileMark_;
  fileMark_ = LineMark();
  includePath_ = path ? path : "";
  return 1;
}

int CTextReader::Include(const char* base, const char* name) {
  if (outer_) {
    PrintMessage("ERROR (Include): Cannot include %s from the included file %s", name ? name : "",
                 ShownPath(includePath_.c_str()).c_str());
    return 0;
  }
  std::string path;
  if (!name || !plat::JoinContainedPath(base ? base : "", name, &path)) {
    // Refused as written ("../", absolute), or a link of base that leads out of it.
    std::string shown = std::string(base ? base : "") + "/" + (name ? name : "");
    std::replace(shown.begin(), shown.end(), '\\', '/');
    PrintMessage("ERROR (Include): Invalid path %s", shown.c_str());
    return 0;
  }
  return Include(path.c_str());
}
