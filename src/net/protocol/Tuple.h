#pragma once
// Small immutable tuples of two, three and four items, handled by reference
// (std::shared_ptr): the data handed to a state on a change, shader parameter
// sets, queued requests of the simulated server, and compound dictionary keys.
//
//   auto key = Tuple<>::Create(groupId, level);   // std::shared_ptr<Tuple<int, int>>
//   std::unordered_map<Tuple<int, int>, Row, TupleKeyHash, TupleKeyEqual> cache;
//
// Equals compares the items (an absent item equals only an absent one) and
// GetHashCode combines them (17, then × 23 + each item's hash, in wrapping
// 32-bit arithmetic). `==` on the shared pointers of pairs compares identity;
// on those of triples and quadruples it compares the items.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/GFormat.h"
#include "engine/TypeName.h"

template <class... T>
class Tuple;

namespace tuple_detail {

template <class T>
struct IsPointerLike : std::is_pointer<T> {};
template <class T>
struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};

inline int32_t Fold64(uint64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) ^ static_cast<uint32_t>(v >> 32)); }

// The item's own hash: integers hash to themselves, an absent item to 0.
template <class T>
int32_t HashOf(const T& v) {
  if constexpr (IsPointerLike<T>::value) {
    if (!v) return 0;
    if constexpr (requires { v->GetHashCode(); }) return static_cast<int32_t>(v->GetHashCode());
    else return Fold64(reinterpret_cast<uintptr_t>(&*v));
  } else if constexpr (requires { v.GetHashCode(); }) {
    return static_cast<int32_t>(v.GetHashCode());
  } else if constexpr (std::is_enum_v<T>) {
    return HashOf(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_same_v<T, bool>) {
    return v ? 1 : 0;
  } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
    return static_cast<int32_t>(v);
  } else if constexpr (std::is_integral_v<T>) {
    return Fold64(static_cast<uint64_t>(v));
  } else if constexpr (std::is_same_v<T, float>) {
    if (v == 0) return 0;
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return static_cast<int32_t>(bits);
  } else if constexpr (std::is_same_v<T, double>) {
    if (v == 0) return 0;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Fold64(bits);
  } else {
    return Fold64(std::hash<T>()(v));
  }
}

// Items equal by their type's own equality; pointers by identity unless the
// pointee has an Equals of its own.
template <class T>
bool ItemEquals(const T& a, const T& b) {
  if constexpr (IsPointerLike<T>::value) {
    if (!a || !b) return !a && !b;
    if constexpr (requires { a->Equals(*b); }) return a->Equals(*b);
    else return &*a == &*b;
  } else {
    return a == b;
  }
}

template <class T>
GFormatArg TextArg(const T& v) {
  if constexpr (IsPointerLike<T>::value) {
    if (!v) return GFormatArg();
    if constexpr (requires { v->ToString(); }) return GFormatArg(v->ToString());
    else return GFormatArg(std::string(engine::TypeName<std::remove_cvref_t<decltype(*v)>>()));
  } else if constexpr (std::is_constructible_v<GFormatArg, const T&>) {
    return GFormatArg(v);
  } else if constexpr (requires { v.ToString(); }) {
    return GFormatArg(v.ToString());
  } else {
    return GFormatArg(std::string(engine::TypeName<T>()));
  }
}

inline int32_t Combine(int32_t h, int32_t item) {
  return static_cast<int32_t>(static_cast<uint32_t>(h) * 23u + static_cast<uint32_t>(item));
}

}  // namespace tuple_detail

// A tuple of two, three or four items.
template <class... T>
  requires(sizeof...(T) >= 2 && sizeof...(T) <= 4)
class Tuple<T...> final {
 public:
  explicit Tuple(T... items) : m_Items(std::move(items)...) {}

  const auto& Item1() const { return std::get<0>(m_Items); }
  const auto& Item2() const { return std::get<1>(m_Items); }
  const auto& Item3() const
    requires(sizeof...(T) >= 3)
  {
    return std::get<2>(m_Items);
  }
  const auto& Item4() const
    requires(sizeof...(T) >= 4)
  {
    return std::get<3>(m_Items);
  }

  // Calls the callback once with the items in order.
  template <class F>
  void Unpack(F&& callback) const {
    std::apply(callback, m_Items);
  }

  int32_t GetHashCode() const {
    return std::apply(
        [](const T&... items) {
          int32_t h = 17;
          ((h = tuple_detail::Combine(h, tuple_detail::HashOf(items))), ...);
          return h;
        },
        m_Items);
  }
  // The items compared in order, stopping at the first unequal pair.
  bool Equals(const Tuple& other) const {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return (tuple_detail::ItemEquals(std::get<I>(m_Items), std::get<I>(other.m_Items)) && ...);
    }(std::index_sequence_for<T...>());
  }
  // Equality with any object: false for an absent one or a tuple of other item types.
  template <class U>
  bool Equals(const std::shared_ptr<U>& other) const {
    if constexpr (std::is_same_v<std::remove_cv_t<U>, Tuple>) return other && Equals(*other);
    else return false;
  }

  // Pairs only: "Tuple(3, 7)".
  std::string ToString() const
    requires(sizeof...(T) == 2)
  {
    return GFormat::Format("Tuple({0}, {1})", tuple_detail::TextArg(Item1()), tuple_detail::TextArg(Item2()));
  }

  // Triples and quadruples compare their items; two absent tuples are equal.
  // (Pairs keep the shared pointer's own ==, which compares identity.)
  friend bool operator==(const std::shared_ptr<Tuple>& a, const std::shared_ptr<Tuple>& b)
    requires(sizeof...(T) >= 3)
  {
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
  }

 private:
  std::tuple<T...> m_Items;  // item1 .. item4
};

// The factory: Tuple<>::Create(a, b[, c[, d]]) and Tuple<>::Unpack(tuple, out...).
template <>
class Tuple<> final {
 public:
  Tuple() = delete;

  template <class A, class B>
  static std::shared_ptr<Tuple<std::decay_t<A>, std::decay_t<B>>> Create(A&& item1, B&& second) {
    return std::make_shared<Tuple<std::decay_t<A>, std::decay_t<B>>>(std::forward<A>(item1), std::forward<B>(second));
  }
  template <class A, class B, class C>
  static std::shared_ptr<Tuple<std::decay_t<A>, std::decay_t<B>, std::decay_t<C>>> Create(A&& item1, B&& second,
                                                                                           C&& third) {
    return std::make_shared<Tuple<std::decay_t<A>, std::decay_t<B>, std::decay_t<C>>>(
        std::forward<A>(item1), std::forward<B>(second), std::forward<C>(third));
  }
  template <class A, class B, class C, class D>
  static std::shared_ptr<Tuple<std::decay_t<A>, std::decay_t<B>, std::decay_t<C>, std::decay_t<D>>> Create(
      A&& item1, B&& second, C&& third, D&& fourth) {
    return std::make_shared<Tuple<std::decay_t<A>, std::decay_t<B>, std::decay_t<C>, std::decay_t<D>>>(
        std::forward<A>(item1), std::forward<B>(second), std::forward<C>(third), std::forward<D>(fourth));
  }

  template <class... T>
  static void Unpack(const std::shared_ptr<Tuple<T...>>& tuple, T&... out) {
    tuple->Unpack([&](const T&... items) { ((out = items), ...); });
  }
};

// Hash and equality of tuples as dictionary keys, held by value or by pointer.
struct TupleKeyHash {
  template <class T>
  size_t operator()(const T& t) const {
    if constexpr (tuple_detail::IsPointerLike<T>::value) return t ? static_cast<uint32_t>(t->GetHashCode()) : 0;
    else return static_cast<uint32_t>(t.GetHashCode());
  }
};

struct TupleKeyEqual {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    if constexpr (tuple_detail::IsPointerLike<T>::value) return (!a || !b) ? (!a && !b) : a->Equals(*b);
    else return a.Equals(b);
  }
};
