// The bitmap conversion tool (special options C): a BMP file turned into an array file (.til)
// of the same name, shown at four times its size on the way.
#include "tools/bitmap_conversion.h"

#include <string>

#include "display/scaled_image.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/file_ops.h"
#include "framework/shell.h"
#include "platform/bitmap_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/dev_tools.h"
#include "tools/file_name_prompt.h"

namespace {

constexpr int kPreviewScale = 4;
constexpr const char* kHeading = "*** Bitmap Conversion ***";

}  // namespace

std::unique_ptr<CBArray> ConvertBitmapFile(const char* path) {
  plat::BitmapPixels bitmap;
  if (!plat::LoadBitmapFile(path, &bitmap)) return nullptr;
  auto image = std::make_unique<CBArray>();
  if (!image->Create(bitmap.width, bitmap.height, 4) || !image->SetData(bitmap.pixels.data())) return nullptr;
  CBADisplayScaled(image.get(), 0, 0, kPreviewScale);
  return image;
}

int UIBitmapConversion() {
  const char* heading = kHeading;
  std::string name;
  while (AskFileName(heading, "Enter filename (no extension)", &name)) {
    heading = kHeading;
    std::string bitmapPath, tilePath;
    if (!plat::JoinContainedPath("", (name + ".bmp").c_str(), &bitmapPath) ||
        !plat::JoinContainedPath("", (name + ".til").c_str(), &tilePath)) {
      PrintMessage("ERROR: Could not convert %s", (name + ".bmp").c_str());
      continue;
    }
    // The converted image goes to a new file only: an earlier .til, or a link in its place,
    // stays as it is.
    if (plat::GetFileAttributes(tilePath.c_str(), nullptr)) {
      PrintMessage("ERROR: Could not save converted image");
      PrintMessage("File exists: %s", tilePath.c_str());
      continue;
    }
    PrintPrompt("Converting bitmap ... ");
    std::unique_ptr<CBArray> image = ConvertBitmapFile(bitmapPath.c_str());
    if (!image) {
      PrintMessage("ERROR: Could not convert %s", bitmapPath.c_str());
      continue;
    }
    PrintMessage("DONE");
    PressAnyKey();
    ARedrawWindow();
    PrintPrompt("Displaying converted image ... ");
    if (!CBADisplayScaled(image.get(), 0, 0, kPreviewScale)) {
      heading = "ERROR: Could not display";
      continue;
    }
    PrintMessage("DONE");
    if (!image->Save(tilePath.c_str())) {
      ARemoveFile(tilePath.c_str());  // what a failed write left is no image
      heading = "ERROR: Could not save converted image";
    }
  }
  return 1;
}
