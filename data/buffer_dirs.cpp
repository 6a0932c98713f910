/*
 * Creates and deletes the numbered save directory of a map group, both routines taking its path
 * from BufferDirPath.
 */
#include "data/buffer_dirs.h"

#include <cstdio>

#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "platform/files.h"

const char* BufferDirPath(int group, char* out, int size) {
  if (!out || size <= 0) return "";
  std::snprintf(out, static_cast<std::size_t>(size), "save\\Buffer%d", group);
  return out;
}

int CreateBufferDir(int group) {
  // Room enough for every int: 11 characters of text, at most 11 of number and the terminator make
  // 23.
  char path[32];
  BufferDirPath(group, path, sizeof path);
  // The parent must exist first; its own failure surfaces in the next step.
  if (!plat::IsDirectory("save")) AMakeDir("save");
  if (plat::IsDirectory(path) || AMakeDir(path)) return 1;
  PrintMessage("ERROR (CreateBufferDir): Could not create %s", ShownPath(path).c_str());
  return 0;
}

int DeleteBufferDir(int group) {
  char path[32];
  BufferDirPath(group, path, sizeof path);
  std::uint32_t attributes = 0;
  // Unreadable attributes count as an absent directory, which is success.
  if (!plat::GetFileAttributes(path, &attributes)) return 1;
  if (ADeleteDir(path)) return 1;
  PrintMessage("ERROR (DeleteBufferDir): Could not delete %s", ShownPath(path).c_str());
  return 0;
}
