#pragma once
// The holder of the chat input box's refresh callbacks, run when the chat
// view changes.

#include "engine/Delegate.h"

class GChatRefresh {
 public:
  void AddRefreshAction(engine::Action callback) { m_Action.Add(std::move(callback)); }
  void RemoveRefreshAction(const engine::Action& callback) { m_Action.Remove(callback); }
  void ClearRefreshAction() { m_Action.Clear(); }
  void RefreshChat() const { m_Action.Invoke(); }

 private:
  engine::MulticastDelegate<void()> m_Action;
};
