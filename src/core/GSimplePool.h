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
#include "core/GPoolLists.h"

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
    m_lists.AddFree(std::move(item));
    return true;
  }

  ObjectType AllocItem(const std::any& customData = {}) {
    if (!m_lists.HasFree() && !CreateItem(customData)) return ObjectType{};
    ObjectType item = m_lists.TakeOldest();
    if (m_EventFunc) m_EventFunc->OnAllocItem(item, customData);
    return item;
  }

  bool FreeItem(const ObjectType& itemObj) {
    if (!m_lists.Return(itemObj)) return false;
    if (m_EventFunc) m_EventFunc->OnFreeItem(itemObj);
    return true;
  }

  void AllItemFree() {
    std::vector<ObjectType> used = m_lists.m_listUsed;
    for (const ObjectType& item : used) FreeItem(item);
  }

  int GetUseItemCount() const { return static_cast<int>(m_lists.m_listUsed.size()); }
  int GetUnuseItemCount() const { return static_cast<int>(m_lists.m_listUnused.size()); }

  void Destroy() {
    if (!m_EventFunc) return;
    std::deque<ObjectType> unused;
    std::vector<ObjectType> used;
    m_lists.TakeAll(unused, used);
    Event* handler = m_EventFunc;
    m_EventFunc = nullptr;
    for (const ObjectType& item : unused) handler->DestroyItem(item);
    for (const ObjectType& item : used) handler->DestroyItem(item);
  }

 private:
  GPoolLists<ObjectType> m_lists;
  Event* m_EventFunc = nullptr;
};
