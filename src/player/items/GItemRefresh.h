#pragma once
// The item windows' callbacks of the item store: a list run after every server
// change of items, and one callback run after property updates. Both are
// walked over a copy, so a callback may change them.

#include "engine/Delegate.h"

class GItemRefresh {
 public:
  // Replaces the list with the one callback.
  void SetRefreshAction(engine::Action callback) {
    m_Refresh.Clear();
    m_Refresh.Add(std::move(callback));
  }
  void AddRefreshAction(engine::Action callback) { m_Refresh.Add(std::move(callback)); }
  void RemoveRefreshAction(const engine::Action& callback) { m_Refresh.Remove(callback); }
  void ClearRefreshAction() { m_Refresh.Clear(); }
  void RefreshUI() const { m_Refresh.Invoke(); }
  size_t RefreshActionCount() const { return m_Refresh.size(); }

  void SetUpdateObjectRefreshAction(engine::Action callback) { m_UpdateObjectRefresh = std::move(callback); }
  void ClearUpdateObjectRefreshAction() { m_UpdateObjectRefresh = nullptr; }
  void RefreshUpdateObjectUI() const {
    engine::Action copy = m_UpdateObjectRefresh;
    if (copy) copy();
  }

 private:
  engine::MulticastDelegate<void()> m_Refresh;
  engine::Action m_UpdateObjectRefresh;
};
