// The commands that convert a save of an older scenario save version: the block of the
// scenario's "saveconv.dat" whose from-version is the save's, in the order written.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum SaveConvCode : std::uint8_t {
  kSaveConvType = 1,      // "TRIG" t: the commands after it convert "trigsave<t>.dat"
  kSaveConvVerLSize = 2,  // n: the trigger count must be n at this point
  kSaveConvInsert = 3,    // id [done]: a new trigger entry at trigger ID id
};

struct CSaveConvCommand {
  std::uint8_t code = 0;  // SaveConvCode
  std::string text;       // the rest of the line, leading blanks skipped
};

struct CSaveConvList {
  std::uint16_t capacity = 0;  // the block's count: the commands it may hold
  std::string fromVersion;
  std::string toVersion;
  std::vector<CSaveConvCommand> commands;
};

// The commands of "DATA<dataSet>\saveconv.dat" for a save of saveVersion; nullptr when no
// block matches, the block holds none (count 0), the file is missing, or it is malformed
// ("ERROR (LoadSaveConvList): Failed").
CSaveConvList* LoadSaveConvList(const char* saveVersion, int dataSet);
CSaveConvList* LoadSaveConvListFile(const char* path, const char* saveVersion);
void FreeSaveConvList(CSaveConvList* list);

struct CSaveConvListFree {
  void operator()(CSaveConvList* list) const { FreeSaveConvList(list); }
};
using CSaveConvListPtr = std::unique_ptr<CSaveConvList, CSaveConvListFree>;
