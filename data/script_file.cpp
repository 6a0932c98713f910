// The script loader: the script file grammar behind "SCRIPT:", one level of INCLUDE:, and the
// freeing of loaded scripts.
#include "data/script_file.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "data/command_words.h"
#include "data/script_line.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/number_reader.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "framework/vpi_list.h"
#include "platform/paths.h"
#include "platform/text_stream.h"

static_assert(kTokenBufferSize == 512, "the token scan widths are the token size - 1");

namespace {

constexpr int kMaxArgs = 256;
// Tokens and arguments pass through the token buffer, so each holds at most this much.
constexpr std::size_t kTokenMax = kTokenBufferSize - 1;

struct ScriptLoad {
  CScript* script;
  int dataSet;
  int used = 0;  // lines stored so far, in slots 0 .. used - 1
};

void SkipRestOfLine(std::FILE* file) {
  int c;
  while ((c = plat::ReadChar(file)) != EOF && c != '\n') {
  }
}

void DropRestOfCutText(std::FILE* file, const char* text, const char* stops) {
  if (std::strlen(text) < kTokenMax) return;
  int c;
  while ((c = plat::ReadChar(file)) != EOF && !std::strchr(stops, c)) {
  }
  if (c != EOF) std::ungetc(c, file);
}

void DropTrailingCR(char* text) {
  const std::size_t n = std::strlen(text);
  if (n > 0 && text[n - 1] == '\r') text[n - 1] = 0;
}

// One or more blanks, a double quote, at least one character other than a double quote
// (line breaks included), the closing quote. When the quote follows at once, the blanks and
// the opening quote are consumed and the closing quote is left for a bare argument: an
// empty quoted text gives the argument `"`.
bool ReadQuotedArg(std::FILE* file, std::string* arg) {
  int c = plat::ReadChar(file);
  if (c != ' ') {
    if (c != EOF) std::ungetc(c, file);
    return false;
  }
  while ((c = plat::ReadChar(file)) == ' ') {
  }
  if (c != '"') {
    if (c != EOF) std::ungetc(c, file);
    return false;
  }
  c = plat::ReadChar(file);
  if (c == '"' || c == EOF) {
    if (c != EOF) std::ungetc(c, file);
    return false;
  }
  arg->clear();
  for (; c != EOF && c != '"'; c = plat::ReadChar(file)) {
    if (c == '\r') {
      const int next = plat::ReadChar(file);
      if (next != EOF) std::ungetc(next, file);
      if (next == '\n') continue;
    }
    if (arg->size() < kTokenMax) arg->push_back(static_cast<char>(c));  // a longer text is cut
  }
  return true;
}

// The characters up to the next blank or line end; tabs belong to the argument.
bool ReadBareArg(std::FILE* file, std::string* arg) {
  arg->clear();
  int c;
  while ((c = plat::ReadChar(file)) != EOF && c != ' ' && c != '\n')
    if (arg->size() < kTokenMax) arg->push_back(static_cast<char>(c));
  if (c != EOF) std::ungetc(c, file);
  if (c != ' ' && !arg->empty() && arg->back() == '\r') arg->pop_back();
  return !arg->empty();
}

// The rest of a command line after its line ID. 0 ends the load; the lines that end it
// without a message are a line ID with no word after blanks (a tab before the word, too)
// and a failed allocation.
int ReadCommandLine(std::FILE* file, ScriptLoad& load, std::uint16_t lineId) {
  char* word = GetTokenBuffer();
  word[0] = 0;
  if (std::fscanf(file, "%*[ ]%511[^ \n]", word) != 1) return 0;
  DropRestOfCutText(file, word, " \n");
  DropTrailingCR(word);
  if (!word[0]) return 0;
  const std::uint16_t id = GetScriptCommandID(word);
  if (id == 0) {
    PrintMessage("ERROR (SCRIPT LOADER): Invalid command \"%s\"", word);
    return 0;
  }
  if (load.used >= load.script->GetCount()) {
    PrintMessage("ERROR (SCRIPT LOADER): Too few lines (%d)", load.script->GetCount());
    return 0;
  }
  std::vector<std::string> args;
  std::string arg;
  while (static_cast<int>(args.size()) < kMaxArgs &&
         (ReadQuotedArg(file, &arg) || ReadBareArg(file, &arg)))
    args.push_back(arg);

  auto line = std::unique_ptr<CScriptLine>(new (std::nothrow) CScriptLine);
  if (!line || !line->InitArgs(static_cast<int>(args.size()))) return 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    char* copy = AllocString(args[i].c_str());
    if (!copy) return 0;
    line->SetArg(static_cast<int>(i), copy);
  }
  line->SetCommandID(id);
  // Stored by slot, not with Add: Add's ring would wrap to slot 0 once the first count is
  // used up, before a -SCRIPT include grows the list.
  if (!load.script->SetAt(load.used, static_cast<std::int16_t>(lineId), line.get())) {
    PrintMessage("ERROR (SCRIPT LOADER): Could not add line ID %d", lineId);
    return 0;
  }
  line.release();
  ++load.used;
  return 1;
}

int ReadScriptLines(std::FILE* file, ScriptLoad& load, bool included);

// "INCLUDE:" name [-SCRIPT]: the name is taken inside the data set's directory.
int ReadInclude(std::FILE* file, ScriptLoad& load, bool included) {
  std::vector<std::string> words;
  if (const char* rest = ReadRestOfLine(file)) {
    const std::string text(rest);
    std::size_t pos = 0;
    while (words.size() < 2 && (pos = text.find_first_not_of(" \t", pos)) != std::string::npos) {
      const std::size_t end = text.find_first_of(" \t", pos);
      words.push_back(text.substr(pos, end - pos));
      pos = end;
    }
  }
  if (words.empty()) {
    PrintMessage("ERROR (SCRIPT LOADER): Include filename missing");
    return 0;
  }
  if (included) {
    PrintMessage("ERROR (SCRIPT LOADER): Cannot include from an include");
    return 0;
  }
  // Shown as the data files write paths; a name that would leave the data set, also by a
  // link in it, is refused like a file that cannot be opened.
  const std::string path = DataSetFile(load.dataSet, words[0].c_str());
  std::string joined;
  FileHandle include(plat::JoinContainedPath(DataSetDir(load.dataSet).c_str(), words[0].c_str(), &joined)
                         ? OpenFileChecked(joined.c_str(), "r")
                         : nullptr);
  if (!include) {
    PrintMessage("ERROR (SCRIPT LOADER): Could not open include file %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  int ok = 1;
  if (words.size() > 1 && words[1] == "-SCRIPT") {
    const std::string shown = ShownPath(path.c_str());
    int count = 0;
    if (!FindLabel(include.get(), "SCRIPT:")) {
      PrintMessage("ERROR (SCRIPT LOADER): SCRIPT command missing in include file %s", shown.c_str());
      ok = 0;
    } else if (std::fscanf(include.get(), "%d", &count) != 1 || count < 1) {
      PrintMessage("ERROR (SCRIPT LOADER): Missing or invalid buffer size in include file %s", shown.c_str());
      ok = 0;
    } else if (count > kMaxScriptLines - load.script->GetCount() || !load.script->Grow(count)) {
      PrintMessage("ERROR (SCRIPT LOADER): Could not increase buffers by %d for include file %s", count,
                   shown.c_str());
      ok = 0;
    }
  }
  return ok ? ReadScriptLines(include.get(), load, true) : 0;
}

// Line after line until the end of the file or an "END" line. 0 ends the load.
int ReadScriptLines(std::FILE* file, ScriptLoad& load, bool included) {
  char* token = GetTokenBuffer();
  bool inBlock = false;
  for (;;) {
    token[0] = 0;
    if (std::fscanf(file, "%511s", token) != 1) return 1;
    DropRestOfCutText(file, token, " \t\r\n\v\f");
    std::size_t used = 0;
    if (inBlock) {
      if (std::strcmp(token, "*/") == 0) inBlock = false;
    } else if (std::strcmp(token, "#") == 0) {
    } else if (std::strcmp(token, "/*") == 0) {
      inBlock = true;
    } else if (std::strcmp(token, "END") == 0) {
      return 1;
    } else if (std::strcmp(token, "INCLUDE:") == 0) {
      if (!ReadInclude(file, load, included)) return 0;
    } else if (const FileNumber number = LeadingNumber(token, &used); used > 0) {
      // As "%hu" reads the word: "12abc" is line 12.
      if (!ReadCommandLine(file, load, static_cast<std::uint16_t>(number.UnsignedSaturated()))) return 0;
    }
    SkipRestOfLine(file);
  }
}

}  // namespace

CScript* LoadScriptByID(int dataSet, std::uint16_t scriptId) {
  const std::string name = "script" + std::to_string(scriptId) + ".dat";
  return LoadScriptFile(DataSetFile(dataSet, name.c_str()).c_str(), dataSet);
}

CScript* LoadScriptFile(const char* path, int dataSet) {
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) return nullptr;
  return FindLabel(file.get(), "SCRIPT:") ? LoadScriptOpenFile(file.get(), dataSet) : nullptr;
}

CScript* LoadScriptOpenFile(std::FILE* file, int dataSet) {
  if (!file) return nullptr;
  // Unreadable, negative or oversized counts give no script without a message.
  int count = 0;
  if (std::fscanf(file, "%d", &count) != 1 || count < 0 || count > kMaxScriptLines) return nullptr;
  auto* script = new (std::nothrow) CScript;
  if (!script || !script->Init(count, 0)) {
    delete script;
    return nullptr;
  }
  ScriptLoad load{script, dataSet};
  if (!ReadScriptLines(file, load, false)) {
    DeleteScript(script);
    return nullptr;
  }
  return script;
}

CScript* CopyScript(const CScript* source) {
  if (!source) return nullptr;
  std::unique_ptr<CScript, decltype(&DeleteScript)> copy(new (std::nothrow) CScript, DeleteScript);
  if (!copy || !copy->Init(source->capacity, source->wrapStart)) return nullptr;
  for (int slot = 0; slot < source->capacity; ++slot) {
    const CScriptLine* line = source->GetAt(slot);
    if (!line) continue;
    auto* same = new (std::nothrow) CScriptLine;
    if (!same) return nullptr;
    copy->SetAt(slot, source->GetIDAt(slot), same);
    if (!same->InitArgs(line->argCount)) return nullptr;
    for (int i = 0; i < line->argCount; ++i)
      if (line->GetArg(i) && !same->SetArgCopy(i, line->GetArg(i))) return nullptr;
    same->SetCommandID(line->GetCommandID());
  }
  copy->next = source->next;
  return copy.release();
}

void DeleteScript(CScript* script) {
  if (!script) return;
  for (int slot = 0; slot < script->GetCount(); ++slot) delete script->GetAt(slot);
  delete script;
}
