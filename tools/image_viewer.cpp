// The image viewer (special options D): an array file of 4-byte pixels shown at the window's
// top left at up to four times its size, whole above the console.
#include <string>

#include "display/scaled_image.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "platform/paths.h"
#include "tools/dev_tools.h"
#include "tools/file_name_prompt.h"
#include "tools/picture_scale.h"

namespace {

constexpr const char* kHeading = "*** Image Viewer ***";

}  // namespace

int UIImageViewer() {
  const char* heading = kHeading;
  std::string name;
  while (AskFileName(heading, "Enter filename or <return> to exit", &name)) {
    heading = kHeading;
    std::string path;
    CBArray image;
    if (!plat::JoinContainedPath("", name.c_str(), &path) || !image.Load(path.c_str())) {
      PrintMessage("ERROR: Could not load %s", name.c_str());
      continue;
    }
    // Only pixel images show: a map cell file or a mask has cells of another size.
    if (!CBADisplayScaled(&image, 0, 0, PictureScale(image))) heading = "ERROR: Could not display image";
  }
  return 1;
}
