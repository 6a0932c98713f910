// The frame-set part of TILESET.dat and the frame files it lists.
#include "display/frame_set_loader.h"

#include <memory>
#include <new>

#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/console.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "platform/paths.h"
#include "platform/text_stream.h"

namespace {

// A null prefix gives plain "TILESET.dat"; "VM" gives "VMTILESET.dat".
std::string TileSetFileName(const char* prefix) { return std::string(prefix ? prefix : "") + "TILESET.dat"; }

}  // namespace

// Only an end of file met before the first character returns 0. An empty line returns 1 with an
// empty string, and a last line without a line break is still delivered.
int ReadTileSetLine(std::FILE* file, std::string* line) {
  line->clear();
  // The character stays an int until it is stored, so that EOF is not confused with a byte of
  // value 0xFF.
  int c = plat::ReadChar(file);
  if (c == EOF) return 0;
  while (c != EOF && c != '\n') {
    line->push_back(static_cast<char>(c));
    c = plat::ReadChar(file);
  }
  // A carriage return left on the line would stick to its last word, and "END\r" would not compare
  // equal to "END".
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return 1;
}

// Skips leading blanks and tabs: "  F: 3 7" gives "F:" with *after = 4. A blank line gives an
// empty word and the line's length, so a pointer formed from *after still lands on the terminator.
std::string FirstWord(const std::string& line, std::size_t* after) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) {
    *after = line.size();
    return std::string();
  }
  std::size_t end = line.find_first_of(" \t", start);
  if (end == std::string::npos) end = line.size();
  *after = end;
  return line.substr(start, end - start);
}

// Stops at the first number missing; those before it have already been written to their targets.
bool ReadHeadNumbers(const char* head, std::initializer_list<FileNumber*> out) {
  CLineCursor values(head);
  for (FileNumber* n : out)
    if (!values.Number(n)) return false;
  return true;
}

// Refuses the image unless width, height and cell size all match the set, and appends it only
// after that check, so a failed load adds nothing.
int LoadFrameByID(CBArraySet* frameSet, std::uint16_t id, const char* dir, const char* prefix) {
  if (!frameSet || !dir) return 0;
  char name[64];
  // The ID is printed unsigned: prefix "VM" and ID 40000 give "VM40000.til". A name too long for
  // the buffer is cut, not overrun.
  std::snprintf(name, sizeof name, "%s%d.til", prefix ? prefix : "", static_cast<int>(id));
  CBArray image;
  std::string path;
  if (!plat::JoinContainedPath(dir, name, &path)) {
    PrintMessage("ERROR (LoadFrameByID): Could not load %s/%s", ShownPath(dir).c_str(), name);
    return 0;
  }
  if (!image.Load(path.c_str())) {
    PrintMessage("ERROR (LoadFrameByID): Could not load %s (%s)", ShownPath(path.c_str()).c_str(), GetLastErrorText());
    return 0;
  }
  int width = 0, height = 0, cellSize = 0, setWidth = 0, setHeight = 0, setCellSize = 0;
  frameSet->GetSize(&setWidth, &setHeight, &setCellSize);
  image.GetSize(&width, &height, &cellSize);
  // An image of another size would be read past its end when drawn as a frame of this set.
  if (width != setWidth || height != setHeight || cellSize != setCellSize) {
    PrintMessage("ERROR (LoadFrameByID): Could not load %s (%d x %d x %d, the set's frames are %d x %d x %d)",
                 ShownPath(path.c_str()).c_str(), width, height, cellSize, setWidth, setHeight, setCellSize);
    return 0;
  }
  // The set takes a signed 16-bit key, so IDs above 32767 are passed as negative numbers: 40000
  // becomes -25536, the same 16 bits.
  return frameSet->AddArray(static_cast<std::int16_t>(id), &image, 1);
}

// Builds the set in a local owner and hands it over only once the listed frames have loaded, so a
// failure on the way frees the partial set and leaves *frameSet untouched.
int ReadFrameSetPart(std::FILE* file, CBArraySet** frameSet, const char* dir, const char* prefix, int* failedLine) {
  // Cleared before anything can fail, so that a bad head line is reported as 0 and not as a
  // frame's line.
  if (failedLine) *failedLine = 0;
  if (!file || !frameSet) return 0;
  char head[256];
  FileNumber setId, w, h, depth, count;
  // The order of the list is the order on the line: set ID, width, height, bytes per pixel, number
  // of frames.
  if (!FindKeyLine(file, "FS", head, sizeof head) || !ReadHeadNumbers(head, {&setId, &w, &h, &depth, &count})) {
    PrintMessage("ERROR (LoadCreateFS): Missing or incomplete FS: line");
    return 0;
  }
  // As "%d" reads: saturated at the 64-bit range, then cut to int.
  const auto width = static_cast<int>(w.Saturated()), height = static_cast<int>(h.Saturated());
  const auto bytesPerPixel = static_cast<int>(depth.Saturated()), capacity = static_cast<int>(count.Saturated());
  std::unique_ptr<CBArraySet> set(new (std::nothrow) CBArraySet());
  if (!set || !set->Init(width, height, bytesPerPixel, capacity, 0)) {
    PrintMessage("ERROR (LoadCreateFS): Could not create a frame set of %d frames of %d x %d x %d", capacity, width,
                 height, bytesPerPixel);
    return 0;
  }
  DebugTextNoLF("DBG: Creating frames:");
  std::string line;
  int result = 1;
  int lineNo = 0;
  while (result && ReadTileSetLine(file, &line)) {
    ++lineNo;
    std::size_t after = 0;
    const std::string word = FirstWord(line, &after);
    if (word == "END") break;
    // Lines with another first word are skipped, not treated as errors; a part without "END" is
    // read to the end of the file.
    if (word != "F:") continue;
    const char* cursor = line.c_str() + after;
    std::size_t used = 0;
    const FileNumber low = LeadingNumber(cursor, &used);
    if (used == 0) continue;
    // used first gives the place to go on from and is then overwritten; 0 now means that no second
    // number follows.
    const FileNumber high = LeadingNumber(cursor + used, &used);
    // Both bounds are cut to 16 bits. "F: 3 7" loads frames 3 to 7, "F: 5" loads frame 5 alone,
    // and "F: 7 3" loads none.
    const long first = static_cast<std::uint16_t>(low.Saturated());
    const long last = used > 0 ? static_cast<std::uint16_t>(high.Saturated()) : first;
    // The counter must be wider than 16 bits: with last at 65535 a 16-bit one would wrap to 0 and
    // the loop would not end.
    for (long id = first; id <= last; ++id) {
      DebugTextNoLF(" %ld", id);
      if (!LoadFrameByID(set.get(), static_cast<std::uint16_t>(id), dir, prefix)) {
        if (failedLine) *failedLine = lineNo;
        // The break leaves only the range loop; the cleared result ends the line loop as well.
        result = 0;
        break;
      }
    }
  }
  DebugNewLine();
  // Done before the result is tested, so the file is back at its start after a failed frame too.
  std::rewind(file);
  if (!result) return 0;
  *frameSet = set.release();
  return 1;
}

int LoadCreateFS(CBArraySet** frameSet, const char* dir, const char* prefix) {
  if (!frameSet || !dir) return 0;
  const std::string name = TileSetFileName(prefix);
  std::string path;
  if (!plat::JoinContainedPath(dir, name.c_str(), &path)) return 0;
  FileHandle file(OpenFileChecked(path.c_str(), "r"));
  if (!file) {
    // The general warning is printed only when ReportUnreadableFile returns 0.
    if (!ReportUnreadableFile("LoadCreateFS", path.c_str()))
      DebugText("WARNING (LoadCreateFS): Could not open file: %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  DebugMessage("Loading frameset: %s", ShownPath(path.c_str()).c_str());
  int line = 0;
  const int result = ReadFrameSetPart(file.get(), frameSet, dir, prefix, &line);
  file.reset();
  // line is still 0 when the failure was not tied to a frame.
  if (!result) ReportFileNotLoaded("LoadCreateFS", path.c_str(), line);
  return result;
}

int LoadCreateFSByDataID(CBArraySet** frameSet, int dataSet, const char* prefix) {
  // The temporary that DataSetDir returns lives until the whole call has finished, so its c_str()
  // stays valid throughout the load.
  return LoadCreateFS(frameSet, DataSetDir(dataSet).c_str(), prefix);
}
