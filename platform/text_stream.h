// Text files read with CR LF or LF line ends alike, as a FILE* the loaders' formatted reads use.
#pragma once
#include <cstdio>

namespace plat {

// The file (path used as given) read into memory with each CR LF made LF, served as a
// read-only stream that seeks in the converted text. nullptr when it cannot be read.
std::FILE* OpenTextStream(const char* path);

// The next character of a stream, as getc, inline and without a lock: the engine's streams stay
// with the thread that opened them, and its readers take one character at a time.
inline int ReadChar(std::FILE* file) { return getc_unlocked(file); }

// The rest of the current line, its '\n' included where there is one, as *line (valid until
// this thread's next call). Its length, NUL bytes counted, or -1 at the end of the file.
long ReadLine(std::FILE* file, const char** line);

}  // namespace plat
