// The one object that receives the main window's messages (the application object).
#pragma once
#include <cstdint>

#include "platform/messages.h"

class CMessageHandler {
 public:
  // Nonzero when the message was handled; *result is then the window procedure's answer.
  virtual int HandleMessage(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam,
                            plat::LParam lParam, plat::LResult* result) = 0;

  virtual ~CMessageHandler() = default;
};
