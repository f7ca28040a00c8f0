#pragma once
// The holder of the mail list window's refresh callback; the flag tells the
// window to select its tab's first mail again (after a deletion).

#include "engine/Delegate.h"

class GMailRefresh {
 public:
  using Callback = engine::Delegate<void(bool FirstOpenTab)>;

  void SetRefreshAction(Callback callback) {
    m_RefreshEvent.Clear();
    m_RefreshEvent.Add(std::move(callback));
  }
  void AddRefreshAction(Callback callback) { m_RefreshEvent.Add(std::move(callback)); }
  void RemoveRefreshAction(const Callback& callback) { m_RefreshEvent.Remove(callback); }
  void ClearRefreshAction() { m_RefreshEvent.Clear(); }
  void RefreshUI(bool FirstOpenTab) const { m_RefreshEvent.Invoke(FirstOpenTab); }

 private:
  engine::MulticastDelegate<void(bool)> m_RefreshEvent;
};
