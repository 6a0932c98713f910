// The data-file strip tool's routines: a scenario's text files without their comments and
// blank lines, one file or every ".dat" file of a directory.
#pragma once

// source to destination, which must not exist yet. 1/0; a failure says why and leaves no
// destination behind.
int StripTextFile(const char* source, const char* destination);
// Every plain file of source whose extension is "dat" to the same name in destination (an
// existing directory); count gets how many. None of the targets may exist: they are all
// checked before the first is written, and a failure removes what this call wrote. 1/0.
int StripTextFileDir(const char* source, const char* destination, int* count);
