// LoadCVMDisplayConfig: VConfig.dat, the first-person display's settings, read keyword by
// keyword through one table of rules into the display.
#include <string>

#include "display/vector_file_reader.h"
#include "display/vm_display.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"

namespace {

struct VMConfigRead {
  CTextReader* file = nullptr;
  CVMDisplay* display = nullptr;
};

constexpr std::int64_t kIntMax = 0x7FFFFFFF;

bool ReadPair(CLineCursor& values, std::int64_t lo, std::int64_t hi, int* a, int* b) {
  FileNumber x, y;
  if (!values.Number(&x) || !values.Number(&y) || !x.InRange(lo, hi) || !y.InRange(lo, hi)) return false;
  *a = static_cast<int>(x.value);
  *b = static_cast<int>(y.value);
  return true;
}

bool ReadId(CLineCursor& values, std::uint16_t* id) {
  FileNumber n;
  if (!values.Number(&n)) return false;
  *id = n.U16();
  return true;
}

// "NONE"; "FRAME" id; "TILE" id; or a frame's number alone.
int BorderLine(VMConfigRead& r, CLineCursor& values) {
  std::uint16_t id = 0;
  if (ReadId(values, &id)) return r.display->SetBorder(kVMBorderFrame, id);
  const std::string word = values.Word();
  if (word == "NONE") return r.display->SetBorder(kVMBorderNone, 0);
  if (word == "FRAME" && ReadId(values, &id)) return r.display->SetBorder(kVMBorderFrame, id);
  if (word == "TILE" && ReadId(values, &id)) return r.display->SetBorder(kVMBorderTile, id);
  return 0;
}

int SizeLine(VMConfigRead& r, CLineCursor& values) {
  int w = 0, h = 0;
  return ReadPair(values, 1, kVMMaxImageSide, &w, &h) && r.display->SetSize(w, h);
}

int ROffsetLine(VMConfigRead& r, CLineCursor& values) {
  int x = 0, y = 0;
  return ReadPair(values, 0, kIntMax, &x, &y) && r.display->SetROffset(x, y);
}

int SideLine(VMConfigRead& r, CLineCursor& values) {
  int x = 0, y = 0;
  return ReadPair(values, 0, kIntMax, &x, &y) && r.display->SetSide(x, y);
}

int RowsLine(VMConfigRead& r, CLineCursor& values) {
  FileNumber n;
  return values.Number(&n) && n.InRange(1, kVMMaxRows) && r.display->SetRows(static_cast<int>(n.value));
}

constexpr VectorFileRule<VMConfigRead> kRules[] = {
    {"BORDER:", BorderLine}, {"SIZE:", SizeLine}, {"ROFFSET:", ROffsetLine},
    {"SIDE:", SideLine},     {"ROWS:", RowsLine},
};

}  // namespace

int LoadCVMDisplayConfig(CVMDisplay* display, int dataSet) {
  if (!display) return 0;
  VMConfigRead r;
  r.display = display;
  // A refused value ends the read with its message; the settings read before it are kept
  // and the display works with them.
  ReadVectorFile("LoadCVMDisplayConfig", DataSetDir(dataSet).c_str(), "VConfig.dat", kRules, r);
  return 1;
}
