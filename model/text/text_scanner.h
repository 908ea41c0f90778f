#pragma once
// A cursor over ASCII text for the number parsers.

#include <cstdint>
#include <string_view>

namespace mars {

class TextScanner {
 public:
  static constexpr int kEnd = -1;

  explicit TextScanner(std::string_view text)
      : pos_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return pos_ == end_; }
  // The character `ahead` places on (as unsigned char), or kEnd.
  int Peek(int ahead = 0) const {
    return end_ - pos_ > ahead ? static_cast<unsigned char>(pos_[ahead]) : kEnd;
  }
  // Consumes c when it is next.
  bool Take(char c) {
    if (pos_ == end_ || *pos_ != c) return false;
    ++pos_;
    return true;
  }
  // Consumes a decimal digit when one is next; returns its value or -1.
  int TakeDigit() {
    if (pos_ == end_) return -1;
    const unsigned d = static_cast<unsigned char>(*pos_) - unsigned{'0'};
    if (d > 9) return -1;
    ++pos_;
    return static_cast<int>(d);
  }
  // Consumes a run of decimal digits; returns how many.
  std::int64_t SkipDigits() {
    const char* start = pos_;
    while (pos_ != end_ && static_cast<unsigned char>(*pos_) - unsigned{'0'} <= 9) ++pos_;
    return end_ - start - (end_ - pos_);
  }
  // Consumes a hexadecimal digit (either case) when one is next; returns its
  // value or -1.
  int TakeHexDigit() {
    const int c = Peek();
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (v >= 0) ++pos_;
    return v;
  }
  // Skips U+0020 only (not tabs, not no-break spaces).
  void SkipSpaces() {
    while (pos_ != end_ && *pos_ == ' ') ++pos_;
  }

 private:
  const char* pos_;
  const char* end_;
};

}  // namespace mars
