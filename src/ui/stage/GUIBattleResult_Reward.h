#pragma once
// The reward frame, the last of a won stage, training, raid or weekday
// result: shown with { GResultRewardInfo, step time }; its end flag isEnd is
// set when the step time runs out at the latest. It stays up until the result
// ends. The back key reports the end flag so that the window can ask the main
// frame to end the result.

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/stage/GResultRewardInfo.h"

class GUIBattleResult_Reward : public GUIWndBase {
 public:
  GResultRewardInfo m_Data;
  float m_StepTime = 0;
  GTimer m_Timer;
  GTimer m_SubTimer;
  bool isEnd = false;

  void onShow(const ObjectArray& Param) override;
  void onUpdate() override;
  void Begin(const GResultRewardInfo& data, float stepTime);
  bool OnForceOnEnd() const { return isEnd; }
  void SetEndFlagSet() { isEnd = true; }
};
