#pragma once
// Value-to-name tables of enumerations whose names are text at run time (log
// lines, resource paths, comparisons with names such as "MAX").
//
// An enumeration is written once, as a value list: a macro LIST(X) that calls
// X(name, value) for every enumerator, in ascending order of value, such as
//   #define G_TYPE_CAMERA_VALUES(X) X(None, 0) X(LookAt, 1) X(Max, 2)
// (one X per line, each line ending in a backslash). Then
//   G_ENUM(Type_Camera, int32_t, G_TYPE_CAMERA_VALUES)   in the header defines
//     enum class Type_Camera : int32_t and declares its names, and
//   G_ENUM_TABLE(Type_Camera, G_TYPE_CAMERA_VALUES)      in one .cpp file defines
//     the name table; a list out of ascending order does not compile.
// Both go in the namespace of the enumeration. An enumeration nested in a class
// is declared in the class body with G_ENUM_MEMBER(E, T, LIST) (the same, as
// friends) and its table defined with G_ENUM_TABLE(Class::E, LIST), in the
// namespace of the class. An enumeration written by hand
// declares the same with G_ENUM_NAMES(E) after it, and one .cpp file defines
// EnumNameEntries(E) as a static array of G_ENUM_ENTRY(E, name), ascending.
// Either way E gets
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
constexpr bool IsAscending(std::span<const EnumNameEntry> entries) noexcept {
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i - 1].value >= entries[i].value) return false;
  return true;
}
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

// The two expansions of a value list.
#define G_ENUM_X_ENUMERATOR(name, value) name = value,
#define G_ENUM_X_ENTRY(name, value) EnumNameEntry{static_cast<int64_t>(name), #name},

#define G_ENUM(E, T, LIST)                        \
  enum class E : T { LIST(G_ENUM_X_ENUMERATOR) }; \
  G_ENUM_NAMES(E)

#define G_ENUM_MEMBER(E, T, LIST)                                                                       \
  enum class E : T { LIST(G_ENUM_X_ENUMERATOR) };                                                       \
  friend std::span<const EnumNameEntry> EnumNameEntries(E) noexcept;                                    \
  friend std::string_view EnumName(E v) noexcept {                                                      \
    return enumnames::Find(EnumNameEntries(v), static_cast<int64_t>(v));                                \
  }                                                                                                     \
  friend std::string ToString(E v) { return enumnames::NameOrNumber(EnumNameEntries(v), static_cast<int64_t>(v)); }

#define G_ENUM_TABLE(E, LIST)                                                                    \
  std::span<const EnumNameEntry> EnumNameEntries(E) noexcept {                                   \
    using enum E;                                                                                \
    static constexpr EnumNameEntry kEntries[] = {LIST(G_ENUM_X_ENTRY)};                          \
    static_assert(enumnames::IsAscending(kEntries), #E ": list the values in ascending order"); \
    return kEntries;                                                                             \
  }
