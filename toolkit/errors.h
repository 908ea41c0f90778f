#pragma once
// Errors raised by the components themselves.

#include <stdexcept>

namespace tk {

// An axis refused a range (the message says which limit).
class AxisException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The system refused a resource (a timer).
class EOutOfResources : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be written (the message names it and says why).
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tk
