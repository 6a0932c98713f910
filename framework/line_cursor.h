// A cursor over the values of one keyword line: words, numbers, single-precision numbers and
// quoted texts, read left to right. It never reads past its line, so a value missing at the
// end of a line is never taken from the next one.
#pragma once
#include <string>

#include "framework/number_reader.h"

class CLineCursor {
 public:
  explicit CLineCursor(const char* text);
  explicit CLineCursor(std::string text);
  CLineCursor(const CLineCursor&) = delete;
  CLineCursor& operator=(const CLineCursor&) = delete;

  void SkipBlanks();
  // true when only blanks are left.
  bool AtEnd();
  // true when the next character after blanks is c (not consumed).
  bool AtChar(char c);
  // The same, and c is consumed.
  bool Take(char c);
  // The next blank-separated word; also ended by stop when stop is not 0. Empty at the end.
  std::string Word(char stop = 0);
  // A number after blanks; false, nothing consumed, when none stands there. A number is only
  // its digits: "12m" gives 12 and leaves "m".
  bool Number(FileNumber* out);
  // A number filling a whole word, as strtof reads it; false, nothing consumed, otherwise.
  bool Float(float* out);
  // Blanks, then a text in double quotes closed on the same line; false, nothing consumed,
  // when there is none.
  bool Quoted(std::string* out);
  // The text up to the next stop character or the line end; the cursor moves behind the stop.
  std::string Segment(char stop);
  // What is left after blanks; the cursor moves to the end.
  std::string Rest();
  const char* Position() const { return text_.c_str() + pos_; }
  const char* Text() const { return text_.c_str(); }  // the line's start, for Position offsets

 private:
  std::string text_;
  std::size_t pos_ = 0;
};
