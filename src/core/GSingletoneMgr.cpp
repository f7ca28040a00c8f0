/*
 * Keeps the list of live singletons and tears them down singly or all together. Add stores what is
 * needed to destroy a singleton later, and Clear sorts the entries by destroy order and runs their
 * destroy hooks. Owners are not dropped on the spot but pass through DeferRelease, since the code
 * being destroyed may still be on the call stack.
 */
#include "core/GSingletoneMgr.h"

#include <algorithm>
#include <exception>

#include "core/Debug.h"
#include "engine/Engine.h"

std::shared_ptr<GSingletoneMgr> GSingletoneMgr::m_Instance;
std::mutex GSingletoneMgr::m_SingletonLock;
std::atomic<const GSingletoneMgr*> GSingletoneMgr::m_ClearingInstance{nullptr};

namespace {
// Holds owners released while no engine runs; Clear empties it at its end.
std::vector<std::shared_ptr<void>>& DetachedKeep() {
  static std::vector<std::shared_ptr<void>> keep;
  return keep;
}
}  // namespace

G_ENUM_TABLE(GSingletoneDestroyOrder, G_SINGLETONE_DESTROY_ORDER_VALUES)

GSingletoneMgr* GSingletoneMgr::Get() {
  std::lock_guard lock(m_SingletonLock);
  if (!m_Instance) m_Instance = std::make_shared<GSingletoneMgr>();
  return m_Instance.get();
}

bool GSingletoneMgr::IsClearing() { return m_ClearingInstance.load(std::memory_order_acquire) != nullptr; }

void GSingletoneMgr::DeferRelease(std::shared_ptr<void> keep) {
  if (!keep) return;
  if (engine::Engine* e = engine::Engine::Current()) {
    e->Post([k = std::move(keep)]() mutable { k.reset(); });
  } else {
    DetachedKeep().push_back(std::move(keep));
  }
}

bool GSingletoneMgr::Contains(const GISingletone* target) const {
  // The liveness test matters because a new component may reuse the address of one that is gone;
  // the stale entry must not block its registration.
  for (const auto& e : m_ListSingletone)
    if (e.target == target && e.Alive()) return true;
  return false;
}

void GSingletoneMgr::Add(GISingletone* target) {
  if (!target || m_IsClearStart) return;
  if (Contains(target)) return;
  Entry e;
  e.target = target;
  // Taken now because the target cannot be asked once its scene object is gone.
  e.reg = target->GetRegistration();
  e.order = target->GetDestroyOrder();
  m_ListSingletone.push_back(std::move(e));
}

void GSingletoneMgr::Remove(GISingletone* target) {
  if (!target || m_IsClearStart) return;
  // Runs even for a target that was not registered. The entry's owner still holds a registered
  // plain singleton while its hook drops the class's pointer.
  target->OnDestroyInstance();
  for (auto it = m_ListSingletone.begin(); it != m_ListSingletone.end(); ++it) {
    if (it->target == target && it->Alive()) {
      DeferRelease(std::move(it->reg.owner));
      m_ListSingletone.erase(it);
      break;
    }
  }
}

void GSingletoneMgr::Clear() {
  // Keep this registry alive to the end, also when Clear drops the last reference.
  std::shared_ptr<GSingletoneMgr> self;
  {
    std::lock_guard lock(m_SingletonLock);
    if (m_Instance.get() == this) self = m_Instance;
  }
  // Makes Add and Remove return early, so hooks cannot alter the list while the loop below walks
  // it.
  m_IsClearStart = true;
  // Only the current registry's clearing counts; it stays current to the end.
  if (self) m_ClearingInstance.store(this, std::memory_order_release);
  std::erase_if(m_ListSingletone, [](const Entry& e) { return e.target == nullptr; });
  // Reads the order again, as the attribute may have changed since Add; a dead entry keeps its
  // stored one.
  for (auto& e : m_ListSingletone)
    if (e.Alive()) e.order = e.target->GetDestroyOrder();
  // Stable, so singletons of equal order go in the order they registered.
  std::stable_sort(m_ListSingletone.begin(), m_ListSingletone.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (auto& e : m_ListSingletone) {
    m_CurrentDestroyOrder = e.order;
    // Caught per entry, so one failing hook does not keep the rest from being destroyed.
    try {
      if (e.Alive())
        e.target->OnDestroyInstance();
      else if (e.reg.destroyCurrentInstance)
        e.reg.destroyCurrentInstance();  // its scene object went away; act on the class's current instance
    } catch (const std::exception& ex) {
      std::string msg = ex.what();
      if (!msg.empty()) Debug::LogWarning(msg);
    } catch (...) {
    }
  }
  // The list is emptied before the owners are let go, so destructors do not meet half-released
  // entries.
  std::vector<Entry> released;
  released.swap(m_ListSingletone);
  m_IsClearStart = false;
  if (self) m_ClearingInstance.store(nullptr, std::memory_order_release);
  {
    std::lock_guard lock(m_SingletonLock);
    if (m_Instance.get() == this) m_Instance.reset();
  }
  // The plain singletons are freed at the next safe point: the caller of Clear may
  // be one of them.
  for (auto& e : released) DeferRelease(std::move(e.reg.owner));
  released.clear();
  // Without an engine there is no next frame to free them in.
  if (!engine::Engine::Current()) DetachedKeep().clear();
}
