// The save directories: "save", which holds every save, and the current save of a data set,
// "save\Default%d", in which the game in play lives. The names built beside a save while it
// is replaced are the save code's own and never name a player's save.
#pragma once
#include <string>

// Makes "save" when missing; "ERROR (VerifyCreateBaseDirs): Could not create save" and 0
// when that fails.
int VerifyCreateBaseDirs();
const char* GetSaveDir();       // "save"
const char* GetSaveSlotBase();  // "save\Default"
// "save\Default%d": the current save of a data set.
std::string MakeSaveSlotPath(int dataSet);
const char* GetPCFileName();  // "pc.dat": the single character's file in a save
// "save\Default%d\map%d.dat" and "save\Default%d\qmstack%d.dat".
std::string MakeSaveMapPath(int dataSet, int mapId);
std::string MakeSaveQMStackPath(int dataSet, int mapId);

// Suffixes of the names beside a save (a directory or a combined file) while it is replaced.
inline constexpr const char* kSaveKeptSuffix = ".tmp";    // the old version, until the new one is taken up
inline constexpr const char* kSaveStagedSuffix = "-new";  // the new version while it is built
inline constexpr const char* kSaveConvSuffix = "-conv";   // a conversion's result while it is built
inline constexpr const char* kSaveDoomedSuffix = "-old";  // an old version on its way out
// save + suffix.
std::string SaveSidePath(const char* save, const char* suffix);
