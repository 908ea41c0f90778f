#pragma once
// An enum's spellings, written once in a table beside its declaration: each
// value with the name it goes by where the program writes it out for another
// front end (the web page's layout). A table lists every value in the enum's
// order, which its declaration checks at compile time with InEnumOrder.

#include <cstddef>

namespace core {

template <class E>
struct TEnumName {
  E value;
  const char* name;
};

// Whether `table` holds each value from the first to `last`, in order.
template <class E, std::size_t N>
constexpr bool InEnumOrder(const TEnumName<E> (&table)[N], E last) {
  if (N != static_cast<std::size_t>(last) + 1) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].value != static_cast<E>(i)) return false;
  }
  return true;
}

template <class E, std::size_t N>
constexpr const char* NameOf(const TEnumName<E> (&table)[N], E value) {
  for (const TEnumName<E>& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return "";
}

}  // namespace core
