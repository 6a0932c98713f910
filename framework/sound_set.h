// Sound sets: a list of CWaveSound keyed by 16-bit sound ID, read from a data set's SSET.dat;
// an alias enters the same sound under a second ID. The set owns its sounds.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CWaveSound;

using CSoundSet = CVPIListOf<CWaveSound>;

// LoadCreateSoundSet ("DATA%d", "SSET.dat").
CSoundSet* LoadDatasetSoundSet(int dataset);
// nullptr for a missing file or a load that ends on an error (the set made so far is freed);
// an error names the file, its line and the sound file that failed (nothing is said when
// the machine has no sound device at all).
CSoundSet* LoadCreateSoundSet(const char* dir, const char* fileName);
// dir/<id>.wav, loaded, its device opened and added under id. 0 also when the set is full,
// with a line naming the sound file in the last-error text.
int LoadSoundByID(CSoundSet* set, std::uint16_t id, const char* dir);
CWaveSound* LoadSoundFile(const char* path);
// Frees every sound once (aliases share it), then the set.
int DeleteSoundSet(CSoundSet* set);
// Frees the sound with that ID; every other ID naming it (its aliases, or the sound an alias
// named) goes with it. 0 for ID 0, a null set or an absent ID.
int RemoveSound(CSoundSet* set, std::uint16_t id);
int DeleteSound(CWaveSound* sound);
CWaveSound* GetSoundByID(CSoundSet* set, std::uint16_t id);

// Play modes.
enum SoundPlayMode : int {
  kSoundPlayWait = 1,     // play and wait until it ends (at most 60 s); also any unknown mode
  kSoundPlayOnce = 2,     // fire and forget
  kSoundPlayLoop = 3,     // until stopped
  kSoundStop = 4,
  kSoundPlayKept = 5,     // the caller polls it
  kSoundReap = 6,         // 1 when the kept play had finished
  kSoundWaitFinished = 7,
};
// ID 0 gives 1 without sound; a null set or an absent ID 0.
int PlaySoundByID(CSoundSet* set, std::uint16_t id, int mode);
int PlaySoundObj(CWaveSound* sound, int mode);  // a null sound gives 1
int PlaySoundMode(CWaveSound* sound, int mode);
