#pragma once
// Texts with markers, their fills and what the desktop's toolkit gives for
// them: the core is checked against the answers (tests/core, natively and
// under Node.js), and the answers against the toolkit itself (tests/window).

#include <string_view>

namespace mars::testing {

// One value after another, each filling the lowest marker left.
struct TFillLowestCase {
  std::string_view text, value, filled;
};
inline constexpr TFillLowestCase kFillLowestCases[] = {
    {"%1 is not shown yet", "Venus", "Venus is not shown yet"},
    {"%1 and %1 again", "x", "x and x again"},
    {"only %2 here", "x", "only x here"},
    {"%3 before %2", "x", "%3 before x"},
    {"no marker", "x", "no marker"},
    {"", "x", ""},
    {"%10 and %9", "x", "%10 and x"},
    {"%123", "x", "x3"},
    {"%01 leading zero", "x", "x leading zero"},
    {"%0 counts too, before %1", "x", "x counts too, before %1"},
    {"100% sure, %1", "x", "100% sure, x"},
    {"%%1", "x", "%x"},
    {"%L1 and %1", "x", "x and x"},
    {"%L", "x", "%L"},
    {"ends in %", "x", "ends in %"},
    {"%1", "value with %2", "value with %2"},
    {"%1 then %2", "a %1", "a %1 then %2"},
    {"%1\xC3\x97 and %1", "\xE2\x86\x92", "\xE2\x86\x92\xC3\x97 and \xE2\x86\x92"},
};

// Two values in one pass.
struct TFillInOrderCase {
  std::string_view text, first, second, filled;
};
inline constexpr TFillInOrderCase kFillInOrderCases[] = {
    {"%2 at an angle of %1 degrees", "7.962", "Venus", "Venus at an angle of 7.962 degrees"},
    {"%2 at an angle of %1 degrees", "a %2", "b %1", "b %1 at an angle of a %2 degrees"},
    {"%1 %1 %2", "a", "b", "a a b"},
    {"%3 and %7", "a", "b", "a and b"},
    {"%1 %2 %3", "a", "b", "a b %3"},
    {"only %5", "a", "b", "only a"},
    {"none", "a", "b", "none"},
    {"%100 and %20", "a", "b", "b and a"},
    {"%1000 and %2", "a", "b", "%1000 and a"},
    {"%0999 and %1", "a", "b", "b and a"},
    {"%L2 and %1", "a", "b", "b and a"},
};

}  // namespace mars::testing
