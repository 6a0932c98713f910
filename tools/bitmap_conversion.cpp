// The bitmap conversion tool (special options C): a BMP file turned into an array file (.til)
// of the same name, shown on the way at up to four times its size.
#include "tools/bitmap_conversion.h"

#include <cstdint>
#include <string>

#include "data/save_file_writer.h"
#include "display/scaled_image.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/shell.h"
#include "platform/bitmap_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/dev_tools.h"
#include "tools/file_name_prompt.h"
#include "tools/picture_scale.h"

namespace {

constexpr const char* kHeading = "*** Bitmap Conversion ***";

using plat::BitmapRefusal;

struct CRefusalText {
  BitmapRefusal why;
  const char* text;
};

constexpr CRefusalText kRefusals[] = {
    {BitmapRefusal::kNotBitmap, "Not a BMP file"},
    {BitmapRefusal::kNoPixels, "No pixels: a side of 0"},
    {BitmapRefusal::kTooWide, "Over 16384 pixels a side"},
    {BitmapRefusal::kTooLarge, "Over 64 MB"},
    {BitmapRefusal::kCompressed, "Compressed data"},
    {BitmapRefusal::kDepth, "Unsupported depth"},
    {BitmapRefusal::kCut, "Cut short"},
    {BitmapRefusal::kUndecoded, "Damaged pixel data"},
};
static_assert(plat::kMaxBitmapSide == 16384 && plat::kMaxBitmapBytes == std::int64_t{64} << 20,
              "the refusals name the loader's limits");

// The line after "Could not convert" that says which limit the file broke.
void PrintRefusal(BitmapRefusal why) {
  if (why == BitmapRefusal::kUnreadable) {
    PrintMessage("%s", OpenFailureReason().c_str());
    return;
  }
  for (const CRefusalText& refusal : kRefusals)
    if (refusal.why == why) PrintMessage("%s", refusal.text);
}

// One name converted and saved as name.til. false after an error, whose lines it has printed;
// *heading is what the next round opens with (nothing where an error took the heading's place).
bool ConvertNamed(const std::string& name, const char** heading) {
  std::string bitmapPath, tilePath;
  if (!plat::JoinContainedPath("", (name + ".bmp").c_str(), &bitmapPath) ||
      !plat::JoinContainedPath("", (name + ".til").c_str(), &tilePath)) {
    PrintMessage("ERROR: Could not convert %s", (name + ".bmp").c_str());
    return false;
  }
  // The converted image goes to a new file only: an earlier .til, or a link in its place,
  // stays as it is.
  if (plat::GetFileAttributes(tilePath.c_str(), nullptr)) {
    PrintMessage("ERROR: Could not save converted image");
    PrintMessage("File exists: %s", tilePath.c_str());
    return false;
  }
  PrintPrompt("Converting bitmap ... ");
  BitmapRefusal why = BitmapRefusal::kNone;
  std::unique_ptr<CBArray> image = ConvertBitmapFile(bitmapPath.c_str(), &why);
  if (!image) {
    PrintMessage("ERROR: Could not convert %s", bitmapPath.c_str());
    PrintRefusal(why);
    return false;
  }
  PrintMessage("DONE");
  PressAnyKey();
  ARedrawWindow();
  PrintPrompt("Displaying converted image ... ");
  if (!CBADisplayScaled(image.get(), 0, 0, PictureScale(*image))) {
    PrintMessage("ERROR: Could not display");
    *heading = nullptr;
    return false;
  }
  PrintMessage("DONE");
  // Written whole under a temporary name and only then renamed to name.til: a run cut short
  // leaves no part of an image that would pass for the whole.
  CSaveFileWriter writer;
  if (!writer.Begin(tilePath.c_str()) || !image->Save(writer.TemporaryPath()) || !writer.CommitNew()) {
    PrintMessage("ERROR: Could not save converted image");
    *heading = nullptr;
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<CBArray> ConvertBitmapFile(const char* path, plat::BitmapRefusal* why) {
  plat::BitmapPixels bitmap;
  if (!plat::LoadBitmapFile(path, &bitmap, why)) return nullptr;
  auto image = std::make_unique<CBArray>();
  if (!image->Create(bitmap.width, bitmap.height, 4) || !image->SetData(bitmap.pixels.data())) return nullptr;
  CBADisplayScaled(image.get(), 0, 0, PictureScale(*image));
  return image;
}

int UIBitmapConversion() {
  const char* heading = kHeading;
  std::string name;
  while (AskFileName(heading, "Enter filename (no extension)", &name)) {
    heading = kHeading;
    // An error is read before the next name is asked for: the key pressed to go on does not
    // start that name.
    if (!ConvertNamed(name, &heading)) PressAnyKey();
  }
  return 1;
}
