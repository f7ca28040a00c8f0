#pragma once
// What every pool does alike (GObjectPool, GSimplePool): the free and used
// lists, handing out the oldest free item (one more is made when none is free),
// taking items back and the counts. `Pool` is the concrete pool, which makes an
// item with its CreateItem(customData); `Event` is its handler, told about hand
// out and return (OnAllocItem, OnFreeItem) and not owned. Main thread only.

#include <any>
#include <deque>
#include <iterator>
#include <vector>

#include "core/GPoolItem.h"
#include "core/GPoolLists.h"

template <class Pool, class ObjectType, class Event>
class GPoolBase {
 public:
  using Traits = GPoolItem<ObjectType>;

  // The oldest free item (one is made when none is free); none when it cannot be made.
  ObjectType AllocItem(const std::any& customData = {}) {
    if (!m_lists.HasFree() && !static_cast<Pool*>(this)->CreateItem(customData)) return ObjectType{};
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

  int GetUseItemCount() const { return static_cast<int>(m_lists.m_listUsed.size()); }
  int GetUnuseItemCount() const { return static_cast<int>(m_lists.m_listUnused.size()); }

 protected:
  // The item the handler makes (`make(handler)`), or a default one without a
  // handler, put at the end of the free list; none when it cannot be made.
  template <class Make>
  ObjectType AddMade(Make&& make) {
    ObjectType item = m_EventFunc ? make(*m_EventFunc) : Traits::MakeDefault();
    if (!Traits::IsNone(item)) m_lists.AddFree(item);
    return item;
  }

  struct Taken {
    std::vector<ObjectType> items;  // the free ones first
    Event* handler;
  };
  // Empties the pool and forgets the handler.
  Taken TakeAll() {
    std::deque<ObjectType> unused;
    std::vector<ObjectType> used;
    m_lists.TakeAll(unused, used);
    Taken taken{{std::make_move_iterator(unused.begin()), std::make_move_iterator(unused.end())}, m_EventFunc};
    taken.items.insert(taken.items.end(), std::make_move_iterator(used.begin()), std::make_move_iterator(used.end()));
    m_EventFunc = nullptr;
    return taken;
  }

  GPoolLists<ObjectType> m_lists;
  Event* m_EventFunc = nullptr;
};
