// The platform shell: the exported entry, the application object's start and end, the main
// window and its procedure, the message pumps, timed waits, the game timer, the quit flag and
// the small services above the platform layer. Module state, one set per process.
#pragma once
#include <cstdint>

#include "platform/messages.h"

class CMessageHandler;

#define KELVO_EXPORT extern "C" __attribute__((visibility("default")))

KELVO_EXPORT int ExeMain(void* instance, void* unused, const char* commandLine);

int StartApp(const char* commandLine);
int CreateGameUI();
void EndApp();

void ASetMessageHandler(CMessageHandler* handler);
plat::LResult AWindowProc(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam,
                          plat::LParam lParam);

int CreateWindow(void* instance, const char* className, const char* title, int whiteBackground,
                 int fullScreen, int width, int height, plat::WindowHandle* windowOut);
int ACreateMainWindow(int whiteBackground, int fullScreen, int width, int height);
plat::WindowHandle AGetMainWindow();
int AGetClientSize(int* width, int* height);
int AGetScreenSize(int* width, int* height);

// A new heap copy (free with std::free) of the clipboard text, at most 1023 characters.
int AGetClipboardText(char** text, int* length);
void AMessageBox(const char* text);
void AFormatLastError(char* buffer, int size);

int APumpMessage();
// Serves the messages already waiting, without waiting for more: keys go to the input object
// only, as during a timed pause; everything else reaches its handler (a close request too).
int AServeMessages();
int ASleep(unsigned milliseconds);
int AGetSleepDepth();
int ASleepBlocking(unsigned milliseconds);
int AStartGameTimer(unsigned milliseconds);
int AStopGameTimer();
void AQuit();
int AIsQuitting();

void AFormatTime(char* buffer, int size);  // "H:%d M:%d S:%d MS:%d"
int ALocalTimeSeed();

int DisplayScaledBitmap(const void* pixels, int width, int height, int x, int y, int scaleX, int scaleY);
int ARedrawWindow();
void ASendPaint();
void AValidatePaint();

// Window class and title of the main window.
inline constexpr const char* kMainWindowClass = "APPFW1CW1";
inline constexpr const char* kMainWindowTitle = "Kelvo Framework (v2.0)";
inline constexpr const char* kMessageBoxCaption = "MESSAGE, Kelvo Framework (v2.0)";
inline constexpr std::uintptr_t kGameTimerId = 1;
inline constexpr std::uintptr_t kSleepTimerId = 2;

// Back to the state at load (tests).
void ResetShellState();
