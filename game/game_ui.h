// CGameUI, the application object: for now a small one that opens the main window with its
// text display and input object, shows the title, reads a line on Enter and closes on Esc. The full object (configuration, menus,
// modes) replaces it.
#pragma once
#include <memory>
#include <string>

#include "framework/message_handler.h"

class CTextDisplay;
class CTextInput;

class CGameUI : public CMessageHandler {
 public:
  CGameUI();
  ~CGameUI();
  CGameUI(const CGameUI&) = delete;
  CGameUI& operator=(const CGameUI&) = delete;

  void SetConfigPath(const char* path);
  int Start();
  int HandleMessage(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam, plat::LParam lParam,
                    plat::LResult* result) override;

  CTextDisplay* GetMainDisplay() const { return mainDisplay_.get(); }
  const std::string& GetConfigPath() const { return configPath_; }

 private:
  std::string configPath_;
  std::unique_ptr<CTextDisplay> mainDisplay_;
  std::unique_ptr<CTextInput> input_;
};
