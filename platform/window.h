// Windows: classes, creation, the 32-bit surface all drawing goes into, paint state, sizes.
#pragma once
#include <cstdint>

#include "platform/messages.h"

namespace plat {

using WindowProc = LResult (*)(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);

int ClassExists(const char* className);
// Registers a class; 0 (with the system error set) for an empty name or a class that exists.
int RegisterWindowClass(const char* className, WindowProc proc, int whiteBackground);

// Creates a visible window whose client area is width x height (the screen size when
// fullScreen). nullptr on failure (no such class, no display, a size below 1).
WindowHandle CreateWindow(const char* className, const char* title, int fullScreen, int width, int height);

// Sends the destroy message to the window procedure, then marks the window gone: later
// drawing into it fails. The window's memory lives until ShutdownBackend.
void DestroyWindow(WindowHandle window);
int IsWindow(WindowHandle window);  // 1 while created and not destroyed

// Default handling: close destroys the window; paint validates it; everything else 0.
LResult DefWindowProc(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);

int GetClientSize(WindowHandle window, int* width, int* height);  // 1/0
int GetScreenSize(int* width, int* height);

void InvalidateWindow(WindowHandle window);  // a paint message is due
void ValidateWindow(WindowHandle window);    // no paint is due

// Deferred painting: drawing an owner has put off (what a later paint of its own would cover)
// runs before anything else draws where it may draw (its watched region, drawing.h; anywhere
// for an owner without one), before the window's surface is read or shown, and before the
// window is destroyed. Deferring first runs the paints other owners put off where this one
// may draw, so paints land in the order they were asked for wherever they meet; an owner
// cancels its paint before it goes away. The paint itself may draw: it does not set off the
// others.
using DeferredPaint = void (*)(void* owner);
void DeferPaint(WindowHandle window, DeferredPaint paint, void* owner);  // ignored for a dead window
void CancelDeferredPaint(WindowHandle window, void* owner);

// The surface: width x height pixels, top row first; each pixel is the bytes
// blue, green, red, 0 (as a little-endian word, 0x00RRGGBB). A destroyed window keeps its
// last frame until ShutdownBackend, so a test can still read it (and save it).
std::uint32_t* GetSurface(WindowHandle window, int* width, int* height);
// Writes the surface (without the caret) as an RGB PNG; 1/0.
int SaveSurfacePng(WindowHandle window, const char* path);
// Writes width x height pixels laid out as a surface's (top row first, 0x00RRGGBB) as an RGB PNG; 1/0.
int SavePixelsPng(const std::uint32_t* pixels, int width, int height, const char* path);

// The first window created and not destroyed; headless input goes to it. nullptr when none.
WindowHandle GetInputWindow();

}  // namespace plat
