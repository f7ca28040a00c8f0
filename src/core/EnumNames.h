#pragma once
// Value-to-name tables of enumerations whose names are text at run time (log
// lines, resource paths, comparisons with names such as "MAX").
//
// An enumeration declares its table with G_ENUM_NAMES(E) after its definition;
// one .cpp file defines EnumNameEntries(E) as a static array of G_ENUM_ENTRY(E,
// name), in ascending value order. Declared this way, E gets
//   EnumNameEntries(E)  every (value, name) pair, ascending by value;
//   EnumName(v)         the name of v, empty for a value without a name;
//   ToString(v)         the name of v, or its digits for a value without one
//                       (so "{0}" of a composite format prints the name).
// Sparse enumerations are fine: a lookup is a binary search over the table.
// Header-only in what it declares and without project dependencies, so that any
// header (protocol records, master-data enumerations) may include it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct EnumNameEntry {
  int64_t value;
  std::string_view name;
};

namespace enumnames {
// The name of `value` in `entries` (ascending by value), empty when none.
std::string_view Find(std::span<const EnumNameEntry> entries, int64_t value) noexcept;
// The name of `value`, or its decimal digits when it has none.
std::string NameOrNumber(std::span<const EnumNameEntry> entries, int64_t value);
// True when `entries` is strictly ascending by value (what Find relies on).
bool IsAscending(std::span<const EnumNameEntry> entries) noexcept;
}  // namespace enumnames

// An enumeration with a name table.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNameEntries(e) } -> std::same_as<std::span<const EnumNameEntry>>;
};

#define G_ENUM_NAMES(E)                                                                                     \
  std::span<const EnumNameEntry> EnumNameEntries(E) noexcept;                                               \
  inline std::string_view EnumName(E v) noexcept {                                                          \
    return enumnames::Find(EnumNameEntries(v), static_cast<int64_t>(v));                                    \
  }                                                                                                         \
  inline std::string ToString(E v) { return enumnames::NameOrNumber(EnumNameEntries(v), static_cast<int64_t>(v)); }

#define G_ENUM_ENTRY(E, name) EnumNameEntry{static_cast<int64_t>(E::name), #name}

