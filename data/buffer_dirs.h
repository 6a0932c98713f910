// The file buffer of a map group: the directory "save\Buffer%d" that holds the object lists
// of the group's maps while the party moves between them.
#pragma once

// "save\Buffer%d".
const char* BufferDirPath(int group, char* out, int size);
// Makes the directory (and "save" when missing); "ERROR (CreateBufferDir): Could not create
// %s" and 0 when it cannot.
int CreateBufferDir(int group);
// Deletes it with its files when present; "ERROR (DeleteBufferDir): Could not delete %s" and
// 0 when that fails. A missing directory gives 1.
int DeleteBufferDir(int group);
