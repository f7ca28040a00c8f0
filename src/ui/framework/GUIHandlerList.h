#pragma once
// A list of touch handlers that answer whether they handled the event: invoked
// over a copy in the order they were added, it yields the last one's answer
// (false when empty). Removing drops the last equal entry (a bound member
// function equals its own bindings, a lambda its own copies).

#include <vector>

#include "engine/Delegate.h"

template <class... A>
class GUIHandlerList {
 public:
  using Handler = engine::Delegate<bool(A...)>;

  void Add(Handler h) { m_handlers.push_back(std::move(h)); }
  void Remove(const Handler& h) {
    for (size_t i = m_handlers.size(); i-- > 0;)
      if (m_handlers[i] == h) {
        m_handlers.erase(m_handlers.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  GUIHandlerList& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  GUIHandlerList& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }
  bool empty() const { return m_handlers.empty(); }
  size_t size() const { return m_handlers.size(); }
  bool Invoke(A... args) const {
    const auto copy = m_handlers;
    bool result = false;
    for (const auto& h : copy)
      if (h) result = h(args...);
    return result;
  }

 private:
  std::vector<Handler> m_handlers;
};
