// Placeholder until the SDL backend lands: it cannot start.
#include "platform/detail/platform_state.h"

namespace plat {

namespace {
int StartNothing() { return 0; }
}  // namespace

const BackendOps& SdlBackendOps() {
  static const BackendOps ops = [] {
    BackendOps o;
    o.start = StartNothing;
    return o;
  }();
  return ops;
}

}  // namespace plat
