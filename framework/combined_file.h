// The combined file (.cf): the plain files of one directory packed into one file.
// Header "BRAXOLINDE1997 CF1" and a zero byte; per file its bare name and a zero byte, a
// 4-byte little-endian size and the bytes. Errors are printed; 1 success, 0 failure.
// Every file these routines write, the combined file and each unpacked member, is written under
// a temporary name beside it and renamed into place once whole: a kill leaves it whole or absent.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kCombinedFileHeader = "BRAXOLINDE1997 CF1";

// One packed file.
struct CCombinedMember {
  std::string name;
  std::uint32_t size = 0;
  std::int64_t offset = 0;  // where its bytes start in the combined file
  std::uint32_t crc = 0;    // CRC-32 of its bytes, once they have been unpacked
};

// A directory without plain files writes nothing and gives 1.
int CFCombineDirFiles(const char* srcDir, const char* cfPath);
// Every member's name and size is read first: the whole archive is refused, nothing unpacked,
// when a name is bad, cut or repeats another (in any letter case), or a member is cut short.
// unpacked (optional) receives the members written, each named as it stands in dstDir, with
// the checksum of its bytes. staging: dstDir is an empty directory of the caller's own that is
// taken up or thrown away whole, so the members go straight to their names.
int CFUncombineDirFiles(const char* cfPath, const char* dstDir, std::vector<CCombinedMember>* unpacked = nullptr,
                        int staging = 0);
// The members of cfPath, read as the unpack reads them before it writes; 0 after printing the
// unpack's refusal (dstDir names the targets in it).
int CFReadMembers(const char* cfPath, const char* dstDir, std::vector<CCombinedMember>* members);
// Every subdirectory S of srcRoot to cfDir/S.cf. Subdirectory and archive names must be
// member names (IsCombinedMemberName) in all three; another name fails the routine.
int CFCombineAllSubDirs(const char* srcRoot, const char* cfDir);
// 1 every archive matches its subdirectory, 2 a difference (its _TMP_ directory is left), 0 error.
int CFVerifyAllSubDirs(const char* srcRoot, const char* cfDir);
// Every cfDir/X.cf to dstRoot/X.
int CFUncombineAllSubDirs(const char* cfDir, const char* dstRoot);

// 1 when name can be a member: not empty, not "." or "..", no "/" or "\", at most 255 bytes.
int IsCombinedMemberName(const char* name);
