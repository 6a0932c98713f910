// CLineCursor: the reads of one line's values.
#include "framework/line_cursor.h"

#include <cstdlib>
#include <utility>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }
}  // namespace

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

std::string CLineCursor::Word(char stop) {
  SkipBlanks();
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsBlank(text_[pos_]) && (stop == 0 || text_[pos_] != stop)) ++pos_;
  return text_.substr(start, pos_ - start);
}

bool CLineCursor::Number(FileNumber* out) {
  SkipBlanks();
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
  const std::string word = text_.substr(pos_, end - pos_);
  char* stop = nullptr;
  const float value = std::strtof(word.c_str(), &stop);
  if (stop == word.c_str()) return false;
  // A number followed by other characters in the same word reads as its number part.
  pos_ += static_cast<std::size_t>(stop - word.c_str());
  *out = value;
  return true;
}

bool CLineCursor::Quoted(std::string* out) {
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
  if (pos_ < text_.size()) ++pos_;
  return segment;
}

std::string CLineCursor::Rest() {
  SkipBlanks();
  std::string rest = text_.substr(pos_);
  pos_ = text_.size();
  return rest;
}
