// CLineCursor: the reads of one line's values.
#include "framework/line_cursor.h"

#include <utility>

namespace {
// Leaves out the line break, so reads that must stay on the current line stop there, while IsBlank
// lets the others cross it.
bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsBlank(char c) { return IsLineBlank(c) || c == '\n'; }
}  // namespace

// A null text becomes an empty one, so AtEnd is true at once and no read has to test for null.
CLineCursor::CLineCursor(const char* text) : text_(text ? text : "") {}
CLineCursor::CLineCursor(std::string text) : text_(std::move(text)) {}

void CLineCursor::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

bool CLineCursor::AtEnd() {
  SkipBlanks();
  return pos_ >= text_.size();
}

bool CLineCursor::AtChar(char c) {
  SkipBlanks();
  return pos_ < text_.size() && text_[pos_] == c;
}

bool CLineCursor::Take(char c) {
  if (!AtChar(c)) return false;
  ++pos_;
  return true;
}

// The stop character stays unread: Word('=') on "a=1" gives "a" and leaves the cursor on '=',
// ready for Take('=').
std::string CLineCursor::Word(char stop) {
  SkipBlanks();
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsBlank(text_[pos_]) && (stop == 0 || text_[pos_] != stop)) ++pos_;
  return text_.substr(start, pos_ - start);
}

bool CLineCursor::Number(FileNumber* out) {
  SkipBlanks();
  return TakeNumber(out);
}

bool CLineCursor::TakeNumber(FileNumber* out) {
  std::size_t used = 0;
  const FileNumber n = ParseFileNumber(text_.c_str() + pos_, &used);
  if (used == 0) return false;
  pos_ += used;
  *out = n;
  return true;
}

bool CLineCursor::Float(float* out) {
  SkipBlanks();
  std::size_t end = pos_;
  while (end < text_.size() && !IsBlank(text_[end])) ++end;
  if (end == pos_) return false;
  // The parser gets only this word, so it cannot run on into a later value.
  const std::string word = text_.substr(pos_, end - pos_);
  std::size_t used = 0;
  const float value = ParseFileFloat(word.c_str(), &used);
  if (used == 0) return false;
  // A number followed by other characters in the same word reads as its number part.
  pos_ += used;
  *out = value;
  return true;
}

bool CLineCursor::Quoted(std::string* out) {
  // Looks ahead with a copy of the position, so a failed read leaves even the blanks unread.
  std::size_t p = pos_;
  while (p < text_.size() && IsBlank(text_[p])) ++p;
  if (p >= text_.size() || text_[p] != '"') return false;
  const std::size_t close = text_.find('"', p + 1);
  if (close == std::string::npos) return false;
  *out = text_.substr(p + 1, close - p - 1);
  pos_ = close + 1;
  return true;
}

std::string CLineCursor::Segment(char stop) {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != stop) ++pos_;
  std::string segment = text_.substr(start, pos_ - start);
  // Steps over the stop but never past the end. With ',' the text "a,,b" gives "a", an empty
  // segment and "b"; further calls give empty segments too, so a caller must use AtEnd to tell the
  // end from an empty value.
  if (pos_ < text_.size()) ++pos_;
  return segment;
}

std::string CLineCursor::Rest() {
  SkipBlanks();
  std::string rest = text_.substr(pos_);
  pos_ = text_.size();
  return rest;
}

void CLineCursor::SkipLineBlanks() {
  while (pos_ < text_.size() && IsLineBlank(text_[pos_])) ++pos_;
}

bool CLineCursor::NumberOnLine(FileNumber* out) {
  SkipLineBlanks();
  return TakeNumber(out);
}

std::string CLineCursor::WordOnLine() {
  SkipLineBlanks();
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

bool CLineCursor::LineAtEnd() {
  SkipLineBlanks();
  return pos_ >= text_.size() || text_[pos_] == '\n';
}

bool CLineCursor::SegmentOnLine(char stop, std::string* out) {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != stop) ++pos_;
  out->assign(text_, start, pos_ - start);
  // On false, out still holds the text up to the line's end, and the cursor stays on the line
  // break, so NextLine is needed to go on.
  if (pos_ >= text_.size() || text_[pos_] != stop) return false;
  ++pos_;
  return true;
}

bool CLineCursor::QuotedAfterSpace(std::string* out) {
  std::size_t p = pos_;
  if (p >= text_.size() || text_[p] != ' ') return false;
  while (p < text_.size() && text_[p] == ' ') ++p;
  if (p >= text_.size() || text_[p] != '"') return false;
  const std::size_t start = p + 1;
  std::size_t end = text_.find('"', start);
  if (end == std::string::npos) end = text_.size();
  *out = text_.substr(start, end - start);
  // An unclosed text leaves the cursor exactly at the end. It must not go further, because substr
  // throws for a start beyond the size.
  pos_ = end < text_.size() ? end + 1 : end;
  return true;
}

void CLineCursor::NextLine() {
  // A cursor already standing on a line break passes just that one, so an empty line that follows
  // is not skipped.
  const std::size_t end = text_.find('\n', pos_);
  pos_ = end == std::string::npos ? text_.size() : end + 1;
}
