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

}  // namespace tk
