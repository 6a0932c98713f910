// CRC-32 (the polynomial of zip and PNG) over bytes and over whole files.
#pragma once
#include <cstddef>
#include <cstdint>

// crc of the bytes following the bytes that gave crc (0 to start).
std::uint32_t Crc32(const void* bytes, std::size_t size, std::uint32_t crc = 0);
// The size and CRC-32 of a file (a resolved path); 0 when it cannot be read.
int FileCrc32(const char* path, std::uint64_t* size, std::uint32_t* crc);
