#pragma once
// GRewardNotifyMgr: tells the open milestone reward windows that the server
// reported a reward change (RefreshUI, from the reward info and reward update
// replies), and answers whether the next stage-star reward of the current
// field can be taken (the adventure badge). The callback list is emptied
// when the open-field mode ends. Lifetime: a plain singleton. Main thread only.

#include "core/GSingletoneByClass.h"
#include "engine/Delegate.h"
#include "net/protocol/ModelEnums.h"

class GRewardNotifyMgr : public GSingletoneByClass<GRewardNotifyMgr> {
 public:
  void AddRefreshAction(engine::Action callback) { m_Refresh.Add(std::move(callback)); }
  // Removes the most recent registration of an equal callback.
  void RemoveRefreshAction(const engine::Action& callback) { m_Refresh.Remove(callback); }
  void ClearRefreshAction() { m_Refresh.Clear(); }
  void RefreshUI() const { m_Refresh.Invoke(); }
  // StageStar only ("No definition RewardType" and false for the others).
  bool IsCanReward(RewardCategoryType type) const;

 private:
  friend class GSingletoneByClass<GRewardNotifyMgr>;
  GRewardNotifyMgr() = default;
  engine::MulticastDelegate<void()> m_Refresh;
};
