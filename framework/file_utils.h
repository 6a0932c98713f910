// File routines every loader uses: every file of the program is opened through OpenFileChecked.
#pragma once
#include <cstdio>
#include <string>

// nullptr for a nullptr or empty path, else the file opened through the path routine; only a
// regular file opens, and none larger than plat::kMaxReadFileSize for reading. A failure
// leaves its reason in the platform's last error (file_errors.h reports it).
// Text reads (a mode starting with "r", without "b" or "+") see CR LF line ends as LF.
std::FILE* OpenFileChecked(const char* path, const char* mode);
int FileExists(const char* path);
int GetFileSize(long* size, const char* path);  // 1/0

// The directory of a data set, "DATA%d", and a file in it, "DATA%d\name".
std::string DataSetDir(int dataSet);
std::string DataSetFile(int dataSet, const char* name);
