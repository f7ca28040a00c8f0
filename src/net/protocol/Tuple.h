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

template <class T1, class T2>
class Tuple<T1, T2> final {
 public:
  Tuple(T1 item1, T2 item2) : item1(std::move(item1)), item2(std::move(item2)) {}

  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }

  template <class F>
  void Unpack(F&& callback) const {
    callback(item1, item2);
  }

  int32_t GetHashCode() const {
    return tuple_detail::Combine(tuple_detail::Combine(17, tuple_detail::HashOf(item1)), tuple_detail::HashOf(item2));
  }
  bool Equals(const Tuple& other) const {
    return tuple_detail::ItemEquals(item1, other.item1) && tuple_detail::ItemEquals(item2, other.item2);
  }
  // Equality with any object: false for an absent one or a tuple of other item types.
  template <class U>
  bool Equals(const std::shared_ptr<U>& other) const {
    if constexpr (std::is_same_v<std::remove_cv_t<U>, Tuple>) return other && Equals(*other);
    else return false;
  }

  // "Tuple(3, 7)"
  std::string ToString() const {
    return GFormat::Format("Tuple({0}, {1})", tuple_detail::TextArg(item1), tuple_detail::TextArg(item2));
  }

 private:
  T1 item1;
  T2 item2;
};

template <class T1, class T2, class T3>
class Tuple<T1, T2, T3> final {
 public:
  Tuple(T1 item1, T2 item2, T3 item3) : item1(std::move(item1)), item2(std::move(item2)), item3(std::move(item3)) {}

  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }
  const T3& Item3() const { return item3; }

  template <class F>
  void Unpack(F&& callback) const {
    callback(item1, item2, item3);
  }

  int32_t GetHashCode() const {
    using namespace tuple_detail;
    return Combine(Combine(Combine(17, HashOf(item1)), HashOf(item2)), HashOf(item3));
  }
  bool Equals(const Tuple& other) const {
    using namespace tuple_detail;
    return ItemEquals(item1, other.item1) && ItemEquals(item2, other.item2) && ItemEquals(item3, other.item3);
  }
  template <class U>
  bool Equals(const std::shared_ptr<U>& other) const {
    if constexpr (std::is_same_v<std::remove_cv_t<U>, Tuple>) return other && Equals(*other);
    else return false;
  }

  // Items compared; two absent tuples are equal.
  friend bool operator==(const std::shared_ptr<Tuple>& a, const std::shared_ptr<Tuple>& b) {
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
  }

 private:
  T1 item1;
  T2 item2;
  T3 item3;
};

template <class T1, class T2, class T3, class T4>
class Tuple<T1, T2, T3, T4> final {
 public:
  Tuple(T1 item1, T2 item2, T3 item3, T4 item4)
      : item1(std::move(item1)), item2(std::move(item2)), item3(std::move(item3)), item4(std::move(item4)) {}

  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }
  const T3& Item3() const { return item3; }
  const T4& Item4() const { return item4; }

  template <class F>
  void Unpack(F&& callback) const {
    callback(item1, item2, item3, item4);
  }

  int32_t GetHashCode() const {
    using namespace tuple_detail;
    return Combine(Combine(Combine(Combine(17, HashOf(item1)), HashOf(item2)), HashOf(item3)), HashOf(item4));
  }
  bool Equals(const Tuple& other) const {
    using namespace tuple_detail;
    return ItemEquals(item1, other.item1) && ItemEquals(item2, other.item2) && ItemEquals(item3, other.item3) &&
           ItemEquals(item4, other.item4);
  }
  template <class U>
  bool Equals(const std::shared_ptr<U>& other) const {
    if constexpr (std::is_same_v<std::remove_cv_t<U>, Tuple>) return other && Equals(*other);
    else return false;
  }

  friend bool operator==(const std::shared_ptr<Tuple>& a, const std::shared_ptr<Tuple>& b) {
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
  }

 private:
  T1 item1;
  T2 item2;
  T3 item3;
  T4 item4;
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
