#pragma once
// The level-up frame: after the first frame of a won stage or training that
// levelled up, and on its own in the open field when the avatar's level
// changes there. An experience gauge runs from the level and experience the
// player had before (GUserDataMgr's old values) to the present ones, stopping
// at every level reached to show the statistics before and after and the
// rewards of that level; it goes on after the time per level (outside the open
// field), on confirm or on the back key. Its shell begins it on the step time
// (1000 s when shown without); without a real level-up it closes at once. Its end
// flag m_IsEnd is set by its close, which also stores the avatar's level and
// experience as the old values.

#include <vector>

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/gauge/GUIGauge.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIFx;
class GUIItemSlot;

class GUIBattleResult_LevelUp : public GUIWndBase {
 public:
  static constexpr const char* EffectString = "EF_UI_HUD_LevelUpReward_Frame";
  static constexpr const char* kLevelSound = "SO_Ui_Party_Success_01";
  static constexpr int MaxRewardItemCount = 6;
  static constexpr int kMaxLevel = 99;
  static constexpr float kNoParamStepTime = 1000.0f;

  struct RewardItem {
    BattleRewardItemType m_Type = BattleRewardItemType::Item;
    int m_Id = 0;
    int m_Count = 0;
  };

  engine::Ref<GUIKavraFont> prevStr, prevInt, prevVital, prevWisdom, prevConcent, prevMp, prevCard;
  engine::Ref<GUIKavraFont> nextStr, nextInt, nextVital, nextWisdom, nextConcent, nextMp, nextCard;
  engine::Ref<GUIKavraFont> LevelLabel;
  engine::Ref<engine::Sprite> Gauage;
  int m_MaxGauageWidth = 400;
  engine::Ref<engine::GameObject> ConfirmButton;
  engine::Ref<engine::Table> RewardItemGrid;
  engine::Ref<engine::Widget> effectTargetWidget;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_LevelUp, (),
                       (prevStr, prevInt, prevVital, prevWisdom, prevConcent, prevMp, prevCard, nextStr, nextInt,
                        nextVital, nextWisdom, nextConcent, nextMp, nextCard, LevelLabel, Gauage, m_MaxGauageWidth,
                        ConfirmButton, RewardItemGrid, effectTargetWidget),
                       (), ())

  GUIGauge m_Gauage;
  int oldLevel = 0, oldExp = 0, newLevel = 0, newExp = 0;
  Type_Job job{};
  int prevLevel = 0;
  GTimer m_Timer;
  GTimer m_NextStepTimer;
  std::vector<RewardItem> RewardItemList;
  std::vector<engine::Ref<GUIItemSlot>> rewardItems;
  std::shared_ptr<GUIFx> levelEffect;
  float m_StepTime = 0;
  float m_DivStepTime = 0;
  float m_ButtonShowDelayTime = 2.0f;
  bool m_IsEnd = false;

  // The step time of the coming show (its shell's Begin hands it over).
  void SetNext(float stepTime) { m_NextStep = stepTime; }
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onUpdate() override;
  void Begin(float stepTime);
  // Confirm and the back key (false): the next level, or the close once the
  // last one is shown. The time per level (true) never closes.
  void OnEnd(bool noExit);
  void OnConfirm() { OnEnd(false); }
  static bool IsRealLevelUp();
  void SetLevelLabel(int level, int fill);

 private:
  float m_NextStep = kNoParamStepTime;
  void InitData();
  void SetStats(int level, bool before);
  void SetNextReward(int level);
  void SetGaugeExp(int64_t exp);
  void ShowConfirm();
  bool InOpenField() const;
  void Release();
};
