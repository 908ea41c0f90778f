#pragma once
// The model's failures. Each carries the exact message the user sees; the
// error box appends the full stop, never the thrower.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "model/text/translate.h"

namespace mars {

// A message as it is shown (the error box, the command line, a failed row of
// the table): a full stop appended when the code of its last character is
// above that of the full stop; "x)" and "x." stay as they are.
inline std::string ShownMessage(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

// Common base of every error the program reports. Message() is the whole
// message (it may hold any character a text held); what() is the same text
// up to its first NUL character.
class Exception : public std::runtime_error {
 public:
  explicit Exception(std::string message)
      : std::runtime_error(message), message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  std::string ShownText() const { return ShownMessage(message_); }

 private:
  std::string message_;
};

// Text that is not a number of the expected kind.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Floating-point errors of the extended-precision arithmetic.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOp : public EMathError {
 public:
  //: error box text (the box adds the full stop); a line of up to about 60 characters
  EInvalidOp() : EMathError(Translate("Errors", "Invalid floating point operation")) {}
};

class EZeroDivide : public EMathError {
 public:
  //: error box text (the box adds the full stop); a line of up to about 60 characters
  EZeroDivide() : EMathError(Translate("Errors", "Floating point division by zero")) {}
};

class EOverflow : public EMathError {
 public:
  //: error box text (the box adds the full stop); a line of up to about 60 characters
  EOverflow() : EMathError(Translate("Errors", "Floating point overflow")) {}
};

}  // namespace mars
