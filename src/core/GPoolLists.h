#pragma once
// The free and used lists that every pool keeps: items are handed out from the
// front of the free list (oldest first) to the back of the used list, and go
// back to the back of the free list. An item is in at most one of the lists.
// Items are compared by identity (GPoolItem.h).

#include <algorithm>
#include <deque>
#include <iterator>
#include <vector>

#include "core/GPoolItem.h"

template <class ObjectType>
class GPoolLists {
 public:
  using Traits = GPoolItem<ObjectType>;

  void AddFree(ObjectType item) { m_listUnused.push_back(std::move(item)); }
  bool HasFree() const { return !m_listUnused.empty(); }

  // Moves the oldest free item to the used list and returns it; there must be one.
  ObjectType TakeOldest() {
    ObjectType item = std::move(m_listUnused.front());
    m_listUnused.pop_front();
    m_listUsed.push_back(item);
    return item;
  }

  // Moves an item in use back to the free list; false for none or an item not in use.
  bool Return(const ObjectType& itemObj) {
    if (Traits::IsNone(itemObj)) return false;
    // From the back: items usually go back in the reverse order of their hand-out.
    const void* id = Traits::Identity(itemObj);
    auto rit = std::find_if(m_listUsed.rbegin(), m_listUsed.rend(),
                            [id](const ObjectType& x) { return Traits::Identity(x) == id; });
    if (rit == m_listUsed.rend()) return false;
    auto it = std::next(rit).base();
    m_listUnused.push_back(std::move(*it));
    m_listUsed.erase(it);
    return true;
  }

  bool Contains(const ObjectType& itemObj) const {
    const void* id = Traits::Identity(itemObj);
    auto same = [id](const ObjectType& x) { return Traits::Identity(x) == id; };
    return std::any_of(m_listUsed.begin(), m_listUsed.end(), same) ||
           std::any_of(m_listUnused.begin(), m_listUnused.end(), same);
  }

  // Empties both lists into the caller's hands.
  void TakeAll(std::deque<ObjectType>& unused, std::vector<ObjectType>& used) {
    unused.swap(m_listUnused);
    used.swap(m_listUsed);
    m_listUnused.clear();
    m_listUsed.clear();
  }

  std::deque<ObjectType> m_listUnused;  // ready to be handed out
  std::vector<ObjectType> m_listUsed;   // handed out, in order of hand-out
};
