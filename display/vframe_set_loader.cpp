// LoadCreateVFrameSet: VFSET.dat and the vector-frame files scripts load, read keyword by
// keyword through one table of rules. Each keyword's values come from the rest of its own
// line (PIXELS lists alone may run on over the following lines); the load-time image
// commands edit the last image loaded or copied.
#include "display/vframe_set_loader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "display/vector_file_reader.h"
#include "display/vframe.h"
#include "display/vframe_set.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/pixel.h"
#include "framework/shared_buffers.h"
#include "framework/text_reader.h"
#include "platform/paths.h"

namespace {

// Longest image file name a frame file may give; a longer one is refused, not cut (a cut
// name would open another file).
constexpr std::size_t kMaxImageName = 255;
// Sets and frames count their slots in 16 bits.
constexpr int kMaxSlots = 65535;
// Images are compared with the 4-byte black key.
constexpr int kImageCellSize = 4;

struct SetFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
};

struct VFrameSetLoad {
  CTextReader* file = nullptr;
  std::string dir;
  CVFrameSet* set = nullptr;  // the caller's, or made
  bool callerSet = false;
  std::unique_ptr<CVFrameSet, SetFree> made;
  VFrame* frame = nullptr;  // entities go here
  CBArray* image = nullptr;  // what the image commands edit; owned by its frame
  std::uint8_t imageColour[4] = {0, 0, 0, 0};
};

bool Numbers(CLineCursor& values, FileNumber* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!values.Number(&out[i])) return false;
  return true;
}

bool Floats(CLineCursor& values, float* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!values.Float(&out[i])) return false;
  return true;
}

template <typename T>
std::unique_ptr<T> MakeRecord() {
  return std::unique_ptr<T>(new (std::nothrow) T());
}

// Appends the record to the current frame, which then owns it.
template <typename T>
int Append(VFrameSetLoad& l, std::int16_t type, std::unique_ptr<T> record) {
  if (!l.frame || !record || !l.frame->AddEntity(type, record.get())) return 0;
  record.release();
  return 1;
}

// An array file of dir with 4-byte cells into image, or its ERROR line and false.
bool LoadImageFile(const VFrameSetLoad& l, const char* routine, const std::string& name, CBArray* image) {
  if (name.empty()) return false;
  std::string path;
  if (name.size() > kMaxImageName || !plat::JoinContainedPath(l.dir.c_str(), name.c_str(), &path)) {
    PrintMessage("ERROR (%s): Invalid file name: %s", routine, name.c_str());
    return false;
  }
  if (!image->Load(path.c_str())) {
    PrintMessage("ERROR (%s): Could not load %s (%s)", routine, ShownPath(path.c_str()).c_str(), GetLastErrorText());
    return false;
  }
  int cellSize = 0;
  image->GetSize(nullptr, nullptr, &cellSize);
  if (cellSize != kImageCellSize) {
    PrintMessage("ERROR (%s): %s has cells of %d bytes, not %d", routine, ShownPath(path.c_str()).c_str(), cellSize,
                 kImageCellSize);
    return false;
  }
  return true;
}

// --- Sets and frames. ---

int SetLine(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n;
  // One set a file: a second, or one in a file read into a caller's set, would be lost.
  if (l.set || !values.Number(&n) || !n.InRange(0, kMaxSlots)) return 0;
  l.made.reset(new (std::nothrow) CVFrameSet);
  if (!l.made || !l.made->Init(static_cast<int>(n.value), 0)) return 0;
  l.set = l.made.get();
  return 1;
}

int FrameLine(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber id, n;
  if (!l.set || !values.Number(&id) || !values.Number(&n) || !n.InRange(0, kMaxSlots)) return 0;
  // Read into a caller's set, a taken ID would put a second frame under it, which the look-ups
  // never find and the script's undo would take for the set's own.
  if (l.callerSet && l.set->GetByID(id.U16())) return 0;
  std::unique_ptr<VFrame, VFrameFree> frame(new (std::nothrow) VFrame);
  // A full set refuses the frame: the ring would overwrite a frame it still holds.
  if (!frame || !frame->Init(static_cast<int>(n.value)) || !l.set->AddFree(id.U16(), frame.get())) return 0;
  l.frame = frame.release();
  return 1;
}

// --- Entities. ---

// An entity of n numbers: read, made into its record by fill, appended.
template <typename T, std::int16_t Type, int N, void (*Fill)(T& record, const FileNumber* n)>
int NumberEntity(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n[N];
  if (!Numbers(values, n, N)) return 0;
  auto record = MakeRecord<T>();
  if (!record) return 0;
  Fill(*record, n);
  return Append(l, Type, std::move(record));
}

void FillLine(CVFLine& line, const FileNumber* n) { line = {n[0].S16(), n[1].S16(), n[2].S16(), n[3].S16()}; }
void FillImageRef(CVFImageRef& ref, const FileNumber* n) { ref = {n[0].U16(), n[1].U16()}; }
void FillFrameRef(CVFFrameRef& ref, const FileNumber* n) { ref.frameId = n[0].U16(); }
void FillColor(CVFColor& colour, const FileNumber* n) { colour = {n[0].U8(), n[1].U8(), n[2].U8()}; }
void FillOffset(CVFOffset& offset, const FileNumber* n) { offset = {n[0].S16(), n[1].S16()}; }
void FillDrawType(CVFDrawType& type, const FileNumber* n) { type.type = n[0].U8(); }

// Any value but 0 sets its mirror bit.
void FillRev(CVFRev& rev, const FileNumber* n) {
  const std::uint8_t bits[4] = {kVFMirrorX1, kVFMirrorY1, kVFMirrorX2, kVFMirrorY2};
  for (int i = 0; i < 4; ++i)
    if (n[i].huge || n[i].bits != 0) rev.bits |= bits[i];
}

template <std::int16_t Type>
int LineEntity(VFrameSetLoad& l, CLineCursor& values) {
  return NumberEntity<CVFLine, Type, 4, FillLine>(l, values);
}

template <std::int16_t Type>
int PairEntity(VFrameSetLoad& l, CLineCursor& values) {
  float v[2];
  if (!Floats(values, v, 2)) return 0;
  auto pair = MakeRecord<CVFPair>();
  if (!pair) return 0;
  *pair = {v[0], v[1]};
  return Append(l, Type, std::move(pair));
}

template <std::int16_t Type>
int BareEntity(VFrameSetLoad& l, CLineCursor&) {
  if (!l.frame || !l.frame->AddEntity(Type, VFNoRecord())) return 0;
  return 1;
}

int ImageEntity(VFrameSetLoad& l, CLineCursor& values) {
  auto image = MakeRecord<CBArray>();
  if (!l.frame || !image || !LoadImageFile(l, "LoadCreateVFrameSet/IMAGE", values.Word(), image.get())) return 0;
  CBArray* loaded = image.get();
  if (!Append(l, kVFImage, std::move(image))) return 0;
  l.image = loaded;
  return 1;
}

int FillVLEntity(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n[4];
  if (!Numbers(values, n, 3)) return 0;
  auto fill = MakeRecord<CVFFillVL>();
  if (!fill) return 0;
  *fill = {n[0].S16(), n[1].S16(), n[2].S16(), values.Number(&n[3]) ? n[3].U8() : std::uint8_t{0}};
  return Append(l, kVFHFillFVL, std::move(fill));
}

// The count, then count x, y pairs, which may run on over the following lines.
int PixelsEntity(VFrameSetLoad& l, CLineCursor&) {
  std::FILE* file = l.file->GetFile();
  FileNumber n;
  if (!l.frame || !ReadFileNumber(file, &n) || !n.InRange(0, kVFMaxPixelPoints)) return 0;
  auto pixels = MakeRecord<CVFPixels>();
  if (!pixels) return 0;
  const int values = static_cast<int>(n.value) * 2;
  if (values > 0 && !pixels->Init(values, sizeof(std::int16_t))) return 0;
  auto* out = static_cast<std::int16_t*>(pixels->data);
  for (int i = 0; i < values; ++i) {
    FileNumber v;
    if (!ReadFileNumber(file, &v)) return 0;
    out[i] = v.S16();
  }
  return Append(l, kVFPixels, std::move(pixels));
}

// The options after an entity's values: words, each with values of its own, at most two.
template <typename Record>
struct EntityOption {
  const char* word;
  int (*apply)(Record& record, CLineCursor& values);  // 0 after its ERROR line
};

template <typename Record, std::size_t N>
int ReadOptions(CLineCursor& values, Record& record, const EntityOption<Record> (&options)[N], const char* entity) {
  for (int read = 0; read < 2 && !values.AtEnd(); ++read) {
    const std::string word = values.Word();
    const EntityOption<Record>* option = FindKeywordRule(word.c_str(), options);
    if (!option) {
      PrintMessage("ERROR (LoadCreateVFrameSet/%s): Invalid option: %s", entity, word.c_str());
      return 0;
    }
    if (!option->apply(record, values)) return 0;
  }
  return 1;
}

int CLineTruncate(CVFCLine& line, CLineCursor& values) {
  FileNumber truncate;
  if (!values.Number(&truncate)) {
    PrintMessage("ERROR (LoadCreateVFrameSet/CLINE/RT): Missing param");
    return 0;
  }
  line.truncate = truncate.U8();
  return 1;
}

int CLineOffset(CVFCLine& line, CLineCursor& values) {
  if (values.Float(&line.offset)) return 1;
  PrintMessage("ERROR (LoadCreateVFrameSet/CLINE/RAM): Missing param");
  return 0;
}

constexpr EntityOption<CVFCLine> kCLineOptions[] = {{"-RT", CLineTruncate}, {"-RAM", CLineOffset}};

int PatBoxSkips(CVFPatBox& box, CLineCursor& values) {
  FileNumber skip;
  if (!values.Number(&skip)) {
    PrintMessage("ERROR (LoadCreateVFrameSet/PPATBOX/OFFSET): Missing param X");
    return 0;
  }
  box.colSkip = skip.U8();
  if (!values.Number(&skip)) {
    PrintMessage("ERROR (LoadCreateVFrameSet/PPATBOX/OFFSET): Missing param Y");
    return 0;
  }
  box.rowSkip = skip.U8();
  return 1;
}

int PatBoxFast(CVFPatBox& box, CLineCursor&) {
  box.flags |= kVFPatBoxFast;
  return 1;
}

constexpr EntityOption<CVFPatBox> kPatBoxOptions[] = {{"-OFFSET", PatBoxSkips}, {"-FAST", PatBoxFast}};

int CLineEntity(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n[4];
  if (!Numbers(values, n, 4)) return 0;
  auto line = MakeRecord<CVFCLine>();
  if (!line) return 0;
  line->x1 = n[0].S16();
  line->y1 = n[1].S16();
  line->x2 = n[2].S16();
  line->y2 = n[3].S16();
  if (!ReadOptions(values, *line, kCLineOptions, "CLINE")) return 0;
  return Append(l, kVFCLine, std::move(line));
}

int PatBoxEntity(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n[4];
  if (!Numbers(values, n, 4)) return 0;
  auto box = MakeRecord<CVFPatBox>();
  if (!box) return 0;
  box->w = n[0].S16();
  box->h = n[1].S16();
  box->colStep = n[2].U8();
  box->rowStep = n[3].U8();
  if (!ReadOptions(values, *box, kPatBoxOptions, "PPATBOX")) return 0;
  return Append(l, kVFPPatBox, std::move(box));
}

// --- Load-time image commands: they edit the current image in the image colour. ---

// The four "%hu" corners of a box, line or fill on the current image, drawn by draw.
template <int (*Draw)(CBArray* image, const std::uint8_t* colour, const int* v)>
int ImageCorners(VFrameSetLoad& l, CLineCursor& values, const char* failure) {
  FileNumber n[4];
  if (!l.frame || !Numbers(values, n, 4)) return 0;
  const int v[4] = {n[0].U16(), n[1].U16(), n[2].U16(), n[3].U16()};
  if (!l.image || !Draw(l.image, l.imageColour, v)) {
    PrintMessage("%s", failure);
    return 0;
  }
  return 1;
}

int DrawImageBox(CBArray* image, const std::uint8_t* colour, const int* v) {
  return image->FillBox(colour, v[0], v[1], v[2], v[3]);
}
int DrawImageLine(CBArray* image, const std::uint8_t* colour, const int* v) {
  return image->DrawLine(colour, v[0], v[1], v[2], v[3]);
}
int FillImageDown(CBArray* image, const std::uint8_t* colour, const int* v) {
  return image->VFillFromLine(colour, colour, v[0], v[1], v[2], v[3], 0, 0);
}

int ImageBox(VFrameSetLoad& l, CLineCursor& values) {
  return ImageCorners<DrawImageBox>(l, values, "ERROR (ICIMAGEBOX): Failed");
}
int ImageLine(VFrameSetLoad& l, CLineCursor& values) {
  return ImageCorners<DrawImageLine>(l, values, "ERROR (ICIMAGELINE): Failed");
}
int ImageVFill(VFrameSetLoad& l, CLineCursor& values) {
  return ImageCorners<FillImageDown>(l, values, "ERROR (ICIMAGEVFILL): Failed");
}

int CopyImage(VFrameSetLoad& l, CLineCursor& values) {
  if (!l.frame) return 0;
  const std::string name = values.Word();
  FileNumber n[6];
  if (name.empty() || !Numbers(values, n, 6)) return 0;
  CBArray source;
  if (!l.image || !LoadImageFile(l, "ICCOPYIMAGE", name, &source) ||
      !l.image->CopyRegion(&source, n[0].U16(), n[1].U16(), n[2].U16(), n[3].U16(), n[4].U16(), n[5].U16())) {
    PrintMessage("ERROR (ICCOPYIMAGE): Failed");
    return 0;
  }
  return 1;
}

int ImageColour(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n[3];
  if (!l.frame || !Numbers(values, n, 3)) return 0;
  MakePixel(l.imageColour, n[0].U8(), n[1].U8(), n[2].U8());
  return 1;
}

int ReplaceImageColour(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n[3];
  if (!Numbers(values, n, 3)) return 0;
  std::uint8_t old[4];
  MakePixel(old, n[0].U8(), n[1].U8(), n[2].U8());
  if (!l.image || !l.image->ReplaceValue(old, l.imageColour)) {
    PrintMessage("ERROR (ICREPIMAGECOLOR): Failed");
    return 0;
  }
  return 1;
}

int ImageRefCopy(VFrameSetLoad& l, CLineCursor& values) {
  FileNumber n[2];
  if (!l.set || !l.frame || !Numbers(values, n, 2)) return 0;
  const VFrame* from = l.set->GetByID(n[0].U16());
  if (!from) {
    PrintMessage("ERROR (IMAGEREFCOPY): Could not get frame %d", static_cast<int>(n[0].U16()));
    return 0;
  }
  const CBArray* image = GetFrameImage(from, n[1].S16());
  if (!image) {
    PrintMessage("ERROR (IMAGEREFCOPY): Could not get image %d", static_cast<int>(n[1].S16()));
    return 0;
  }
  auto copy = MakeRecord<CBArray>();
  if (!copy) {
    PrintMessage("ERROR (IMAGEREFCOPY): Could not create new image object");
    return 0;
  }
  if (!copy->CopyFrom(image)) {
    PrintMessage("ERROR (IMAGEREFCOPY): Could not init new image by copy");
    return 0;
  }
  CBArray* added = copy.get();
  if (!Append(l, kVFImage, std::move(copy))) {
    PrintMessage("ERROR (IMAGEREFCOPY): Could not create add new image to frame");
    return 0;
  }
  l.image = added;
  return 1;
}

constexpr VectorFileRule<VFrameSetLoad> kRules[] = {
    {"FS:", SetLine},
    {"F:", FrameLine},
    {"LINE", LineEntity<kVFLine>},
    {"IMAGE", ImageEntity},
    {"IMAGEREF", NumberEntity<CVFImageRef, kVFImageRef, 2, FillImageRef>},
    {"VFILL", LineEntity<kVFVFill>},
    {"HFILL", LineEntity<kVFHFill>},
    {"HFILLFVL", FillVLEntity},
    {"BOX", LineEntity<kVFBox>},
    {"FRAME", NumberEntity<CVFFrameRef, kVFFrame, 1, FillFrameRef>},
    {"COLOR", NumberEntity<CVFColor, kVFColor, 3, FillColor>},
    {"REV", NumberEntity<CVFRev, kVFRev, 4, FillRev>},
    {"SCALE", PairEntity<kVFScale>},
    {"OFFSET", NumberEntity<CVFOffset, kVFOffset, 2, FillOffset>},
    {"RA", PairEntity<kVFRA>},
    {"RA2", PairEntity<kVFRA2>},
    {"TYPE", NumberEntity<CVFDrawType, kVFType, 1, FillDrawType>},
    {"CSCALE", PairEntity<kVFCScale>},
    {"CEND", BareEntity<kVFCEnd>},
    {"CELSE", BareEntity<kVFCElse>},
    {"PIXELS", PixelsEntity, true},
    {"CLINE", CLineEntity},
    {"PPATBOX", PatBoxEntity},
    {"DBGON", BareEntity<kVFDbgOn>},
    {"DBG", BareEntity<kVFDbg>},
    {"TEST", BareEntity<kVFTest>},
    {"ICCOPYIMAGE", CopyImage},
    {"ICIMAGEBOX", ImageBox},
    {"ICIMAGELINE", ImageLine},
    {"ICIMAGEVFILL", ImageVFill},
    {"ICCOLOR", ImageColour},
    {"ICREPIMAGECOLOR", ReplaceImageColour},
    {"IMAGEREFCOPY", ImageRefCopy},
};

}  // namespace

CVFrameSet* LoadCreateVFrameSet(const char* dir, const char* fileName, VFLoadTarget* existing) {
  if (existing && !existing->set) return nullptr;
  VFrameSetLoad l;
  l.dir = dir ? dir : "";
  if (existing) {
    l.set = existing->set;
    l.callerSet = true;
    l.frame = existing->frame;
  }
  // A fault frees the set this load made (l.made); a caller's stays.
  if (!ReadVectorFile("LoadCreateVFrameSet", dir, fileName, kRules, l)) return nullptr;
  return l.callerSet ? l.set : l.made.release();
}
