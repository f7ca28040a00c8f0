/*
 * Setting replaces whatever is registered with one callback, adding appends to it, and RefreshUI
 * invokes what is registered at that moment.
 */
#pragma once
// A holder of one friend-window refresh callback list.

#include "engine/Delegate.h"

class GMsnRefresh {
 public:
  void SetRefreshAction(engine::Action callback) {
    // Without this clear, setting would act like adding.
    m_RefreshEvent.Clear();
    m_RefreshEvent.Add(std::move(callback));
  }
  void AddRefreshAction(engine::Action callback) { m_RefreshEvent.Add(std::move(callback)); }
  void RemoveRefreshAction(const engine::Action& callback) { m_RefreshEvent.Remove(callback); }
  void ClearRefreshAction() { m_RefreshEvent.Clear(); }
  void RefreshUI() const { m_RefreshEvent.Invoke(); }

 private:
  engine::MulticastDelegate<void()> m_RefreshEvent;
};
