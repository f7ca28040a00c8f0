#pragma once
// How the values of a call by name (ComponentRegistry::Call) become the
// parameters of the method called. A value fits a parameter of type P when it
// holds
//   a P (for a text parameter also a C string or a string view);
//   for an enumeration, an integer;
//   for an integer or floating-point number, any other number (converted);
//   for a pointer to an engine object, a pointer or a Ref to it (a Ref to an
//     object that is gone reads as null), an Object pointer to an object of
//     P's class, null or nothing (null);
//   for a Ref to an engine object, the same.
// Anything else does not fit, and the call runs nothing.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class P, class = void>
struct ArgumentReader {
  static std::optional<P> Read(const std::any& v) {
    if (const P* p = std::any_cast<P>(&v)) return *p;
    return std::nullopt;
  }
};

namespace detail {
template <class N>
std::optional<N> ReadNumber(const std::any& v) {
  if (const N* p = std::any_cast<N>(&v)) return *p;
  if (auto* p = std::any_cast<int>(&v)) return static_cast<N>(*p);
  if (auto* p = std::any_cast<int64_t>(&v)) return static_cast<N>(*p);
  if (auto* p = std::any_cast<uint32_t>(&v)) return static_cast<N>(*p);
  if (auto* p = std::any_cast<uint64_t>(&v)) return static_cast<N>(*p);
  if (auto* p = std::any_cast<float>(&v)) return static_cast<N>(*p);
  if (auto* p = std::any_cast<double>(&v)) return static_cast<N>(*p);
  return std::nullopt;
}
}  // namespace detail

template <>
struct ArgumentReader<std::string> {
  static std::optional<std::string> Read(const std::any& v) {
    if (auto* p = std::any_cast<std::string>(&v)) return *p;
    if (auto* p = std::any_cast<const char*>(&v)) return std::string(*p ? *p : "");
    if (auto* p = std::any_cast<std::string_view>(&v)) return std::string(*p);
    return std::nullopt;
  }
};

template <class N>
struct ArgumentReader<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
  static std::optional<N> Read(const std::any& v) { return detail::ReadNumber<N>(v); }
};

template <class E>
struct ArgumentReader<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::optional<E> Read(const std::any& v) {
    if (const E* p = std::any_cast<E>(&v)) return *p;
    using U = std::underlying_type_t<E>;
    if (auto n = detail::ReadNumber<U>(v)) return static_cast<E>(*n);
    return std::nullopt;
  }
};

template <class T>
struct ArgumentReader<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static std::optional<T*> Read(const std::any& v) {
    if (!v.has_value() || std::any_cast<std::nullptr_t>(&v)) return static_cast<T*>(nullptr);
    if (auto* p = std::any_cast<T*>(&v)) return *p;
    if (auto* r = std::any_cast<Ref<T>>(&v)) return r->Get();
    if (auto* p = std::any_cast<Object*>(&v)) {
      if (!*p) return static_cast<T*>(nullptr);
      if (auto* t = dynamic_cast<T*>(*p)) return t;
    }
    return std::nullopt;
  }
};

template <class T>
struct ArgumentReader<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static std::optional<Ref<T>> Read(const std::any& v) {
    if (auto p = ArgumentReader<T*>::Read(v)) return Ref<T>(*p);
    return std::nullopt;
  }
};

}  // namespace engine
