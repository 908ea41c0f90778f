#pragma once
// Numbers shown in and read from edits, with the program's number text.

#include <cstdint>

#include "toolkit/edit.h"

namespace mars {

// Text = FormatReal(value) / FormatInt(value).
void ShowReal(tk::TEdit* edit, double value);
void ShowInt(tk::TEdit* edit, std::int32_t value);

// field = the edit's text read as a real (stored as a double: beyond the
// double range EOverflow, and the field keeps its value) or as an integer.
// Bad text raises EConvertError and leaves the field unchanged.
void ReadReal(double& field, const tk::TEdit* edit);
void ReadInt(std::int32_t& field, const tk::TEdit* edit);

}  // namespace mars
