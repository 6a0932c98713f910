// The image viewer (special options D): an array file of 4-byte pixels shown at four times its
// size at the window's top left.
#include <string>

#include "display/scaled_image.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "platform/paths.h"
#include "tools/dev_tools.h"
#include "tools/file_name_prompt.h"

namespace {

constexpr int kViewScale = 4;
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
    if (!CBADisplayScaled(&image, 0, 0, kViewScale)) heading = "ERROR: Could not display image";
  }
  return 1;
}
