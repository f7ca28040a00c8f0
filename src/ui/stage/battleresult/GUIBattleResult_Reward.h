#pragma once
// The reward frame, the last of a won stage, training, raid or weekday
// result: the bonus categories that apply light up 0.5 s apart (a raid has no
// perfect clear, a weekday dungeon no category column), then the reward
// cards slide into their places face down, 0.3 s each, and all turn over at
// once; the last cards of the list, one per bonus category, are the bonus
// cards. Its end flag isEnd is set 2 s after the turn, or when the step time
// runs out. More rewards than the preset places are capped with a log. Its
// shell begins it on the GResultRewardInfo and the step time; it stays up until the result ends.

#include <utility>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "core/GTimer.h"
#include "engine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Grid.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/stage/battleresult/GResultRewardInfo.h"

class GResultCategoryEvent;
class GResultPosPreset;
class GUIItem;

class GUIBattleResult_Reward : public GUIWndBase {
 public:
  static constexpr float m_CategoryStepTime = 0.5f;
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kCardMove = 0.1f;
  static constexpr float kCardPause = 0.2f;
  static constexpr float kAfterTurn = 2.0f;
  static constexpr const char* kCardTemplate = "BF_GUIItem";
  static inline const engine::Vector3 m_GUIITEM_FIRST_CREATE_POSITION{5000, 0, 0};

  engine::Ref<GResultCategoryEvent> LeftCategoryEvent;
  engine::Ref<GResultPosPreset> PositionPreset;
  engine::Ref<engine::Grid> CategoryGroup;
  engine::Ref<engine::GameObject> PerfectClearGroup;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_Reward, (), (LeftCategoryEvent, PositionPreset, CategoryGroup, PerfectClearGroup),
                       (), ())

  std::vector<engine::Ref<GUIItem>> rewardCards;
  GResultRewardInfo m_Data;
  engine::Coroutine m_MainEvent;
  float m_StepTime = 0;
  GTimer m_Timer;
  GTimer m_SubTimer;
  std::shared_ptr<engine::Sequence> rewardCardMove;
  bool isEnd = false;

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<GResultRewardInfo> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onUpdate() override;
  void Begin(const GResultRewardInfo& data, float stepTime);
  int CheckBonusCount() const;
  void End();
  bool OnForceOnEnd() const { return isEnd; }
  void SetEndFlagSet() { isEnd = true; }
  void CheckAllRewardOpen();
  void PlaySpreadSound();

 private:
  void InitData();
  void CreateGUIItem();
  engine::Routine NewResultStep();
  void MoveTween();
  void DisposeItem();
  bool IsRaid() const { return m_Data.FieldType == Type_Field::RaidField; }

 private:
  GResultFrameShow<GResultRewardInfo> m_Next;
};
