// Loading script files into scripts: a list of CScriptLine keyed by line ID, in file order
// (included lines at the place of their INCLUDE: line). The script owns its lines; whoever
// loaded it frees it with DeleteScript.
#pragma once
#include <cstdint>
#include <cstdio>

#include "framework/typed_lists.h"

class CScriptLine;

using CScript = CVPIListOf<CScriptLine>;

// Most lines a script may hold: the engine's step limit is 16-bit.
constexpr int kMaxScriptLines = 32767;

// "DATA<dataSet>\script<id>.dat".
CScript* LoadScriptByID(int dataSet, std::uint16_t scriptId);
// The script behind the file's first "SCRIPT:" line; nullptr, without a message, for a
// missing file or a file without one.
CScript* LoadScriptFile(const char* path, int dataSet);
// The loader proper, on a file positioned behind its "SCRIPT:" token. dataSet locates the
// included files. nullptr after an error line (or silently, see the .cpp).
CScript* LoadScriptOpenFile(std::FILE* file, int dataSet);
void DeleteScript(CScript* script);
// A deep copy: every line and its arguments in the same slots. nullptr for nullptr or out of
// memory.
CScript* CopyScript(const CScript* source);
