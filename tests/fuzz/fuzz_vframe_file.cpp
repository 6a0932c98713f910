// Loads the input as scripts load frame files: into an existing set and a new frame not yet
// in it. Whatever the load did, the set and the frame are drawn and freed by their owners.
#include <cstdint>

#include "display/vframe.h"
#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "fuzz/fuzz_console.h"
#include "fuzz/fuzz_vframes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  WriteFuzzImages();
  if (!WriteFuzzInput("DATA1/script.vf", data, size)) return 0;
  // A set of four slots holding frame 1 (a line and an image), and the script's new frame 2.
  auto* set = new CVFrameSet;
  auto* first = new VFrame;
  auto* image = new CBArray;
  if (!set->Init(4, 0) || !first->Init(2) || !image->Load("DATA1/img.til") ||
      !first->AddEntity(kVFLine, new CVFLine{0, 0, 3, 3}) || !first->AddEntity(kVFImage, image) ||
      !set->AddFree(1, first))
    __builtin_trap();
  auto* frame = new VFrame;
  if (!frame->Init(8)) __builtin_trap();
  VFLoadTarget target{set, frame};
  CVFrameSet* loaded = LoadCreateVFrameSet("DATA1", "script.vf", &target);
  if (loaded && loaded != set) __builtin_trap();
  if (set->GetByID(1) != first) __builtin_trap();
  // The new frame takes its place in the set as the script would add it.
  if (!set->AddFree(2, frame)) FreeVFrame(frame);
  DrawEveryFrame(set);
  FreeVFrameSet(set);
  return 0;
}
