#include "framework/text_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/shared_buffers.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "platform/caret.h"
#include "platform/keys.h"

namespace {

constexpr int kCharBackspace = 8;
constexpr int kCharEnter = 13;
constexpr int kCharPaste = 22;  // Ctrl+V
constexpr int kCharEscape = 27;
constexpr int kCharDel = 127;  // Ctrl+Backspace
constexpr int kIgnoredKey = 255;

bool IsPrintable(std::uint32_t c) { return c >= 32 && c <= 126; }

bool IsSeparator(char c) { return c == ' ' || c == '/' || c == '\\'; }

// Navigation keys and F1-F12 come to a line entry as virtual keys: they make no character.
bool IsEntryVirtualKey(int vk) {
  return (vk >= plat::kVkPrior && vk <= plat::kVkDelete) || (vk >= plat::kVkF1 && vk <= plat::kVkF12);
}

// One run of the full editor: the line is buffer[0, a + b), the cursor after a characters.
// The display's ring mirrors the line; rows the line reaches into are kept blank past its end,
// since a wrapped ring still holds old text there.
class LineEdit {
 public:
  LineEdit(CTextDisplay* display, char* buffer, int max, bool insert)
      : d(display), buf(buffer), max(max), insert(insert) {}

  int a = 0;
  int b = 0;

  // Returns 1 when the line is finished (Enter).
  int ApplyChar(int c);
  void ApplyVirtual(int vk, bool ctrl);

 private:
  // Echoes n characters at the cursor; rows entered keep their text while tailAfter > 0.
  void Echo(const char* text, int n, int tailAfter) {
    if (!d) return;
    d->SetNoClear(tailAfter > 0 ? 1 : 0);
    d->PrintNoWrap(text, 0, n);
    d->SetNoClear(0);
  }
  // Rewrites the ring from the cursor: the new tail, then blanks to the end of the row
  // where the longer of the old and new tails ends.
  void Refresh(int oldTail) {
    if (!d) return;
    if (d->GetScrollOffset() != 0) {
      d->ResetScroll();
      d->Redraw();
    }
    int reach = std::max(oldTail, b);
    int columns = std::max(d->GetColumns(), 1);
    int end = d->GetCursorCol() + reach;
    int span = reach + (columns - end % columns) % columns;
    if (span > 0) d->BlankAhead(span);
    if (b > 0) d->StoreAhead(buf + a, b);
    if (span > 0) d->RedrawAhead(span);
  }
  void MoveBack(int n, int keepText) {
    if (d && n > 0) d->MoveBack(n, keepText);
  }
  void Paste();

  CTextDisplay* d;
  char* buf;
  int max;
  bool insert;
};

int LineEdit::ApplyChar(int c) {
  if (c == kCharEnter) {
    if (b > 0 && d) {
      d->BlankAhead(b);
      d->RedrawAhead(b);
    }
    b = 0;
    if (d) d->NewLine();
    return 1;
  }
  if (c == kCharBackspace) {
    if (a < 1) return 0;
    std::memmove(buf + a - 1, buf + a, b);
    --a;
    MoveBack(1, 1);
    Refresh(b + 1);
  } else if (c == kCharPaste) {
    Paste();
  } else if (c == kCharEscape) {
    MoveBack(a, 0);
    int oldTail = b;
    a = b = 0;
    Refresh(oldTail);
  } else if (c == kCharDel) {
    if (a < 1) return 0;
    --a;
    MoveBack(1, 0);
    if (b > 0) {
      buf[a] = ' ';
      ++b;
    }
  } else if (IsPrintable(c)) {
    char ch = static_cast<char>(c);
    if (insert && b > 0) {
      if (a + b >= max) return 0;  // the line is full: an insert would drop its last character
      std::memmove(buf + a + 1, buf + a, b);
      buf[a] = ch;
      Echo(&ch, 1, b);
      ++a;
      Refresh(b);
    } else {
      buf[a] = ch;
      Echo(&ch, 1, b - 1);
      ++a;
      if (b > 0) --b;
    }
  }
  return 0;
}

void LineEdit::Paste() {
  char* text = nullptr;
  int length = 0;
  if (!AGetClipboardText(&text, &length) || !text) {
    std::free(text);
    return;
  }
  // Cut to the room left, so the line never grows past max.
  int n = std::min(length, max - a);
  if (n > 0) {
    std::memcpy(buf + a, text, n);
    Echo(text, n, b - n);
    a += n;
    b = std::max(b - n, 0);
  }
  std::free(text);
}

void LineEdit::ApplyVirtual(int vk, bool ctrl) {
  switch (vk) {
    case plat::kVkEnd:
      if (b < 1) return;
      Echo(buf + a, b, 0);
      a += b;
      b = 0;
      return;
    case plat::kVkHome:
      if (a < 1) return;
      MoveBack(a, 1);
      b += a;
      a = 0;
      return;
    case plat::kVkLeft: {
      if (a < 1) return;
      int n = ctrl ? WordLeftDistance(buf, a + b, a) : 1;
      if (n < 1) return;
      MoveBack(n, 1);
      a -= n;
      b += n;
      return;
    }
    case plat::kVkRight: {
      if (b < 1) return;
      int n = std::min(ctrl ? WordRightDistance(buf, a + b, a) : 1, b);
      if (n < 1) return;
      Echo(buf + a, n, b - n);
      a += n;
      b -= n;
      return;
    }
    case plat::kVkInsert:
      if (ctrl) {
        insert = !insert;
        return;
      }
      if (b < 1 || a + b >= max) return;
      std::memmove(buf + a + 1, buf + a, b);
      buf[a] = ' ';
      ++b;
      Refresh(b - 1);
      return;
    case plat::kVkDelete:
      if (b < 1) return;
      std::memmove(buf + a, buf + a + 1, b - 1);
      --b;
      Refresh(b + 1);
      return;
    default:
      return;
  }
}

}  // namespace

void CLineEditOptions::Clear() {
  showPrefill = 0;
  insertMode = 0;
  offerPrefill = 0;
}

CTextInput::CTextInput(CTextDisplay* echo) : echo(echo) {}

int CTextInput::HandleMessage(std::uint32_t message, plat::WParam wParam) {
  switch (message) {
    case plat::kMsgSetFocus:
      if (echo && !echo->CreateCaret()) ReportCaretFailure("CreateCaret");
      return 1;
    case plat::kMsgKillFocus:
      // Focus can go before any caret was made; only a caret that stays is a failure.
      if (echo && plat::GetCaretState().window && !echo->DestroyCaret()) ReportCaretFailure("DestroyCaret");
      return 1;
    case plat::kMsgPaint:
      if (echo) echo->Redraw();
      return 0;  // the default handling still validates the window
    case plat::kMsgKeyUp:
      if (wParam == plat::kVkShift) shiftDown = 0;
      if (wParam == plat::kVkControl) ctrlDown = 0;
      return 1;
    case plat::kMsgChar:
      if (expectChar) {
        expectChar = 0;
        Deliver(static_cast<std::uint32_t>(wParam), 1);
      }
      return 1;
    case plat::kMsgKeyDown:
      break;
    default:
      return 0;
  }

  int vk = static_cast<int>(wParam);
  if (vk == plat::kVkShift) {
    shiftDown = 1;
    return 1;
  }
  if (vk == plat::kVkControl) {
    ctrlDown = 1;
    return 1;
  }
  if (vk == plat::kVkPrior || vk == plat::kVkNext) {
    if (echo) echo->ScrollPages(vk == plat::kVkPrior ? -1 : 1);
    return 1;
  }
  if ((vk == plat::kVkUp || vk == plat::kVkDown) && ctrlDown) {
    if (echo) echo->Scroll(vk == plat::kVkUp ? -1 : 1);
    return 1;
  }
  if (vk == kIgnoredKey) return 1;
  if (mode == 1) {
    Deliver(static_cast<std::uint32_t>(vk), 0);
    return 1;
  }
  if (mode == 2) {
    if (IsEntryVirtualKey(vk))
      Deliver(static_cast<std::uint32_t>(vk), 0);
    else
      expectChar = 1;
    return 1;
  }
  expectChar = 0;
  return 0;
}

void CTextInput::Deliver(std::uint32_t code, std::uint8_t isChar) {
  plat::SetKeyPollWanted(0);
  key = code;
  keyIsChar = isChar;
  keyReady = 1;
}

int CTextInput::NextKey(std::uint8_t waitMode) {
  // Set on every wait: a page pause inside an echo runs a key wait of its own.
  plat::SetKeyPollWanted(0);
  mode = waitMode;
  keyReady = 0;
  while (!keyReady) {
    if (AIsQuitting()) {
      mode = 0;
      return 0;
    }
    APumpMessage();
  }
  return 1;
}

int CTextInput::WaitKey() {
  if (echo) echo->ResetPauseCount();
  if (!NextKey(1)) return 0;
  mode = 0;
  return static_cast<int>(key);
}

int CTextInput::GetLine(char* buffer, int max, int showPrefill) {
  if (!buffer) return 0;
  if (echo) echo->ResetPauseCount();
  mode = 2;
  int length = 0;
  if (showPrefill) {
    length = std::min(static_cast<int>(std::strlen(buffer)), std::max(max, 0));
    // Unwrapped, as typed characters are: Backspace then finds each one where it stands.
    if (echo) echo->PrintNoWrap(buffer, 0, length);
  }
  while (length < max) {
    if (!NextKey(2)) break;
    if (!keyIsChar) continue;
    if (key == kCharEnter) {
      if (echo) echo->NewLine();
      break;
    }
    // Moving back rather than erasing within the row: a line that wrapped is taken back
    // over the row boundary too.
    if (key == kCharBackspace) {
      if (length > 0) {
        if (echo) echo->MoveBack(1, 0);
        --length;
      }
    } else if (key == kCharEscape) {
      if (echo && length > 0) echo->MoveBack(length, 0);
      length = 0;
    } else if (IsPrintable(key)) {
      buffer[length++] = static_cast<char>(key);
      if (echo) echo->PrintChar(static_cast<char>(key));
    }
  }
  buffer[length] = '\0';
  mode = 0;
  return 1;
}

int CTextInput::EditLine(char* buffer, int max, const CLineEditOptions* options) {
  if (!buffer) return 0;
  if (echo) echo->ResetPauseCount();
  mode = 2;
  LineEdit edit(echo, buffer, max, options && options->insertMode);
  if (options && options->showPrefill) {
    edit.a = std::min(static_cast<int>(std::strlen(buffer)), std::max(max, 0));
    if (echo && edit.a > 0) echo->PrintNoWrap(buffer, 0, edit.a);
  }
  // An offered default stays while the first key is Return, an editing or a cursor key.
  bool offered = options && options->showPrefill && options->offerPrefill && edit.a > 0;
  while (edit.a < max) {
    // Moves across a row boundary count lines; no page pause may split the line being edited.
    if (echo) echo->ResetPauseCount();
    if (!NextKey(2)) break;
    if (offered && keyIsChar && (IsPrintable(key) || key == kCharPaste)) edit.ApplyChar(kCharEscape);
    offered = false;
    if (keyIsChar) {
      if (edit.ApplyChar(static_cast<int>(key))) break;
    } else {
      edit.ApplyVirtual(static_cast<int>(key), ctrlDown);
    }
  }
  buffer[edit.a] = '\0';
  mode = 0;
  return 1;
}

int CTextInput::StartKeyPoll() {
  if (echo) echo->ResetPauseCount();
  mode = 1;
  keyReady = 0;
  plat::SetKeyPollWanted(1);
  return 1;
}

int CTextInput::PollKey(int* out) {
  if (!out || mode != 1 || !keyReady) return 0;
  *out = static_cast<int>(key);
  keyReady = 0;
  mode = 0;
  plat::SetKeyPollWanted(0);
  return 1;
}

void CTextInput::StopKeyPoll() {
  if (mode == 1) mode = 0;
  keyReady = 0;
  plat::SetKeyPollWanted(0);
}

int CTextInput::CGetStringInit(char* buffer, int* length, int showPrefill) {
  if (!buffer || !length) return PrintMissing("CGetStringInit");
  *length = 0;
  if (echo) echo->ResetPauseCount();
  plat::SetKeyPollWanted(0);
  mode = 2;
  if (showPrefill) {
    *length = static_cast<int>(std::strlen(buffer));
    if (echo) echo->Print(buffer, 0, 0);
  }
  return 1;
}

int CTextInput::CGetStringGetKey(int* outKey, int* isChar) {
  if (!outKey || !isChar) return PrintMissing("CGetStringGetKey");
  if (!NextKey(2)) return 2;
  *outKey = static_cast<int>(key);
  *isChar = keyIsChar;
  return 1;
}

int CTextInput::CGetStringProcessKey(char* buffer, int* length, int code, int allowChars) {
  if (!buffer || !length) return PrintMissing("CGetStringProcessKey");
  if (code == kCharBackspace) {
    if (*length > 0) {
      if (echo) echo->EraseBack(1);
      --*length;
    }
  } else if (code == kCharEnter) {
    return 2;
  } else if (code == kCharEscape) {
    if (echo && *length > 0) echo->EraseBack(*length);
    *length = 0;
  } else if (code >= 32 && code <= 126 && allowChars) {
    buffer[(*length)++] = static_cast<char>(code);
    if (echo) echo->PrintChar(static_cast<char>(code));
  }
  return 1;
}

int CTextInput::CGetStringEnd(char* buffer, int length) {
  if (!buffer) return PrintMissing("CGetStringEnd");
  buffer[std::max(length, 0)] = '\0';
  mode = 0;
  return 1;
}

int CTextInput::PrintMissing(const char* routine) {
  if (echo) {
    char line[96];
    std::snprintf(line, sizeof line, "ERROR (%s): Missing parameter(s)", routine);
    echo->Print(line, 1, 0);
  }
  return 0;
}

void CTextInput::ReportCaretFailure(const char* routine) {
  if (!echo) return;
  SetLastErrorText("ERROR (%s): Caret call failed", routine);
  char line[kLastErrorTextSize + 16];
  std::snprintf(line, sizeof line, "UI ERROR: %s", GetLastErrorText());
  echo->Print(line, 1, 0);
}

int WordLeftDistance(const char* line, int length, int position) {
  if (!line || length < 2 || position < 0 || position > length) return 0;
  int i = position - 1;
  while (i >= 0 && IsSeparator(line[i])) --i;
  while (i >= 0 && !IsSeparator(line[i])) --i;
  return position - 1 - i;
}

int WordRightDistance(const char* line, int length, int position) {
  if (!line || position < 0 || position >= length) return 0;
  int i = position;
  while (i < length && !IsSeparator(line[i])) ++i;
  while (i < length && IsSeparator(line[i])) ++i;
  return i - position;
}
