#pragma once
// A cursor over ASCII text for the number parsers.

#include <cstddef>
#include <optional>
#include <string_view>

namespace mars {

class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  std::optional<char> Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? std::optional<char>(text_[pos_ + ahead]) : std::nullopt;
  }
  // Consumes c when it is next.
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  // Consumes and returns the value of a decimal digit when one is next.
  std::optional<int> TakeDigit() {
    const auto c = Peek();
    if (!c || *c < '0' || *c > '9') return std::nullopt;
    ++pos_;
    return *c - '0';
  }
  // Consumes and returns the value of a hexadecimal digit (either case).
  std::optional<int> TakeHexDigit() {
    const auto c = Peek();
    if (!c) return std::nullopt;
    int v = -1;
    if (*c >= '0' && *c <= '9') v = *c - '0';
    else if (*c >= 'a' && *c <= 'f') v = *c - 'a' + 10;
    else if (*c >= 'A' && *c <= 'F') v = *c - 'A' + 10;
    if (v < 0) return std::nullopt;
    ++pos_;
    return v;
  }
  // Skips U+0020 only (not tabs, not no-break spaces).
  void SkipSpaces() {
    while (Take(' ')) {
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace mars
