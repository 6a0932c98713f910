// The manifest of a save directory: the name, size and CRC-32 of every file the game wrote
// into it, written last, so that a load can tell a whole save from a damaged or mixed one.
#pragma once
#include <string>
#include <vector>

struct CCombinedMember;

inline constexpr const char* kSaveManifestName = "manifest.dat";

// 1 for a name the game writes into a save (version.dat, save.dat, party.dat, pc.dat, pc%d,
// pcid%d, map%d, trigsave%d, qmstack%d, egsave%d ".dat" and %d.map), in any case. Other
// files (a plug-in's, in the directory it was given) are no part of the manifest.
int IsSaveGameFile(const char* name);

// Writes dir's manifest over the game files found there. 1, or 0 after
// "ERROR (routine): Could not write <path>".
int WriteSaveManifest(const char* dir, const char* routine);

enum class SaveCheck { kWhole, kDamaged, kNoManifest };
// Compares dir with its manifest; for a damaged save, why (naming the file) in *why. With
// unpacked, dir holds exactly those files, just written with the checksums given: only the
// manifest is read.
SaveCheck CheckSaveManifest(const char* dir, std::string* why,
                            const std::vector<CCombinedMember>* unpacked = nullptr);

// CheckSaveManifest for a load: 1 for a whole save or one older than manifests; 0 after
// "Save <shown> is damaged: <why>". Nothing of the save is changed.
int VerifySave(const char* dir, const char* shown, const std::vector<CCombinedMember>* unpacked = nullptr);
