#pragma once
// A pool of like items made from one source by a handler (GObjectPoolEvent).
//
// No capacity limit, never shrinks: allocating from an empty free list makes one
// more item; freeing puts an item back at the end of the free list; items are
// destroyed only by Destroy. Items are handed out oldest first (those made ahead,
// then in the order they were freed). An item is in at most one of the two lists.
// Without a handler, items are default-made (see GPoolItem.h) and dropped, not
// destroyed, by Destroy. The handler is not owned. Main thread only; hooks run
// inside the operation that triggers them.

#include <algorithm>
#include <any>
#include <deque>
#include <vector>

#include "core/GObjectPoolEvent.h"
#include "core/GPoolItem.h"
#include "core/GPoolLists.h"

template <class SourceType, class ObjectType>
class GObjectPool {
 public:
  using Event = GObjectPoolEvent<SourceType, ObjectType>;
  using Traits = GPoolItem<ObjectType>;

  // Stores source and handler and makes `preCreatedCount` items; false at the
  // first item that cannot be made (those made so far stay).
  bool Create(SourceType sourceObject, Event* handler, int preCreatedCount = 2, const std::any& customData = {}) {
    m_SourceObject = std::move(sourceObject);
    m_EventFunc = handler;
    for (int i = 0; i < preCreatedCount; ++i)
      if (!CreateItem(customData)) return false;
    return true;
  }

  bool CreateItem(const std::any& customData) {
    ObjectType item = m_EventFunc ? m_EventFunc->CreateItem(m_SourceObject, customData) : Traits::MakeDefault();
    if (Traits::IsNone(item)) return false;
    m_lists.AddFree(item);
    if (m_EventFunc) m_EventFunc->OnCreateItem(item, customData);
    return true;
  }

  // The oldest free item (one is made when none is free); none when it cannot be made.
  ObjectType AllocItem(const std::any& customData = {}) {
    if (!m_lists.HasFree() && !CreateItem(customData)) return ObjectType{};
    ObjectType item = m_lists.TakeOldest();
    if (m_EventFunc) m_EventFunc->OnAllocItem(item, customData);
    return item;
  }

  // False (nothing changes, no hook) for none or an item not in use here.
  bool FreeItem(const ObjectType& itemObj) {
    if (!m_lists.Return(itemObj)) return false;
    if (m_EventFunc) m_EventFunc->OnFreeItem(itemObj);
    return true;
  }

  void AllItemFree() {
    std::vector<ObjectType> used = m_lists.m_listUsed;
    for (const ObjectType& item : used) FreeItem(item);
  }

  // Returns the items in use that the handler finds expired.
  void Update() {
    if (!m_EventFunc) return;
    m_UpdateRemoveObj.clear();
    const std::vector<ObjectType>& used = m_lists.m_listUsed;
    for (size_t i = 0; i < used.size(); ++i)
      if (m_EventFunc->IsExpired(used[i])) m_UpdateRemoveObj.push_back(used[i]);
    std::vector<ObjectType> expired;
    expired.swap(m_UpdateRemoveObj);
    for (const ObjectType& item : expired) FreeItem(item);
  }

  // Destroys every item through the handler (free ones first), then tells the
  // handler once and forgets it. The item handles stay valid until each
  // OnDestroyItem has returned.
  void Destroy() {
    std::deque<ObjectType> unused;
    std::vector<ObjectType> used;
    m_lists.TakeAll(unused, used);
    Event* handler = m_EventFunc;
    m_EventFunc = nullptr;
    if (!handler) return;
    for (const ObjectType& item : unused) {
      handler->DestroyItem(item);
      handler->OnDestroyItem(item);
    }
    for (const ObjectType& item : used) {
      handler->DestroyItem(item);
      handler->OnDestroyItem(item);
    }
    handler->OnPoolDestroy();
  }

  int GetUseItemCount() const { return static_cast<int>(m_lists.m_listUsed.size()); }
  int GetUnuseItemCount() const { return static_cast<int>(m_lists.m_listUnused.size()); }
  bool ContainItem(const ObjectType& itemObj) const { return m_lists.Contains(itemObj); }
  // The free list itself, front first.
  std::deque<ObjectType>& GetUnuseItems() { return m_lists.m_listUnused; }
  const std::vector<ObjectType>& GetUseItems() const { return m_lists.m_listUsed; }
  const SourceType& GetSource() const { return m_SourceObject; }

 private:
  GPoolLists<ObjectType> m_lists;
  std::vector<ObjectType> m_UpdateRemoveObj;
  SourceType m_SourceObject{};
  Event* m_EventFunc = nullptr;
};
