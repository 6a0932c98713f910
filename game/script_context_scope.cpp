// The script context a handler changes for the scripts it runs, and puts back.
#include "game/script_context_scope.h"

#include "game/game.h"

CScriptContextScope::CScriptContextScope(CGame& game) : game_(game), autoRedraw_(game.context.autoRedraw) {}

CScriptContextScope::~CScriptContextScope() {
  if (flagSet_) game_.context.sflag = sflag_;
  game_.context.autoRedraw = autoRedraw_;
}

void CScriptContextScope::SetFlag(std::uint8_t flag) {
  if (!flagSet_) sflag_ = game_.context.sflag;
  flagSet_ = true;
  game_.context.sflag = flag;
}
