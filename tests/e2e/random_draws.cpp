// A headless session through ExeMain whose application object prints the first random draws
// after the start-up seeding, then ends the loop. Repeated runs must print the same draws.
#include <cstdio>

#include "framework/game_ui_factory.h"
#include "framework/message_handler.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "platform/messages.h"

namespace {

class DrawingApp : public CMessageHandler {
 public:
  int HandleMessage(plat::WindowHandle, std::uint32_t, plat::WParam, plat::LParam, plat::LResult*) override {
    return 0;
  }
};

CMessageHandler* Create() { return new DrawingApp; }
void SetConfigPath(CMessageHandler*, const char*) {}
int Start(CMessageHandler*) {
  for (int i = 0; i < 8; ++i) std::printf("%d ", RandomInt(1, 1000));
  std::printf("\n");
  plat::PostQuitMessage(0);
  return 1;
}
void Destroy(CMessageHandler* ui) { delete ui; }

const GameUIFactory kFactory{Create, SetConfigPath, Start, Destroy};

}  // namespace

int main() {
  SetGameUIFactory(&kFactory);
  return ExeMain(nullptr, nullptr, "") == 1 ? 0 : 1;
}
