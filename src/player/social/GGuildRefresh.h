#pragma once
// The guild windows' callbacks: one list run when guild state they show has
// changed, and one run with the data of another guild that was looked up.

#include "engine/Delegate.h"
#include "net/protocol/GGuildData.h"

class GGuildRefresh {
 public:
  using DataCallback = engine::Delegate<void(const GGuildData&)>;

  // Leaves `callback` as the only plain callback.
  void SetRefreshAction(engine::Action callback) {
    m_RefreshAction.Clear();
    m_RefreshAction.Add(std::move(callback));
  }
  void AddRefreshAction(engine::Action callback) { m_RefreshAction.Add(std::move(callback)); }
  void RemoveRefreshAction(const engine::Action& callback) { m_RefreshAction.Remove(callback); }
  void ClearRefreshAction() { m_RefreshAction.Clear(); }
  void RefreshUI() const { m_RefreshAction.Invoke(); }
  void AddRefreshDataAction(DataCallback callback) { m_RefreshActionData.Add(std::move(callback)); }
  void RemoveRefreshDataAction(const DataCallback& callback) { m_RefreshActionData.Remove(callback); }
  void ClearRefreshDataAction() { m_RefreshActionData.Clear(); }
  void RefreshDataUI(const GGuildData& data) const { m_RefreshActionData.Invoke(data); }
  size_t PlainCount() const { return m_RefreshAction.size(); }

 private:
  engine::MulticastDelegate<void()> m_RefreshAction;
  engine::MulticastDelegate<void(const GGuildData&)> m_RefreshActionData;
};
