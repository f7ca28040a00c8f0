#pragma once
// Callbacks that compare like managed delegates.
//
// `Delegate<R(A...)>` wraps a callable with an identity: a delegate bound to an
// object's member function (`Delegate::Bind(obj, &C::M)`) or a plain function
// equals every other delegate bound to the same pair; a delegate made from a
// lambda equals its own copies only. `MulticastDelegate<void(A...)>` is a multicast
// list (a managed event):
// invoked over a copy taken at the call (handlers may add or remove during it),
// `Remove` drops the last matching entry, the same handler added twice runs twice.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
inline uint64_t NextDelegateId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                              std::is_invocable_r_v<R, F&, A...>>>
  Delegate(F f) : m_fn(std::move(f)) {
    if constexpr (std::is_pointer_v<std::decay_t<F>>) {
      m_target = reinterpret_cast<const void*>(f);
    } else {
      m_id = detail::NextDelegateId();
    }
  }

  template <class C, class M>
  static Delegate Bind(C* obj, M method) {
    Delegate d;
    d.m_fn = [obj, method](A... args) -> R { return (obj->*method)(std::forward<A>(args)...); };
    d.m_target = obj;
    static_assert(sizeof(M) <= sizeof(d.m_method), "member pointer too large");
    std::memcpy(d.m_method.data(), &method, sizeof(M));
    return d;
  }

  R operator()(A... args) const { return m_fn(std::forward<A>(args)...); }
  explicit operator bool() const { return static_cast<bool>(m_fn); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (!a.m_fn || !b.m_fn) return !a.m_fn && !b.m_fn;
    return a.m_id == b.m_id && a.m_target == b.m_target && a.m_method == b.m_method;
  }
  friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.m_fn; }

 private:
  std::function<R(A...)> m_fn;
  uint64_t m_id = 0;
  const void* m_target = nullptr;
  std::array<unsigned char, 16> m_method{};
};

template <class Sig>
class MulticastDelegate;

template <class... A>
class MulticastDelegate<void(A...)> {
 public:
  using Handler = Delegate<void(A...)>;

  void Add(Handler h) {
    if (h) m_handlers.push_back(std::move(h));
  }
  // Removes the last entry equal to h; nothing when there is none.
  void Remove(const Handler& h) {
    for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it)
      if (*it == h) {
        m_handlers.erase(std::next(it).base());
        return;
      }
  }
  MulticastDelegate& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  MulticastDelegate& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }
  void Invoke(A... args) const {
    if (m_handlers.empty()) return;
    std::vector<Handler> copy = m_handlers;
    for (auto& h : copy) h(args...);
  }
  void operator()(A... args) const { Invoke(args...); }
  void Clear() { m_handlers.clear(); }
  bool empty() const { return m_handlers.empty(); }
  size_t size() const { return m_handlers.size(); }
  bool Contains(const Handler& h) const {
    for (auto& x : m_handlers)
      if (x == h) return true;
    return false;
  }

 private:
  std::vector<Handler> m_handlers;
};

using Action = Delegate<void()>;

}  // namespace engine
