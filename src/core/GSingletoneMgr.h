#pragma once
// The registry of every singleton.
//
// Singletons register when their base creates (or adopts) them and are destroyed
// by Remove, or all together by Clear in ascending destroy order at quit. While
// Clear runs, Add and Remove change nothing. A plain singleton stays alive while
// the registry or its class's instance pointer holds it; what is released from a
// call stack that may still be inside it is freed at the start of the next frame.
// Main thread only; the one lock guards the creation of the registry itself.

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "core/GSingletoneAttribute.h"

class GSingletoneMgr {
 public:
  static GSingletoneMgr* Get();
  // True while a registry exists and is clearing; never creates the registry.
  static bool IsClearing();

  void Add(GISingletone* target);
  void Remove(GISingletone* target);
  void Clear();
  void OnDestroy() { Clear(); }
  bool IsClearStart() const { return m_IsClearStart; }
  GSingletoneDestroyOrder GetCurrentDestroyOrder() const { return m_CurrentDestroyOrder; }

  size_t Count() const { return m_ListSingletone.size(); }
  bool Contains(const GISingletone* target) const;

  // Keeps an object alive until a safe point (the next frame, or the end of the
  // next Clear when no engine runs).
  static void DeferRelease(std::shared_ptr<void> keep);

 private:
  struct Entry {
    GISingletone* target = nullptr;
    GSingletoneRegistration reg;
    GSingletoneDestroyOrder order = GSingletoneDestroyOrder::Default;
    bool Alive() const { return !reg.life || reg.life->object != nullptr; }
  };

  static std::shared_ptr<GSingletoneMgr> m_Instance;
  static std::mutex m_SingletonLock;
  // The registry that is clearing while it is the current one (read without
  // the lock: IsClearing is asked on every frame's hot paths).
  static std::atomic<const GSingletoneMgr*> m_ClearingInstance;

  std::vector<Entry> m_ListSingletone;
  bool m_IsClearStart = false;
  GSingletoneDestroyOrder m_CurrentDestroyOrder = GSingletoneDestroyOrder::Default_First;
};
