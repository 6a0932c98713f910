// The SDL2 backend: a real window per created window showing its surface, keyboard
// events as key messages, the real clock, the clipboard and the message box.
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/detail/platform_state.h"
#include "platform/detail/wave_mixer.h"
#include "platform/keys.h"

namespace plat {

namespace {

struct SdlWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;  // the surface's size, recreated when that changes
  int textureWidth = 0;
  int textureHeight = 0;
  Uint32 id = 0;
};

// Held here rather than by the window alone: the program may end with its main window
// open, and the record must not read as a leak then.
std::vector<std::unique_ptr<SdlWindow>>& SdlWindows() {
  static std::vector<std::unique_ptr<SdlWindow>> windows;
  return windows;
}

SdlWindow* DataOf(Window& window) { return static_cast<SdlWindow*>(window.backendData); }

Window* FindWindow(Uint32 id) {
  for (auto& w : State().windows) {
    SdlWindow* data = DataOf(*w);
    if (data && data->id == id && !w->destroyed) return w.get();
  }
  return nullptr;
}

// Key codes with one virtual key each; letters, digits, F keys and the keypad are ranges.
struct KeyPair {
  SDL_Keycode sym;
  int vk;
};
constexpr KeyPair kKeyTable[] = {
    {SDLK_BACKSPACE, kVkBack},         {SDLK_TAB, kVkTab},
    {SDLK_RETURN, kVkReturn},          {SDLK_KP_ENTER, kVkReturn},
    {SDLK_LSHIFT, kVkShift},           {SDLK_RSHIFT, kVkShift},
    {SDLK_LCTRL, kVkControl},          {SDLK_RCTRL, kVkControl},
    {SDLK_LALT, kVkMenu},              {SDLK_RALT, kVkMenu},
    {SDLK_PAUSE, kVkPause},            {SDLK_CAPSLOCK, kVkCapital},
    {SDLK_ESCAPE, kVkEscape},          {SDLK_SPACE, kVkSpace},
    {SDLK_PAGEUP, kVkPrior},           {SDLK_PAGEDOWN, kVkNext},
    {SDLK_END, kVkEnd},                {SDLK_HOME, kVkHome},
    {SDLK_LEFT, kVkLeft},              {SDLK_UP, kVkUp},
    {SDLK_RIGHT, kVkRight},            {SDLK_DOWN, kVkDown},
    {SDLK_INSERT, kVkInsert},          {SDLK_DELETE, kVkDelete},
    {SDLK_KP_MULTIPLY, kVkMultiply},   {SDLK_KP_PLUS, kVkAdd},
    {SDLK_KP_MINUS, kVkSubtract},      {SDLK_KP_DIVIDE, kVkDivide},
    {SDLK_SEMICOLON, kVkOemSemicolon}, {SDLK_EQUALS, kVkOemPlus},
    {SDLK_COMMA, kVkOemComma},         {SDLK_MINUS, kVkOemMinus},
    {SDLK_PERIOD, kVkOemPeriod},       {SDLK_SLASH, kVkOemSlash},
    {SDLK_BACKQUOTE, kVkOemTilde},     {SDLK_LEFTBRACKET, kVkOemOpenBracket},
    {SDLK_BACKSLASH, kVkOemBackslash}, {SDLK_RIGHTBRACKET, kVkOemCloseBracket},
    {SDLK_QUOTE, kVkOemQuote},
};

// Keypad keys without Num Lock are the cursor keys, as the design's system reports them.
constexpr KeyPair kKeypadNavigation[] = {
    {SDLK_KP_0, kVkInsert}, {SDLK_KP_1, kVkEnd},  {SDLK_KP_2, kVkDown},
    {SDLK_KP_3, kVkNext},   {SDLK_KP_4, kVkLeft}, {SDLK_KP_5, 12},  // 12: the keypad's clear key
    {SDLK_KP_6, kVkRight},  {SDLK_KP_7, kVkHome}, {SDLK_KP_8, kVkUp},
    {SDLK_KP_9, kVkPrior},  {SDLK_KP_PERIOD, kVkDelete},
};

int KeypadDigit(SDL_Keycode sym) {
  if (sym == SDLK_KP_0) return 0;
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return 1 + static_cast<int>(sym - SDLK_KP_1);
  return -1;
}

int VirtualKeyFor(SDL_Keycode sym, Uint16 mod) {
  if (sym >= SDLK_a && sym <= SDLK_z) return kVkA + static_cast<int>(sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return kVk0 + static_cast<int>(sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return kVkF1 + static_cast<int>(sym - SDLK_F1);
  if (mod & KMOD_NUM) {
    int digit = KeypadDigit(sym);
    if (digit >= 0) return kVkNumpad0 + digit;
    if (sym == SDLK_KP_PERIOD) return kVkDecimal;
  } else {
    for (const KeyPair& k : kKeypadNavigation)
      if (k.sym == sym) return k.vk;
  }
  for (const KeyPair& k : kKeyTable)
    if (k.sym == sym) return k.vk;
  return 0;
}

void Present(Window& window) {
  SdlWindow* data = DataOf(window);
  if (!data || window.destroyed || window.width <= 0 || window.height <= 0) return;
  FlushDeferredPaints(&window);
  if (window.surface.size() < static_cast<size_t>(window.width) * window.height) return;
  if (!data->texture || data->textureWidth != window.width || data->textureHeight != window.height) {
    if (data->texture) SDL_DestroyTexture(data->texture);
    data->texture = SDL_CreateTexture(data->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      window.width, window.height);
    if (!data->texture) return;
    data->textureWidth = window.width;
    data->textureHeight = window.height;
    SDL_RenderSetLogicalSize(data->renderer, window.width, window.height);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(data->texture, nullptr, &pixels, &pitch) != 0) return;
  const size_t rowBytes = static_cast<size_t>(window.width) * sizeof(std::uint32_t);
  for (int y = 0; y < window.height; ++y)
    std::memcpy(static_cast<char*>(pixels) + static_cast<size_t>(y) * pitch, &window.surface[static_cast<size_t>(y) * window.width],
                rowBytes);
  // The caret is inverted in the presented copy only, so the surface never holds it.
  const CaretState& caret = State().caret;
  if (caret.window == &window && caret.Visible()) {
    int x0 = std::max(caret.x, 0), x1 = std::min(caret.x + caret.width, window.width);
    int y0 = std::max(caret.y, 0), y1 = std::min(caret.y + caret.height, window.height);
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + static_cast<size_t>(y) * pitch);
      for (int x = x0; x < x1; ++x) row[x] ^= 0x00FFFFFFu;
    }
  }
  SDL_UnlockTexture(data->texture);
  SDL_SetRenderDrawColor(data->renderer, 0, 0, 0, 255);
  SDL_RenderClear(data->renderer);
  SDL_RenderCopy(data->renderer, data->texture, nullptr, nullptr);
  SDL_RenderPresent(data->renderer);
}

void PresentAll() {
  for (auto& w : State().windows) Present(*w);
}

void Post(Window* window, std::uint32_t message, WParam wParam, LParam lParam) {
  Message msg;
  msg.window = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  PostInput(msg);
}

// True when the event became a message.
bool HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Window* window = FindWindow(event.key.windowID);
      int vk = VirtualKeyFor(event.key.keysym.sym, event.key.keysym.mod);
      if (!window || vk == 0) return false;
      if (event.type == SDL_KEYUP) {
        Post(window, kMsgKeyUp, static_cast<WParam>(vk), kKeyUpLParam);
      } else {
        // A repeat has the key down already: bit 30 holds that previous state.
        LParam lParam = kKeyDownLParam | (event.key.repeat ? LParam{1} << 30 : 0);
        Post(window, kMsgKeyDown, static_cast<WParam>(vk), lParam);
      }
      return true;
    }
    case SDL_WINDOWEVENT: {
      Window* window = FindWindow(event.window.windowID);
      if (!window) return false;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          Post(window, kMsgClose, 0, 0);
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Post(window, kMsgSetFocus, 0, 0);
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Post(window, kMsgKillFocus, 0, 0);
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Present(*window);
          return false;
        default:
          return false;
      }
    }
    default:
      // SDL_QUIT follows the last window's close event, which already became a message.
      return false;
  }
}

void PollInput() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

std::uint64_t Now() { return RealNowMs(); }

void Idle(std::uint64_t deadline) {
  PresentAll();
  for (;;) {
    SDL_Event event;
    int got = 0;
    if (deadline == UINT64_MAX) {
      got = SDL_WaitEvent(&event);
      if (!got) return;  // an error: let the caller look again rather than spin here
    } else {
      std::uint64_t now = Now();
      if (now >= deadline) return;
      got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::uint64_t>(deadline - now, INT_MAX)));
      if (!got) continue;  // timed out: the deadline check above ends the wait
    }
    if (HandleEvent(event)) {
      PollInput();
      return;
    }
  }
}

void SleepBlocking(unsigned ms) { RealSleepMs(ms); }

int Start() {
  // Ctrl+C and kill end the program as usual instead of turning into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Nearest neighbour keeps the text's pixels sharp when the window is scaled.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // A frame is one texture upload and a scaled copy: the software renderer does it without
  // loading a GL driver, which differs from machine to machine and leaks on unload. The
  // SDL_RENDER_DRIVER variable still chooses another.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "kelvo: no display for the sdl backend: %s\n", SDL_GetError());
    SDL_Quit();
    return 0;
  }
  // Without a display SDL falls back to drivers that show nothing and never deliver a
  // key: a program waiting for one would hang. Only taken when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(asked && *asked)) {
    std::fprintf(stderr, "kelvo: no display for the sdl backend\n");
    SDL_Quit();
    return 0;
  }
  // Characters come from TranslateMessage, never from the system's text input.
  SDL_StopTextInput();
  return 1;
}

void FreeWindow(Window& window) {
  SdlWindow* data = DataOf(window);
  if (!data) return;
  if (data->texture) SDL_DestroyTexture(data->texture);
  if (data->renderer) SDL_DestroyRenderer(data->renderer);
  if (data->window) SDL_DestroyWindow(data->window);
  window.backendData = nullptr;
  auto& all = SdlWindows();
  all.erase(std::remove_if(all.begin(), all.end(), [data](const auto& w) { return w.get() == data; }), all.end());
}

void Shutdown() {
  for (auto& w : State().windows) FreeWindow(*w);
  // SDL_Quit would close the audio device behind the wave output's back.
  CloseSdlWaveDevice();
  SDL_Quit();
}

int CreateSdlWindow(Window& window, int fullScreen) {
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (fullScreen) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return 0;
    window.width = bounds.w;
    window.height = bounds.h;
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else {
    flags |= SDL_WINDOW_RESIZABLE;
  }
  if (window.width < 1 || window.height < 1) return 0;
  SdlWindow* data = SdlWindows().emplace_back(std::make_unique<SdlWindow>()).get();
  window.backendData = data;
  data->window = SDL_CreateWindow(window.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  window.width, window.height, flags);
  if (data->window) data->renderer = SDL_CreateRenderer(data->window, -1, 0);
  if (data->window && !data->renderer) data->renderer = SDL_CreateRenderer(data->window, -1, SDL_RENDERER_SOFTWARE);
  if (!data->renderer) {
    std::fprintf(stderr, "kelvo: cannot create a window: %s\n", SDL_GetError());
    FreeWindow(window);
    return 0;
  }
  data->id = SDL_GetWindowID(data->window);
  return 1;
}

void DestroySdlWindow(Window& window) { FreeWindow(window); }

int ScreenSize(int* width, int* height) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return 0;
  if (width) *width = bounds.w;
  if (height) *height = bounds.h;
  return 1;
}

int GetClipboard(std::string* out) {
  if (!out || !SDL_HasClipboardText()) return 0;
  char* text = SDL_GetClipboardText();
  if (!text) return 0;
  *out = text;
  SDL_free(text);
  return out->empty() ? 0 : 1;
}

void SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void ShowMessageBox(const char* text, const char* caption) {
  if (!text) text = "";
  if (!caption) caption = "";
  if (SDL_WasInit(SDL_INIT_VIDEO) &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr) == 0)
    return;
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

}  // namespace

const BackendOps& SdlBackendOps() {
  static const BackendOps ops = [] {
    BackendOps o;
    o.start = Start;
    o.shutdown = Shutdown;
    o.createWindow = CreateSdlWindow;
    o.destroyWindow = DestroySdlWindow;
    o.pollInput = PollInput;
    o.idle = Idle;
    o.now = Now;
    o.sleepBlocking = SleepBlocking;
    o.screenSize = ScreenSize;
    o.getClipboard = GetClipboard;
    o.setClipboard = SetClipboard;
    o.messageBox = ShowMessageBox;
    return o;
  }();
  return ops;
}

}  // namespace plat
