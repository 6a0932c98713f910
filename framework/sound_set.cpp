/*
 * Reads a text file of sound definitions into a CSoundSet and plays, removes and frees the sounds
 * in it. LoadCreateSoundSet takes the file line by line and hands the text behind each keyword to
 * a line reader; the readers share one SoundSetRead, whose set is null until an "SS:" line is
 * accepted, so that line has to come before "S:" and "ALIAS:". An alias is the same CWaveSound
 * pointer in another slot, so removing and freeing compare pointers across the slots before the
 * object is deleted. Playing by ID or by pointer ends in PlaySoundMode.
 */
#include "framework/sound_set.h"

#include <cstdio>
#include <string>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "framework/vpi_list.h"
#include "framework/wave_sound.h"
#include "platform/wave_out.h"

namespace {

constexpr int kMaxSoundSetSize = 65535;

constexpr int kWaitTimeoutMs = 60000;
constexpr int kWaitStepMs = 100;

// Add overwrites the next slot of its ring: once that slot is taken the set is full.
bool SetIsFull(const CSoundSet* set) { return set->capacity <= 0 || set->GetAt(set->next) != nullptr; }

// The ID is kept as a signed 16-bit key: 40000 goes in as -25536, so each lookup has to make the
// same cast to find it again.
int AddToSet(CSoundSet* set, std::uint16_t id, CWaveSound* sound) {
  if (!set || SetIsFull(set)) return 0;
  return set->Add(static_cast<std::int16_t>(id), sound);
}

// The first whitespace-separated token; *rest points behind it.
std::string FirstToken(const std::string& line, const char** rest) {
  // A carriage return counts as blank here, so a line with a CR LF ending does not carry it into
  // its last token.
  std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos) {
    *rest = line.c_str() + line.size();
    return "";
  }
  std::size_t end = line.find_first_of(" \t\r", start);
  if (end == std::string::npos) end = line.size();
  *rest = line.c_str() + end;
  return line.substr(start, end - start);
}

// What the reading of a sound set carries from line to line.
struct SoundSetRead {
  const char* dir = nullptr;
  // Null until "SS:" makes it. LoadCreateSoundSet hands it to its caller on success and frees it
  // on failure.
  CSoundSet* set = nullptr;
  bool quiet = false;  // ended for want of a sound device, which is no fault of the file
};

// Each line reader gives false when the load ends at its line.

// "SS:" makes the set; a second "SS:" would drop the sounds loaded so far: it is ignored.
bool ReadSetSize(SoundSetRead& read, const char* rest) {
  std::size_t used = 0;
  const FileNumber size = LeadingNumber(rest, &used);
  const auto capacity = static_cast<int>(size.Saturated());  // as "%d" reads
  // An "SS:" without a number ends the load even when a set exists, because that test comes before
  // the one for a second "SS:".
  if (used == 0) return false;
  if (read.set) return true;
  if (capacity < 1 || capacity > kMaxSoundSetSize) {
    // Sound IDs are 16-bit: a larger set is a broken file, refused before allocating.
    PrintMessage("ERROR (LoadCreateSoundSet): Invalid set size %d", capacity);
    return false;
  }
  read.set = new CSoundSet;
  // When Init fails the set stays in read, and the failed load then frees it.
  return read.set->Init(capacity, 0) != 0;
}

// "S:" loads one sound or a range of them.
bool ReadSounds(SoundSetRead& read, const char* rest) {
  CLineCursor values(rest);
  FileNumber low, high;
  // Counts the leading numbers found: "5 9" gives 2, "5" gives 1, no number gives 0. The second is
  // not tried when the first is missing.
  const int n = !values.Number(&low) ? 0 : !values.Number(&high) ? 1 : 2;
  // As "%hu" reads.
  const auto first = static_cast<std::uint16_t>(low.UnsignedSaturated());
  auto last = static_cast<std::uint16_t>(high.UnsignedSaturated());
  CSoundSet* set = read.set;
  if (!set) return false;
  // A line without numbers is passed over, while an "S:" before the set exists ends the load.
  if (n < 1) return true;
  if (n < 2) last = first;
  // The counter is an int on purpose: with last at 65535 a 16-bit one would wrap to 0 and the loop
  // would not end. A range written high to low loads nothing.
  for (int id = first; id <= last; ++id) {
    // Tested before the wave is read, so that a full set ends the load instead of passing for one
    // bad wave.
    if (SetIsFull(set)) {
      PrintMessage("ERROR (LoadCreateSoundSet): More sounds than the set size %d", set->capacity);
      return false;
    }
    if (!LoadSoundByID(set, static_cast<std::uint16_t>(id), read.dir)) {
      // One bad wave costs its own sound only. Without any sound device no sound can
      // open: the machine's state, not the data's; the set is not made, quietly.
      read.quiet = plat::WaveOutGetNumDevs() == 0;
      if (read.quiet) return false;
      PrintMessage("ERROR (LoadCreateSoundSet): %s", GetLastErrorText());
    }
  }
  return true;
}

// "ALIAS:" gives a loaded sound a second ID.
bool ReadAlias(SoundSetRead& read, const char* rest) {
  CLineCursor values(rest);
  FileNumber aliasId, targetId;
  const int n = !values.Number(&aliasId) ? 0 : !values.Number(&targetId) ? 1 : 2;
  const auto alias = static_cast<int>(aliasId.Saturated()), target = static_cast<int>(targetId.Saturated());
  CSoundSet* set = read.set;
  if (!set) {
    PrintMessage("ERROR (LoadCreateSoundSet, Alias): The soundset has not been created");
  } else if (n < 2) {
    PrintMessage("ERROR (LoadCreateSoundSet, Alias): Argument underrun");
  } else if (CWaveSound* sound = set->Get(static_cast<std::int16_t>(target)); !sound) {
    PrintMessage("ERROR (LoadCreateSoundSet, Alias): Could not get target %d for alias %d", target, alias);
  } else if (!AddToSet(set, static_cast<std::uint16_t>(alias), sound)) {
    PrintMessage("ERROR (LoadCreateSoundSet, Alias): Could not add object for alias %d", alias);
  } else {
    return true;
  }
  return false;
}

}  // namespace

CSoundSet* LoadDatasetSoundSet(int dataset) {
  return LoadCreateSoundSet(DataSetDir(dataset).c_str(), "SSET.dat");
}

CSoundSet* LoadCreateSoundSet(const char* dir, const char* fileName) {
  DebugMessage("Loading sound definitions");
  std::string path = DirFilePath(dir, fileName);
  FileHandle f(OpenFileChecked(path.c_str(), "r"));
  if (!f) {
    ReportUnopenedFile("LoadCreateSoundSet", path.c_str());
    return nullptr;
  }
  SoundSetRead read;
  read.dir = dir;
  bool failed = false;
  std::string line;
  int lineNo = 0;
  while (!failed && ReadTextLine(f.get(), &line)) {
    // Blank and comment lines count too, so the number in a message is the line's place in the
    // file.
    ++lineNo;
    const char* rest = nullptr;
    std::string token = FirstToken(line, &rest);
    if (token == "SS:")
      failed = !ReadSetSize(read, rest);
    else if (token == "S:")
      failed = !ReadSounds(read, rest);
    else if (token == "ALIAS:")
      failed = !ReadAlias(read, rest);
    else if (!token.empty() && token[0] != '#')
      ReportUnknownKeyword("LoadCreateSoundSet", path.c_str(), lineNo, token.c_str());
  }
  f.reset();
  if (failed) {
    if (!read.quiet) ReportFileNotLoaded("LoadCreateSoundSet", path.c_str(), lineNo);
    // The set is still null when the load failed before an "SS:" was accepted; DeleteSoundSet
    // takes that.
    DeleteSoundSet(read.set);
    return nullptr;
  }
  return read.set;
}

// Loading, opening and adding run in this order, each after the one before has worked, so the
// error text names the step that failed. Until AddToSet succeeds the sound belongs to this
// function, which deletes it on each failing path.
int LoadSoundByID(CSoundSet* set, std::uint16_t id, const char* dir) {
  if (!set) return 0;
  std::string path = DirFilePath(dir, (std::to_string(id) + ".wav").c_str());
  auto* sound = new CWaveSound;
  sound->soundId = id;
  const std::string shown = ShownPath(path.c_str());
  const char* why = nullptr;
  if (!sound->Load(path.c_str(), &why))
    SetLastErrorText("Could not load sound file %s: %s", shown.c_str(), why);
  else if (!sound->Open())
    SetLastErrorText("Could not open sound file %s on the sound device", shown.c_str());
  else if (!AddToSet(set, id, sound))
    SetLastErrorText("Could not add sound file %s to the set", shown.c_str());
  else
    return 1;
  DeleteSound(sound);
  return 0;
}

// The sound enters no set, so the caller owns it and frees it with DeleteSound.
CWaveSound* LoadSoundFile(const char* path) {
  auto* sound = new CWaveSound;
  if (!sound->Load(path) || !sound->Open()) {
    DeleteSound(sound);
    return nullptr;
  }
  return sound;
}

int DeleteSoundSet(CSoundSet* set) {
  if (!set) return 0;
  for (int slot = 0; slot < set->capacity; ++slot) {
    CWaveSound* sound = set->GetAt(slot);
    if (!sound) continue;
    // Slots holding the same pointer are emptied before the sound is deleted. With a sound in
    // slots 0 and 3, the outer loop would otherwise reach slot 3 and delete it a second time.
    for (int later = slot + 1; later < set->capacity; ++later) {
      if (set->GetAt(later) == sound && !set->RemoveAt(later))
        PrintMessage("ERROR (DeleteSoundSet): Could not remove alias at list pos %d", later);
    }
    set->RemoveAt(slot);
    DeleteSound(sound);
  }
  delete set;
  return 1;
}

int RemoveSound(CSoundSet* set, std::uint16_t id) {
  if (!set || id == 0) return 0;
  int slot = 0;
  if (!set->FindPos(static_cast<std::int16_t>(id), &slot)) return 0;
  // The pointer is taken before any slot is emptied, since the loop below needs it to find the
  // other IDs of the sound.
  CWaveSound* sound = set->GetAt(slot);
  if (!sound) return 0;
  for (int i = 0; i < set->capacity; ++i) {
    if (set->GetAt(i) == sound) set->RemoveAt(i);
  }
  return DeleteSound(sound);
}

// Does not look for the pointer in a set: a sound that is in one must be taken out of its slots
// first.
int DeleteSound(CWaveSound* sound) {
  if (!sound) return 0;
  sound->Destroy();
  delete sound;
  return 1;
}

CWaveSound* GetSoundByID(CSoundSet* set, std::uint16_t id) {
  if (!set || id == 0) return nullptr;
  return set->Get(static_cast<std::int16_t>(id));
}

int PlaySoundByID(CSoundSet* set, std::uint16_t id, int mode) {
  // Tested before the set, so ID 0 gives 1 even with a null set.
  if (id == 0) return 1;
  CWaveSound* sound = GetSoundByID(set, id);
  if (!sound) return 0;
  return PlaySoundMode(sound, mode);
}

int PlaySoundObj(CWaveSound* sound, int mode) {
  if (!sound) return 1;
  return PlaySoundMode(sound, mode);
}

int PlaySoundMode(CWaveSound* sound, int mode) {
  if (!sound) return 0;
  switch (mode) {
    case kSoundPlayOnce:
      return sound->Play(0, 0);
    case kSoundPlayLoop:
      return sound->Play(0, 1);
    case kSoundStop:
      return sound->Stop();
    case kSoundPlayKept:
      return sound->Play(1, 0);
    case kSoundReap:
      return sound->Reap();
    case kSoundWaitFinished:
      // How the wait ended is not passed on: the result is 1 even if the time ran out.
      sound->WaitFinished(kWaitTimeoutMs, kWaitStepMs);
      return 1;
    default:
      // kSoundPlayWait has no case of its own and arrives here with the unknown modes. The sound
      // starts with the same arguments as kSoundPlayKept, then is waited for.
      if (!sound->Play(1, 0)) return 0;
      sound->WaitFinished(kWaitTimeoutMs, kWaitStepMs);
      return 1;
  }
}
