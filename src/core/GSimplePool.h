#pragma once
// A smaller pool without source, expiry or creation hooks. Handed out oldest
// first, one new item when empty, never shrinks until Destroy. Without a handler
// Destroy does nothing at all. Item handles as in GPoolItem.h; the handler is not
// owned. Main thread only.

#include <algorithm>
#include <any>
#include <deque>
#include <vector>

#include "core/GPoolItem.h"

template <class ObjectType>
class GSimplePoolEvent {
 public:
  virtual ~GSimplePoolEvent() = default;
  virtual ObjectType CreateItem(const std::any& customData) = 0;
  virtual void DestroyItem(const ObjectType& item) = 0;
  virtual void OnAllocItem(const ObjectType& allocItem, const std::any& customData) = 0;
  virtual void OnFreeItem(const ObjectType& freeItem) = 0;
};

template <class ObjectType>
class GSimplePool {
 public:
  using Event = GSimplePoolEvent<ObjectType>;
  using Traits = GPoolItem<ObjectType>;

  bool Create(Event* handler) {
    m_EventFunc = handler;
    return true;
  }

  bool CreateItem(const std::any& customData) {
    ObjectType item = m_EventFunc ? m_EventFunc->CreateItem(customData) : Traits::MakeDefault();
    if (Traits::IsNone(item)) return false;
    m_listUnused.push_back(item);
    return true;
  }

  ObjectType AllocItem(const std::any& customData = {}) {
    if (m_listUnused.empty() && !CreateItem(customData)) return ObjectType{};
    ObjectType item = m_listUnused.front();
    m_listUnused.pop_front();
    m_listUsed.push_back(item);
    if (m_EventFunc) m_EventFunc->OnAllocItem(item, customData);
    return item;
  }

  bool FreeItem(const ObjectType& itemObj) {
    if (Traits::IsNone(itemObj)) return false;
    const void* id = Traits::Identity(itemObj);
    auto it = std::find_if(m_listUsed.begin(), m_listUsed.end(),
                           [id](const ObjectType& x) { return Traits::Identity(x) == id; });
    if (it == m_listUsed.end()) return false;
    ObjectType item = *it;
    m_listUsed.erase(it);
    m_listUnused.push_back(item);
    if (m_EventFunc) m_EventFunc->OnFreeItem(item);
    return true;
  }

  void AllItemFree() {
    std::vector<ObjectType> used = m_listUsed;
    for (const ObjectType& item : used) FreeItem(item);
  }

  int GetUseItemCount() const { return static_cast<int>(m_listUsed.size()); }
  int GetUnuseItemCount() const { return static_cast<int>(m_listUnused.size()); }

  void Destroy() {
    if (!m_EventFunc) return;
    std::deque<ObjectType> unused;
    std::vector<ObjectType> used;
    unused.swap(m_listUnused);
    used.swap(m_listUsed);
    Event* handler = m_EventFunc;
    m_EventFunc = nullptr;
    for (const ObjectType& item : unused) handler->DestroyItem(item);
    for (const ObjectType& item : used) handler->DestroyItem(item);
  }

 private:
  std::deque<ObjectType> m_listUnused;
  std::vector<ObjectType> m_listUsed;
  Event* m_EventFunc = nullptr;
};
