// Placeholder until the FreeType text drawing lands: no fonts.
#include "platform/detail/platform_state.h"

namespace plat {

FontHandle GetStockFont(int) { return nullptr; }
FontHandle CreateFont(int, int, const char*) { return nullptr; }
void DeleteFont(FontHandle) {}
int GetTextMetrics(DcHandle, TextMetrics*) { return 0; }
int GetCharWidth(DcHandle, unsigned, unsigned, int*) { return 0; }
int TextOut(DcHandle, int, int, const char*, int) { return 0; }
void ShutdownFonts() {}

}  // namespace plat
