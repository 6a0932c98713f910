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

  // A text of several lines (a file section read whole) is read with the reads above where a
  // value may stand on a later line, and with these where it must stand on the current one:
  // blanks before them do not pass a line break.
  // A number on the current line; false, nothing consumed, when none stands there.
  bool NumberOnLine(FileNumber* out);
  // The next word on the current line; empty at the line's end.
  std::string WordOnLine();
  // true when only blanks are left on the current line (they are passed over).
  bool LineAtEnd();
  // The text from here up to stop on the current line, the cursor behind stop; false when the
  // line has no stop (the cursor at its end).
  bool SegmentOnLine(char stop, std::string* out);
  // A quoted text as the file readers take one: blanks (spaces only) right here, a double
  // quote, and all up to the next double quote, line breaks included; an unclosed text runs
  // to the end. false, nothing consumed, when no blank and quote stand here.
  bool QuotedAfterSpace(std::string* out);
  // Behind the next line break, or at the end.
  void NextLine();
  const char* Position() const { return text_.c_str() + pos_; }
  const char* Text() const { return text_.c_str(); }  // the line's start, for Position offsets

 private:
  void SkipLineBlanks();
  bool TakeNumber(FileNumber* out);  // the number right here

  std::string text_;
  std::size_t pos_ = 0;
};
