// File and directory routines over the platform's file services: copy, remove, rename,
// make, whole-directory copy and delete, compares, and 4-byte integers in files.
// 1 success, 0 failure unless stated.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

int ACopyFile(const char* src, const char* dst);  // overwrites dst
int ARemoveFile(const char* path);
int ARenameFile(const char* oldPath, const char* newPath);  // never replaces an existing new
int AMakeDir(const char* path);

// Whole trees. Symbolic links are never followed: a copy leaves them out, a delete removes
// the link itself. Failed entries leave one line in the last-error text; the rest goes on.
int ACopyDir(const char* src, const char* dst);
int ADeleteDir(const char* dir);
// Copies each plain file of srcDir whose name does not exist in dstDir.
int CopyMissingFiles(const char* srcDir, const char* dstDir);

// 4 bytes, little-endian; a null file gives 0.
int WriteInt32(std::FILE* file, std::int32_t value);
int ReadInt32(std::FILE* file, std::int32_t* value);

// 1 same contents, 2 different, 0 error (printed).
int CcmpareFiles(const char* a, const char* b);
// 1 the same plain files with the same contents (no recursion), 2 different, 0 error.
int CompareDirs(const char* a, const char* b);

// dir + "/" + name, for paths the engine builds itself.
std::string DirFilePath(const char* dir, const char* name);
