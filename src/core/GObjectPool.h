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

#include <any>
#include <deque>
#include <vector>

#include "core/GObjectPoolEvent.h"
#include "core/GPoolBase.h"

template <class SourceType, class ObjectType>
class GObjectPool
    : public GPoolBase<GObjectPool<SourceType, ObjectType>, ObjectType, GObjectPoolEvent<SourceType, ObjectType>> {
 public:
  using Event = GObjectPoolEvent<SourceType, ObjectType>;
  using Traits = GPoolItem<ObjectType>;

  // Stores source and handler and makes `preCreatedCount` items; false at the
  // first item that cannot be made (those made so far stay).
  bool Create(SourceType sourceObject, Event* handler, int preCreatedCount = 2, const std::any& customData = {}) {
    m_SourceObject = std::move(sourceObject);
    this->m_EventFunc = handler;
    for (int i = 0; i < preCreatedCount; ++i)
      if (!CreateItem(customData)) return false;
    return true;
  }

  bool CreateItem(const std::any& customData) {
    ObjectType item = this->AddMade([&](Event& h) { return h.CreateItem(m_SourceObject, customData); });
    if (Traits::IsNone(item)) return false;
    if (this->m_EventFunc) this->m_EventFunc->OnCreateItem(item, customData);
    return true;
  }

  // Returns the items in use that the handler finds expired.
  void Update() {
    Event* handler = this->m_EventFunc;
    if (!handler) return;
    m_UpdateRemoveObj.clear();
    const std::vector<ObjectType>& used = this->m_lists.m_listUsed;
    for (size_t i = 0; i < used.size(); ++i)  // by index: a handler may return items meanwhile
      if (handler->IsExpired(used[i])) m_UpdateRemoveObj.push_back(used[i]);
    std::vector<ObjectType> expired;
    expired.swap(m_UpdateRemoveObj);
    for (const ObjectType& item : expired) this->FreeItem(item);
  }

  // Destroys every item through the handler (free ones first), then tells the
  // handler once and forgets it. The item handles stay valid until each
  // OnDestroyItem has returned.
  void Destroy() {
    auto [items, handler] = this->TakeAll();
    if (!handler) return;
    for (const ObjectType& item : items) {
      handler->DestroyItem(item);
      handler->OnDestroyItem(item);
    }
    handler->OnPoolDestroy();
  }

  bool ContainItem(const ObjectType& itemObj) const { return this->m_lists.Contains(itemObj); }
  // The free list itself, front first.
  std::deque<ObjectType>& GetUnuseItems() { return this->m_lists.m_listUnused; }
  const std::vector<ObjectType>& GetUseItems() const { return this->m_lists.m_listUsed; }
  const SourceType& GetSource() const { return m_SourceObject; }

 private:
  std::vector<ObjectType> m_UpdateRemoveObj;
  SourceType m_SourceObject{};
};
