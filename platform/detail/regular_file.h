// The checked open behind OpenRegularFile, for platform code that reads a file whole
// without a stream. Never included outside platform/.
#pragma once

namespace plat {

// path (as written) opened with open(2) flags: only a regular file, and with reads one no
// larger than kMaxReadFileSize, as OpenRegularFile; O_NONBLOCK stays set (it changes nothing
// for a regular file), but for a file made new (O_CREAT with O_EXCL), opened without it. The
// descriptor, or -1 with the last error set; size (optional) gets the file's size at the open.
int OpenRegularDescriptor(const char* path, int flags, bool reads, long long* size = nullptr);

}  // namespace plat
