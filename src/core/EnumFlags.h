/*
 * Gives scoped enumerations the bit operators C++ withholds from them, by casting to the
 * underlying type and back. The macro writes the operators for one enumeration, and the gflags
 * templates test the results for any enumeration, with or without the macro.
 */
#pragma once
// Bit operators for flag enumerations: G_ENUM_FLAGS(MyFlags) after the enum.
// Header-only and without dependencies, so that any header may use it.

#include <type_traits>

// Use it at namespace scope, beside the enumeration, so that argument-dependent lookup finds the
// operators; inside a class body they would become members with too many parameters. The compound
// forms call the plain ones, which must therefore come first. The cast back in ~ drops the bits
// added by promotion to int: for a uint8_t enumeration, ~0x01 gives 0xFE. That result has bits
// without an enumerator, so use it as a mask, as in flags &= ~flag.
#define G_ENUM_FLAGS(E)                                                                                          \
  constexpr E operator|(E a, E b) {                                                                              \
    using U = std::underlying_type_t<E>;                                                                         \
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));                                                \
  }                                                                                                              \
  constexpr E operator&(E a, E b) {                                                                              \
    using U = std::underlying_type_t<E>;                                                                         \
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));                                                \
  }                                                                                                              \
  constexpr E operator^(E a, E b) {                                                                              \
    using U = std::underlying_type_t<E>;                                                                         \
    return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));                                                \
  }                                                                                                              \
  constexpr E operator~(E a) {                                                                                   \
    using U = std::underlying_type_t<E>;                                                                         \
    return static_cast<E>(~static_cast<U>(a));                                                                   \
  }                                                                                                              \
  constexpr E& operator|=(E& a, E b) { return a = a | b; }                                                       \
  constexpr E& operator&=(E& a, E b) { return a = a & b; }                                                       \
  constexpr E& operator^=(E& a, E b) { return a = a ^ b; }

namespace gflags {
// True when every bit of `bits` is set in `value`.
template <class E>
constexpr bool HasAll(E value, E bits) {
  using U = std::underlying_type_t<E>;
  // Value 5 with bits 6 gives 4, which is not 6, so false; with bits 4 it is true. Empty bits
  // always give true.
  return (static_cast<U>(value) & static_cast<U>(bits)) == static_cast<U>(bits);
}
// True when any bit of `bits` is set in `value`.
template <class E>
constexpr bool HasAny(E value, E bits) {
  using U = std::underlying_type_t<E>;
  // Value 5 with bits 6 gives 4, so true here although HasAll says false. Empty bits always give
  // false.
  return (static_cast<U>(value) & static_cast<U>(bits)) != 0;
}
}  // namespace gflags
