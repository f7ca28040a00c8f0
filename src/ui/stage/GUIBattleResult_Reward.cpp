/*
 * Holds a copy of the reward record and raises isEnd when a timer runs out; each show starts the
 * step afresh.
 */
#include "ui/stage/GUIBattleResult_Reward.h"

#include "ui/stage/GResultFrameParams.h"

void GUIBattleResult_Reward::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  const GResultRewardInfo* data = ResultFrameParams::Record<GResultRewardInfo>(Param);
  // Without a record a default one is used, so the step still runs and ends.
  Begin(data ? *data : GResultRewardInfo{}, ResultFrameParams::StepTime(Param, 1));
}

void GUIBattleResult_Reward::Begin(const GResultRewardInfo& data, float stepTime) {
  m_Data = data;
  isEnd = false;
  m_StepTime = stepTime;
  m_SubTimer.Stop();
  m_Timer.Start(stepTime);
}

void GUIBattleResult_Reward::onUpdate() {
  GUIWndBase::onUpdate();
  if ((m_Timer.IsStart() && m_Timer.IsFinish()) || (m_SubTimer.IsStart() && m_SubTimer.IsFinish())) {
    isEnd = true;
    m_Timer.Stop();
    m_SubTimer.Stop();
  }
}
