#pragma once
// The object that drives a state machine, of any class. `As<T>()` gives it back
// as a T (its own class or a public base of it), or none when it is not a T.

#include <cstddef>
#include <typeinfo>

class GStateOwner {
 public:
  GStateOwner() = default;
  GStateOwner(std::nullptr_t) {}
  template <class O>
  GStateOwner(O* owner)
      : m_ptr(const_cast<void*>(static_cast<const void*>(owner))), m_type(&typeid(O)), m_throw(&Throw<O>) {}

  explicit operator bool() const { return m_ptr != nullptr; }

  template <class T>
  T* As() const {
    if (!m_ptr) return nullptr;
    if (*m_type == typeid(T)) return static_cast<T*>(m_ptr);
    // Another class: let the language's pointer conversions decide (a base of
    // the owner's class converts, anything else does not).
    try {
      m_throw(m_ptr);
    } catch (T* converted) {
      return converted;
    } catch (...) {
    }
    return nullptr;
  }

 private:
  template <class O>
  [[noreturn]] static void Throw(void* p) {
    throw static_cast<O*>(p);
  }
  void* m_ptr = nullptr;
  const std::type_info* m_type = nullptr;
  void (*m_throw)(void*) = nullptr;
};
