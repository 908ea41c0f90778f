#pragma once
// A double as the shortest text that reads back to it: std::to_chars's
// plain form (fixed or scientific, whichever is shorter, fixed on a tie;
// among the shortest digits the ones nearest the value), with '.' as the
// separator. Where the C++ library has no floating-point to_chars (as in
// WebAssembly builds), the same text is built from printf's correctly rounded
// digits and strtod's reading.

#include <string>

namespace mars {

std::string ShortestText(double value);

namespace detail {
// The printf-based form, on every platform, so that it can be checked
// against std::to_chars where the library has one.
std::string ShortestTextByPrintf(double value);
}  // namespace detail

}  // namespace mars
