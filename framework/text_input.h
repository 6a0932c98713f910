// The program's one keyboard input object: modifier state, the scrollback keys of its echo
// display, and the pending key wait or line entry that every key goes to first.
#pragma once
#include <cstdint>

#include "platform/messages.h"

class CTextDisplay;

// Options of the full line editor.
struct CLineEditOptions {
  std::uint8_t showPrefill = 0;   // the buffer's text is shown and editing starts after it
  std::uint8_t insertMode = 0;    // the editor starts in insert mode
  std::uint8_t offerPrefill = 0;  // the text shown is a default: a character typed first replaces it
  void Clear();
};

class CTextInput {
 public:
  explicit CTextInput(CTextDisplay* echo = nullptr);

  // 1 when the message was taken (the caller passes it on no further), else 0.
  int HandleMessage(std::uint32_t message, plat::WParam wParam);

  // One key: a virtual-key code (letters upper case), 0 when the program is quitting.
  int WaitKey();
  // Simple line entry of at most max characters; buffer holds max + 1 bytes. Returns 1.
  int GetLine(char* buffer, int max, int showPrefill);
  // Full line editor of at most max characters; options may be NULL. Returns 1.
  int EditLine(char* buffer, int max, const CLineEditOptions* options);

  // A key wait that does not block: PollKey gives 1 with the key once one has come.
  int StartKeyPoll();
  int PollKey(int* key);
  // Gives up a poll still waiting: the next key goes to the program's key handlers again.
  void StopKeyPoll();

  int IsCtrlDown() const { return ctrlDown; }
  int IsShiftDown() const { return shiftDown; }
  void SetDisplay(CTextDisplay* display) { echo = display; }
  CTextDisplay* GetDisplay() const { return echo; }
  int GetMode() const { return mode; }

  // Step-wise line entry for callers that interpret each key themselves.
  int CGetStringInit(char* buffer, int* length, int showPrefill);
  int CGetStringGetKey(int* key, int* isChar);  // 2 when quitting, else 1
  int CGetStringProcessKey(char* buffer, int* length, int key, int allowChars);  // 2 on Enter
  int CGetStringEnd(char* buffer, int length);

 private:
  // Sets the wait mode and pumps until a key is delivered (1) or the program quits (0).
  int NextKey(std::uint8_t waitMode);
  void Deliver(std::uint32_t code, std::uint8_t isChar);
  int PrintMissing(const char* routine);
  void ReportCaretFailure(const char* routine);

  CTextDisplay* echo = nullptr;  // not owned
  std::uint8_t ctrlDown = 0;
  std::uint8_t shiftDown = 0;
  std::uint8_t mode = 0;  // 0 nothing pending, 1 one key, 2 text entry
  std::uint8_t expectChar = 0;
  std::uint8_t keyReady = 0;
  std::uint32_t key = 0;
  std::uint8_t keyIsChar = 0;
};

// Word moves of the line editor; separators are the blank, "/" and "\".
int WordLeftDistance(const char* line, int length, int position);
int WordRightDistance(const char* line, int length, int position);
