/*
 * Records the size and CRC-32 of a save's game files in a text manifest, and later compares a
 * directory, or the results of an unpack, with that record. Writing and checking share
 * ScanGameFiles and the name test IsSaveGameFile, so both agree on which files count. Writing may
 * reuse sums remembered in knownSums, while a check reads the bytes. The manifest has to be
 * written after the files it covers, because its values come from what is on disk at that moment.
 * VerifySave turns the outcome into load or refuse.
 */
#include "data/save_manifest.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

#include "data/save_file_writer.h"
#include "framework/checksum.h"
#include "framework/combined_file.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/text_reader.h"
#include "platform/system.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

constexpr const char* kHeader = "BRAXOLINDE1997 DATA V1";

struct Entry {
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
};
// By the name as found on disk.
using Entries = std::map<std::string, Entry>;

std::string Lower(const char* text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Expects name already in lower case. The length test demands at least one character between
// prefix and suffix: "pc.dat" has 6 characters, 2 + 4, and fails, while "pc12.dat" leaves "12".
// "pcid3.dat" fails with the prefix "pc" at the "i" and matches with "pcid".
bool NumberedName(const std::string& name, const char* prefix, const char* suffix) {
  const std::size_t p = std::strlen(prefix), s = std::strlen(suffix);
  if (name.size() <= p + s || name.compare(0, p, prefix) != 0 || name.compare(name.size() - s, s, suffix) != 0)
    return false;
  for (std::size_t i = p; i < name.size() - s; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// The checksums read so far, by the file as it was: a save carries most of its files over
// from the one before as links to the same files, and a file unchanged (the same inode, size
// and write time: the game replaces its files whole, never writes them in place) has the same
// bytes. Only a manifest being written takes them; a check reads every file.
std::unordered_map<plat::FileStamp, Entry, plat::FileStampHash> knownSums;
constexpr std::size_t kMaxKnownSums = std::size_t{1} << 16;  // then forgotten, and read again

// The game files of dir with their sizes and checksums (with known, those of knownSums taken
// as they are); 0 when dir cannot be read.
int ScanGameFiles(const std::string& resolvedDir, Entries* out, std::string* unreadable, bool known) {
  const int scan = plat::OpenDirScan(resolvedDir.c_str());
  if (scan < 0) return 0;
  // A sum is kept only for a file whose stamp a write after the reading moves
  // (plat::IsSettledStamp).
  const std::int64_t settled = plat::FileClockNow();
  plat::FindData entry;
  int ok = 1;
  while (ok && plat::NextDirEntry(scan, &entry)) {
    if (!IsSaveGameFile(entry.name.c_str())) continue;
    Entry e;
    const std::string path = resolvedDir + "/" + entry.name;
    // A link or a directory under a game file's name is no file of the save.
    const bool file = (entry.attributes & plat::kFileAttrNormal) != 0;
    // A stamp without an inode identifies no file, so it is never looked up.
    const auto sum = file && entry.stamp.inode ? knownSums.find(entry.stamp) : knownSums.end();
    if (known && sum != knownSums.end()) {
      e = sum->second;
    } else if (!file || !FileCrc32(path.c_str(), &e.size, &e.crc)) {
      // The first unreadable file ends the scan. Its name is what separates this failure from a
      // directory that could not be opened, which leaves the string as it was.
      if (unreadable) *unreadable = entry.name;
      ok = 0;
    } else if (e.size == entry.stamp.size && plat::IsSettledStamp(entry.stamp, settled)) {
      // Reached only when the bytes read match the size in the stamp, so a file that grew or
      // shrank since it was listed is not remembered.
      if (knownSums.size() >= kMaxKnownSums) knownSums.clear();
      knownSums[entry.stamp] = e;
    }
    (*out)[entry.name] = e;
  }
  plat::CloseDirScan(scan);
  return ok;
}

}  // namespace

int IsSaveGameFile(const char* name) {
  if (!name) return 0;
  const std::string n = Lower(name);
  // The manifest's own name matches none of these patterns, so it never lists itself.
  for (const char* fixed : {"version.dat", "save.dat", "party.dat", "pc.dat"})
    if (n == fixed) return 1;
  for (const char* prefix : {"pc", "pcid", "map", "trigsave", "qmstack", "egsave"})
    if (NumberedName(n, prefix, ".dat")) return 1;
  return NumberedName(n, "", ".map") ? 1 : 0;
}

int WriteSaveManifest(const char* dir, const char* routine) {
  const std::string resolved = plat::ResolvePath(dir);
  const std::string path = resolved + "/" + kSaveManifestName;
  Entries entries;
  CSaveFileWriter writer;
  // The scan runs first: when it fails, the writer is never opened.
  if (!ScanGameFiles(resolved, &entries, nullptr, true) || !writer.Open(path.c_str())) {
    PrintMessage("ERROR (%s): Could not write %s", routine, ShownPath(path.c_str()).c_str());
    return 0;
  }
  std::FILE* f = writer.File();
  // The count goes ahead of the entries, so that a file that lost its tail can be recognised.
  std::fprintf(f, "%s\n\nFILES: %d\n", kHeader, static_cast<int>(entries.size()));
  // The map gives the entries in name order. Size 1024 and sum 0xbeef for map3.dat become "F: 1024
  // 0000beef map3.dat"; the check insists on those eight lower-case digits.
  for (const auto& [name, e] : entries)
    std::fprintf(f, "F: %" PRIu64 " %08" PRIx32 " %s\n", e.size, e.crc, name.c_str());
  if (!writer.Commit()) {
    PrintMessage("ERROR (%s): Could not write %s", routine, ShownPath(path.c_str()).c_str());
    return 0;
  }
  return 1;
}

SaveCheck CheckSaveManifest(const char* dir, std::string* why, const std::vector<CCombinedMember>* unpacked) {
  std::string reason;
  if (!why) why = &reason;
  const std::string resolved = plat::ResolvePath(dir);
  const std::string path = resolved + "/" + kSaveManifestName;
  std::uint32_t attributes = 0;
  // Only an absent manifest gives kNoManifest, which VerifySave accepts. One that is there but
  // cannot be opened counts as damage.
  if (!plat::GetFileAttributes(path.c_str(), &attributes)) return SaveCheck::kNoManifest;
  FileHandle f(plat::OpenRegularFile(path.c_str(), "rb"));
  if (!f) {
    *why = std::string(kSaveManifestName) + " cannot be read";
    return SaveCheck::kDamaged;
  }
  const auto bad = [&](int line, const char* what) {
    *why = std::string(kSaveManifestName) + " line " + std::to_string(line) + ": " + what;
    return SaveCheck::kDamaged;
  };
  Entries listed;
  std::string line;
  int lineNo = 0;
  // -1 means no FILES line yet, since 0 is a valid count. It also exposes a second FILES line.
  long expected = -1;
  while (ReadTextLine(f.get(), &line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line == kHeader) continue;
    // The cursor works on a C string and would silently ignore whatever follows a zero byte.
    if (line.find('\0') != std::string::npos) return bad(lineNo, "not text");
    CLineCursor cursor(line.c_str());
    const std::string keyword = cursor.Word();
    FileNumber number;
    if (keyword == "FILES:") {
      if (expected >= 0 || !cursor.Number(&number) || !number.InRange(0, 100000)) return bad(lineNo, "bad file count");
      expected = static_cast<long>(number.Saturated());
      continue;
    }
    if (keyword != "F:") return bad(lineNo, "unknown line");
    Entry e;
    if (!cursor.Number(&number) || !number.InRange(0, plat::kMaxReadFileSize)) return bad(lineNo, "bad file entry");
    const std::string crc = cursor.Word();
    const std::string name = cursor.Word();
    // Eight hex digits always fit 32 bits, so the conversion below cannot overflow. A repeated
    // name is refused here, as the map would otherwise keep just the later entry.
    if (crc.size() != 8 || crc.find_first_not_of("0123456789abcdef") != std::string::npos ||
        !IsSaveGameFile(name.c_str()) || listed.count(name))
      return bad(lineNo, "bad file entry");
    e.size = static_cast<std::uint64_t>(number.Saturated());
    e.crc = static_cast<std::uint32_t>(std::strtoul(crc.c_str(), nullptr, 16));
    listed[name] = e;
  }
  // With "FILES: 12" and 11 entries the save is refused, as it is when the FILES line is absent.
  if (expected < 0 || static_cast<long>(listed.size()) != expected) {
    *why = std::string(kSaveManifestName) + " is cut short";
    return SaveCheck::kDamaged;
  }
  Entries found;
  std::string unreadable;
  if (unpacked) {
    // Sizes and sums come from the unpack, filtered by name just as a scan would do, so that other
    // files are not reported as extra.
    for (const CCombinedMember& member : *unpacked)
      if (IsSaveGameFile(member.name.c_str())) found[member.name] = Entry{member.size, member.crc};
  } else if (!ScanGameFiles(resolved, &found, &unreadable, false)) {
    *why = unreadable.empty() ? "the directory cannot be read" : unreadable + " cannot be read";
    return SaveCheck::kDamaged;
  }
  // Names are compared exactly, case included. Size is tested before the sum because it gives the
  // more telling message.
  for (const auto& [name, e] : listed) {
    const auto it = found.find(name);
    if (it == found.end()) {
      *why = name + " is missing";
      return SaveCheck::kDamaged;
    }
    if (it->second.size != e.size) {
      *why = name + " is " + std::to_string(it->second.size) + " bytes, not " + std::to_string(e.size);
      return SaveCheck::kDamaged;
    }
    if (it->second.crc != e.crc) {
      *why = name + " does not match its checksum";
      return SaveCheck::kDamaged;
    }
  }
  // The opposite direction: a game file left from another save can be intact in itself and still
  // not belong here.
  for (const auto& [name, e] : found)
    if (!listed.count(name)) {
      *why = name + " is not part of the save";
      return SaveCheck::kDamaged;
    }
  return SaveCheck::kWhole;
}

int VerifySave(const char* dir, const char* shown, const std::vector<CCombinedMember>* unpacked) {
  std::string why;
  // A damaged save leaves the switch for the message below; the other two results return 1.
  switch (CheckSaveManifest(dir, &why, unpacked)) {
    case SaveCheck::kWhole:
      return 1;
    case SaveCheck::kNoManifest:
      DebugMessage("Save %s has no manifest: an older save, loaded unchecked", shown);
      return 1;
    case SaveCheck::kDamaged:
      break;
  }
  PrintMessage("Save %s is damaged: %s", shown, why.c_str());
  return 0;
}
