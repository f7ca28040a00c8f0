#pragma once
// Texts of values for messages: enumeration values by name, keys of any type.
//
// An enumeration gets its names with one line after its definition:
//   enum class eModeType : int32_t { None, Login, ... };
//   G_ENUM_NAMES(eModeType, None, Login, ...)
// (inside a class: G_NESTED_ENUM_NAMES). Any other `ToString(E)` found by
// argument-dependent lookup serves as well. `EnumName(e)` is that name, or the
// number when the enumeration has no names or the value has none.
// `ValueText(v)` extends this to keys: numbers, texts, flags, enumerations,
// values with a ToString, and engine objects by their name.

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string>
#include <type_traits>

#include "core/GFormat.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace genum_detail {
template <class E>
std::string DescribedName(E e) {
  if (const char* n = boost::describe::enum_to_string(e, nullptr)) return n;
  return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(e)));
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};
}  // namespace genum_detail

#define G_ENUM_NAMES(E, ...)            \
  BOOST_DESCRIBE_ENUM(E, __VA_ARGS__)   \
  inline std::string ToString(E e) { return ::genum_detail::DescribedName(e); }

#define G_NESTED_ENUM_NAMES(E, ...)            \
  BOOST_DESCRIBE_NESTED_ENUM(E, __VA_ARGS__)   \
  friend std::string ToString(E e) { return ::genum_detail::DescribedName(e); }

template <class T>
std::string ValueText(const T& v) {
  if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T> || genum_detail::IsRef<T>::value) {
    // Pointers would otherwise print as flags.
    if constexpr (std::is_null_pointer_v<T>) {
      return "";
    } else {
      const auto* p = [&] {
        if constexpr (genum_detail::IsRef<T>::value) return v.Get();
        else return v;
      }();
      using P = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
      if (!p) return "";
      if constexpr (std::is_base_of_v<engine::Object, P>) return p->GetName();
      else return std::string(engine::TypeName<P>());
    }
  } else if constexpr (std::is_constructible_v<GFormatArg, const T&>) {
    return GFormat::Format("{0}", v);
  } else {
    return std::string(engine::TypeName<T>());
  }
}

template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E e) {
  return ValueText(e);
}
