// The combined file (.cf): the plain files of one directory packed into one file.
// Header "BRAXOLINDE1997 CF1" and a zero byte; per file its bare name and a zero byte, a
// 4-byte little-endian size and the bytes. Errors are printed; 1 success, 0 failure.
#pragma once

inline constexpr const char* kCombinedFileHeader = "BRAXOLINDE1997 CF1";

// A directory without plain files writes nothing and gives 1.
int CFCombineDirFiles(const char* srcDir, const char* cfPath);
// Member names must be bare file names; a refused name or a file cut short fails.
int CFUncombineDirFiles(const char* cfPath, const char* dstDir);
// Every subdirectory S of srcRoot to cfDir/S.cf. Subdirectory and archive names must be
// member names (IsCombinedMemberName) in all three; another name fails the routine.
int CFCombineAllSubDirs(const char* srcRoot, const char* cfDir);
// 1 every archive matches its subdirectory, 2 a difference (its _TMP_ directory is left), 0 error.
int CFVerifyAllSubDirs(const char* srcRoot, const char* cfDir);
// Every cfDir/X.cf to dstRoot/X.
int CFUncombineAllSubDirs(const char* cfDir, const char* dstRoot);

// 1 when name can be a member: not empty, not "." or "..", no "/" or "\", at most 255 bytes.
int IsCombinedMemberName(const char* name);
