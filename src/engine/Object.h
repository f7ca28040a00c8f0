#pragma once
// Engine objects and weak references to them.
//
// Every engine object (game objects and their components) carries a small shared
// life record. `Ref<T>` keeps that record, not the object, so a reference reads as
// null once its object has been destroyed. Destruction asked for with
// `Object::Destroy` is deferred to the end of the frame; until then the object is
// still alive and reachable (`IsDestroying()` tells that a destroy is pending).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "engine/BlockPool.h"

namespace engine {

class Object;

namespace detail {
struct ObjectLife {
  Object* object = nullptr;  // null once the object is gone
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Game objects and components come from the engine's block pool.
  static void* operator new(size_t size) { return detail::PoolAllocate(size); }
  static void operator delete(void* block, size_t size) noexcept { detail::PoolFree(block, size); }
  static void* operator new(size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, size_t, std::align_val_t align) noexcept { ::operator delete(block, align); }
  static void* operator new(size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}

  const std::string& GetName() const { return m_name; }
  virtual void SetName(std::string name) { m_name = std::move(name); }
  int32_t GetInstanceID() const { return m_instanceId; }

  // True from the destroy request until the object is gone.
  bool IsDestroying() const { return m_destroying; }
  // Whether any object is being destroyed: while none is, the per-frame walks
  // need not look at each object's own flag (nor at its game object's).
  static bool AnyDestroying() { return s_destroying != 0; }

  // Deferred destruction of a game object (with its children) or a component.
  static void Destroy(Object* obj);
  // Destruction at once; for the engine's own teardown and for tests.
  static void DestroyImmediate(Object* obj);

  const std::shared_ptr<detail::ObjectLife>& Life() const { return m_life; }

  // The engine's own kinds of object, set by their constructors, so that the
  // destruction and callback paths tell them apart without a type cast
  // (AsGameObject, AsBehaviour).
  enum class Kind : uint8_t { Other, GameObject, Transform, Component, Behaviour };
  Kind engineKind() const { return m_kind; }

 protected:
  friend class Engine;
  friend class GameObject;
  Kind m_kind = Kind::Other;
  void MarkDestroying() {
    if (m_destroying) return;
    m_destroying = true;
    ++s_destroying;
  }
  // Called by the owner right before the memory goes away.
  void ReleaseLife() {
    if (m_life) m_life->object = nullptr;
  }

 private:
  // Where the engine's destroy queue holds it, or kNotQueued; an object freed
  // while queued takes itself out.
  static constexpr uint32_t kNotQueued = UINT32_MAX;
  uint32_t m_destroySlot = kNotQueued;
  std::string m_name;
  int32_t m_instanceId;
  bool m_destroying = false;
  std::shared_ptr<detail::ObjectLife> m_life;
  // Objects marked as being destroyed and not yet freed (main thread only).
  static inline size_t s_destroying = 0;
};

// A weak handle to an engine object: null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) { Reset(obj); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : m_life(other.LifeRecord()), m_ptr(other.Raw()) {}

  void Reset(T* obj = nullptr) {
    m_ptr = obj;
    m_life = obj ? static_cast<const Object*>(obj)->Life() : nullptr;
  }
  T* Get() const { return (m_life && m_life->object) ? m_ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }

  // Identity of the referenced object, also after it has been destroyed.
  T* Raw() const { return m_ptr; }
  const std::shared_ptr<detail::ObjectLife>& LifeRecord() const { return m_life; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<detail::ObjectLife> m_life;
  T* m_ptr = nullptr;
};

// Tells whether an object is still there after game code ran: a weak
// reference when the code may free it, nothing to keep when it cannot.
template <class T>
class WeakWhenFreeable {
 public:
  WeakWhenFreeable(T* obj, bool freeable) : m_ref(freeable ? obj : nullptr), m_freeable(freeable) {}
  explicit operator bool() const { return !m_freeable || m_ref; }

 private:
  Ref<T> m_ref;
  bool m_freeable;
};

// True when the pointer is null or its object is being destroyed / gone.
inline bool IsNullOrDestroying(const Object* obj) { return obj == nullptr || obj->IsDestroying(); }

}  // namespace engine
