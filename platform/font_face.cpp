// Font files found through fontconfig and loaded by FreeType: face choice, sizing, metrics,
// and the glyphs of each face and size, shared by every font made for them.
#include "platform/detail/font_face.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace plat {

namespace {

constexpr int kDefaultHeight = 16;
constexpr int kBoldWeight = 700;
// A glyph cell of more pixels is drawn from its coverage each time rather than kept in colour.
constexpr int kMaxColouredCellPixels = 4096;
// Pairs of colours whose cells are kept at once: a console's own, its reverse video, a menu's.
constexpr std::size_t kColourPairsKept = 4;
// Faces and sizes, and fontconfig's answers, kept at most at once beside those in use: the
// names and heights come from data, and each face keeps every glyph it rendered.
constexpr std::size_t kFacesKept = 16;
constexpr std::size_t kMatchesKept = 64;

FT_Library gLibrary = nullptr;
FcConfig* gConfig = nullptr;

FT_Library Library() {
  if (!gLibrary && FT_Init_FreeType(&gLibrary) != 0) gLibrary = nullptr;
  return gLibrary;
}

FcConfig* Config() {
  if (!gConfig) gConfig = FcInitLoadConfigAndFonts();
  return gConfig;
}

struct FontFile {
  std::string path;
  int index = 0;
};

// What fontconfig answered and which faces are open, kept until ReleaseFontLibraries: every
// text display makes its fonts anew, and matching and rendering are the slow part.
using MatchKey = std::tuple<std::string, int, int, bool>;  // family, weight, pixel height, family required
using FaceKey = std::tuple<std::string, int, int>;        // file, face index, height asked
struct FaceRegistry {
  std::map<MatchKey, FontFile> matches;  // found files only
  std::map<FaceKey, std::shared_ptr<FaceSize>> faces;
};

FaceRegistry& Faces() {
  static FaceRegistry registry;
  return registry;
}

// The best match fontconfig has for a family; with requireFamily, only a font of that family.
bool AskFontconfig(const char* family, int weight, int pixelHeight, bool requireFamily, FontFile* out) {
  FcConfig* config = Config();
  if (!config) return false;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  // Added as a value, not parsed: a face name may hold ':' or '-', which the name syntax reads.
  if (family && *family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight > 0 ? weight : 400));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelHeight);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  bool found = false;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    bool familyOk = !requireFamily ||
                    (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                     strcasecmp(reinterpret_cast<const char*>(matchedFamily), family) == 0);
    if (familyOk) {
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
      out->path = reinterpret_cast<const char*>(file);
      out->index = index;
      found = true;
    }
  }
  FcPatternDestroy(match);
  return found;
}

bool MatchFontFile(const char* family, int weight, int pixelHeight, bool requireFamily, FontFile* out) {
  MatchKey key{family ? family : "", weight, pixelHeight, requireFamily};
  auto& matches = Faces().matches;
  if (auto it = matches.find(key); it != matches.end()) {
    *out = it->second;
    return true;
  }
  if (!AskFontconfig(family, weight, pixelHeight, requireFamily, out)) return false;
  if (matches.size() >= kMatchesKept) matches.clear();
  matches.emplace(std::move(key), *out);
  return true;
}

bool FileExists(const char* path) { return access(path, R_OK) == 0; }

// The fixed bitmap face behind "Fixedsys" and the stock fixed fonts.
bool FindTerminusFile(int weight, FontFile* out) {
  bool bold = weight >= kBoldWeight;
  if (MatchFontFile("Terminus", bold ? kBoldWeight : 400, kDefaultHeight, true, out)) return true;
  // Where fontconfig leaves bitmap fonts out, the Debian package's files are still there.
  const char* normal = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
  const char* boldFile = "/usr/share/fonts/opentype/terminus/terminus-bold.otb";
  const char* path = bold && FileExists(boldFile) ? boldFile : normal;
  if (!FileExists(path)) return false;
  out->path = path;
  out->index = 0;
  return true;
}

bool IsFixedBitmapAlias(const char* face) {
  return face && (strcasecmp(face, "Fixedsys") == 0 || strcasecmp(face, "Terminal") == 0);
}

// Bitmap faces: the strike nearest to the height over the whole-pixel scale, so that
// larger heights double pixels instead of picking another design.
bool SizeBitmapFace(FaceSize& font, int height) {
  FT_Face face = font.face;
  if (face->num_fixed_sizes <= 0) return false;
  int scale = std::max(1, (height + kDefaultHeight / 2) / kDefaultHeight);
  int target = height / scale;
  int best = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    int d = std::abs(face->available_sizes[i].height - target);
    int bestD = std::abs(face->available_sizes[best].height - target);
    if (d < bestD || (d == bestD && face->available_sizes[i].height > face->available_sizes[best].height)) best = i;
  }
  if (FT_Select_Size(face, best) != 0) return false;
  font.scale = scale;
  int strikeHeight = face->available_sizes[best].height;
  int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  font.metrics.height = strikeHeight * scale;
  font.metrics.ascent = std::clamp(ascent, 0, strikeHeight) * scale;
  font.metrics.descent = font.metrics.height - font.metrics.ascent;
  return true;
}

// Outline faces: ascent plus descent equals the height asked, as a cell height.
bool SizeOutlineFace(FaceSize& font, int height) {
  FT_Face face = font.face;
  FT_Size_RequestRec request{};
  request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
  request.height = static_cast<FT_Long>(height) << 6;
  if (FT_Request_Size(face, &request) != 0) return false;
  // Unrounded, so the two parts add up to the cell without growing it.
  double ascender = FT_MulFix(face->ascender, face->size->metrics.y_scale) / 64.0;
  int ascent = std::clamp(static_cast<int>(std::lround(ascender)), 0, height);
  font.metrics.height = height;
  font.metrics.ascent = ascent;
  font.metrics.descent = height - ascent;
  return true;
}

// Widest advance, an average width, whether every character present has one advance and
// whether every glyph keeps to its cell.
void MeasureFont(FaceSize& font) {
  int widest = 0;
  int common = -1;
  bool fixed = true;
  bool inCells = true;
  for (unsigned c = 0; c <= 255; ++c) inCells = inCells && font.GlyphFor(static_cast<unsigned char>(c)).inCell;
  font.metrics.glyphsInCells = inCells ? 1 : 0;
  for (unsigned c = 32; c <= 255; ++c) {
    if (c >= 127 && c < 160) continue;  // control codes: no glyphs in most faces
    if (c != 32 && FT_Get_Char_Index(font.face, c) == 0) continue;
    int advance = font.Advance(c);
    widest = std::max(widest, advance);
    if (common < 0) common = advance;
    else if (advance != common) fixed = false;
  }
  font.metrics.maxCharWidth = widest;
  font.metrics.aveCharWidth = font.Advance('x');
  font.metrics.fixedPitch = fixed ? 1 : 0;
}

std::shared_ptr<FaceSize> OpenFace(const FontFile& file, int height) {
  FT_Library library = Library();
  if (!library) return nullptr;
  auto font = std::make_shared<FaceSize>();
  if (FT_New_Face(library, file.path.c_str(), file.index, &font->face) != 0) {
    font->face = nullptr;
    return nullptr;
  }
  bool sized = FT_IS_SCALABLE(font->face) ? SizeOutlineFace(*font, height) : SizeBitmapFace(*font, height);
  if (!sized) return nullptr;
  // Latin-1 bytes are looked up as Unicode; without a Unicode map the face is of no use.
  if (FT_Select_Charmap(font->face, FT_ENCODING_UNICODE) != 0) return nullptr;
  MeasureFont(*font);
  if (font->metrics.maxCharWidth <= 0) return nullptr;
  return font;
}

std::shared_ptr<FaceSize> SharedFace(const FontFile& file, int height) {
  FaceKey key{file.path, file.index, height};
  auto& faces = Faces().faces;
  if (auto it = faces.find(key); it != faces.end()) return it->second;
  std::shared_ptr<FaceSize> face = OpenFace(file, height);
  if (!face) return nullptr;
  // Those no font holds any more go first.
  if (faces.size() >= kFacesKept) std::erase_if(faces, [](const auto& entry) { return entry.second.use_count() == 1; });
  faces.emplace(std::move(key), face);
  return face;
}

}  // namespace

std::size_t CountSharedFaces() { return Faces().faces.size(); }

std::uint32_t BlendPixel(std::uint32_t back, std::uint32_t text, unsigned coverage) {
  if (coverage >= 255) return text;
  unsigned inverse = 255 - coverage;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    unsigned d = (back >> shift) & 0xFF;
    unsigned t = (text >> shift) & 0xFF;
    out |= ((t * coverage + d * inverse + 127) / 255) << shift;
  }
  return out;
}

FaceSize::~FaceSize() {
  if (face) FT_Done_Face(face);
}

int FaceSize::LoadGlyph(unsigned codePoint, Glyph* out) {
  FT_UInt index = FT_Get_Char_Index(face, codePoint);
  FT_Int32 flags = FT_LOAD_RENDER | (FT_IS_SCALABLE(face) ? FT_LOAD_TARGET_LIGHT : FT_LOAD_DEFAULT);
  // A missing character draws as the face's missing-glyph box (index 0).
  if (FT_Load_Glyph(face, index, flags) != 0 && (index == 0 || FT_Load_Glyph(face, 0, flags) != 0)) {
    out->advance = metrics.aveCharWidth;
    return 0;
  }
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  int width = static_cast<int>(bitmap.width);
  int rows = static_cast<int>(bitmap.rows);
  int pitch = bitmap.pitch;
  out->advance = static_cast<int>((slot->advance.x + 32) >> 6) * scale;
  out->left = slot->bitmap_left * scale;
  out->top = slot->bitmap_top * scale;
  out->width = width * scale;
  out->rows = rows * scale;
  out->coverage.assign(static_cast<size_t>(out->width) * out->rows, 0);
  for (int r = 0; r < rows; ++r) {
    // A negative pitch stores the rows bottom first.
    const unsigned char* row =
        bitmap.buffer + (pitch >= 0 ? r * pitch : (rows - 1 - r) * -pitch);
    for (int c = 0; c < width; ++c) {
      std::uint8_t value = 0;
      switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
          value = (row[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
          break;
        case FT_PIXEL_MODE_GRAY:
          value = static_cast<std::uint8_t>(row[c] * 255 / std::max(1, bitmap.num_grays - 1));
          break;
        case FT_PIXEL_MODE_BGRA:
          value = row[c * 4 + 3];
          break;
        default:
          break;
      }
      if (!value) continue;
      for (int dy = 0; dy < scale; ++dy) {
        std::uint8_t* dst = &out->coverage[static_cast<size_t>(r * scale + dy) * out->width + c * scale];
        std::fill(dst, dst + scale, value);
      }
    }
  }
  const int top = metrics.ascent - out->top;  // from the text's top row
  out->inCell = out->advance >= 0 &&
                (out->width == 0 || out->rows == 0 ||
                 (out->left >= 0 && out->left + out->width <= out->advance && top >= 0 && top + out->rows <= metrics.height));
  return 1;
}

const Glyph& FaceSize::LoadSlot(unsigned char c) {
  std::unique_ptr<Glyph>& slot = glyphs_[c];
  slot = std::make_unique<Glyph>();
  // A glyph that fails to load draws nothing and still takes a cell.
  if (!LoadGlyph(c, slot.get())) slot->inCell = slot->advance >= 0;
  return *slot;
}

int FaceSize::Advance(unsigned codePoint) {
  if (codePoint <= 255) return GlyphFor(static_cast<unsigned char>(codePoint)).advance;
  Glyph glyph;
  LoadGlyph(codePoint, &glyph);
  return glyph.advance;
}

FaceSize::Colours& FaceSize::ColoursFor(std::uint32_t fore, std::uint32_t back) {
  ++uses_;
  for (auto& pair : colours_) {
    if (pair->fore == fore && pair->back == back) {
      pair->lastUse = uses_;
      return *pair;
    }
  }
  if (colours_.size() >= kColourPairsKept) {
    auto oldest = std::min_element(colours_.begin(), colours_.end(),
                                   [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
    colours_.erase(oldest);
  }
  colours_.push_back(std::make_unique<Colours>());
  Colours& pair = *colours_.back();
  pair.fore = fore;
  pair.back = back;
  pair.lastUse = uses_;
  return pair;
}

bool FaceSize::ColouredCells(const unsigned char* text, int n, std::uint32_t fore, std::uint32_t back,
                             const std::uint32_t** out) {
  Colours& pair = ColoursFor(fore, back);
  for (int i = 0; i < n; ++i) {
    const std::uint32_t* cell = pair.cells[text[i]].get();
    if (cell == nullptr && (cell = MakeCell(pair, text[i])) == nullptr) return false;
    out[i] = cell;
  }
  return true;
}

const std::uint32_t* FaceSize::MakeCell(Colours& pair, unsigned char c) {
  const Glyph& glyph = GlyphFor(c);
  const long pixels = static_cast<long>(glyph.advance) * metrics.height;
  if (!glyph.inCell || pixels > kMaxColouredCellPixels) return nullptr;
  std::unique_ptr<std::uint32_t[]>& cell = pair.cells[c];
  cell = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(std::max(pixels, 1L)));
  std::fill(cell.get(), cell.get() + pixels, pair.back);
  const int top = metrics.ascent - glyph.top;
  for (int r = 0; r < glyph.rows; ++r) {
    const std::uint8_t* src = &glyph.coverage[static_cast<std::size_t>(r) * glyph.width];
    std::uint32_t* dst = cell.get() + static_cast<std::size_t>(top + r) * glyph.advance + glyph.left;
    for (int col = 0; col < glyph.width; ++col)
      if (src[col]) dst[col] = BlendPixel(pair.back, pair.fore, src[col]);
  }
  return cell.get();
}

std::unique_ptr<Font> LoadFont(int height, int weight, const char* face) {
  // A negative height asks for the character height; the cell is what we size by.
  height = std::abs(height);
  if (height == 0) height = kDefaultHeight;
  FontFile file;
  if (IsFixedBitmapAlias(face)) {
    if (!FindTerminusFile(weight, &file)) return nullptr;
  } else if (!MatchFontFile(face, weight, height, false, &file)) {
    return nullptr;
  }
  std::shared_ptr<FaceSize> size = SharedFace(file, height);
  if (!size) return nullptr;
  auto font = std::make_unique<Font>();
  font->size = std::move(size);
  return font;
}

std::unique_ptr<Font> LoadStockFont(int index) {
  switch (index) {
    case kOemFixedFont:
    case kAnsiFixedFont:
    case kSystemFixedFont:
      return LoadFont(kDefaultHeight, 0, "Fixedsys");
    case kAnsiVarFont:
    case kSystemFont:
    case kDeviceDefaultFont:
    case kDefaultGuiFont:
      return LoadFont(kDefaultHeight, 0, "sans-serif");
    default:
      return nullptr;
  }
}

void ReleaseFontLibraries() {
  Faces().faces.clear();
  Faces().matches.clear();
  if (gLibrary) FT_Done_FreeType(gLibrary);
  gLibrary = nullptr;
  if (gConfig) {
    FcConfigDestroy(gConfig);
    gConfig = nullptr;
    FcFini();
  }
}

}  // namespace plat
