#pragma once
// The spine of a battle result: the background, the exit button, the task
// chain that shows the mode's result frames one after another, the result
// music and the overall time budget (170 s for a win, 60 s for a loss), the
// result's analytics, and the end, which asks the server to leave the battle
// field (LEAVE_BATTLE_FIELD) and closes every result window once the server
// has taken the leave (the field's LOAD_FIELD). Until then the result stays,
// its exit hidden; a refusal, or no answer within the wait indicator's
// time-out, shows its message and offers the exit again.
//
// The window shows it with { Type_Field, record }: the record by value
// (NDGameResult, NDRaidResult, NDTrainResult, NDPvpResult, NDArenaResult or
// NDWeekDayResult), or an empty value. A result without its record (or with a
// record of another class than its mode's) is a lost result with no frames:
// loss music, the 60 s budget, the exit button, and the end on the exit button
// or the time-out. The budget ends the result wherever the chain is; the
// chain's group then runs on until the mode change clears every group.

#include <any>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/types/Type_Field.h"
#include "net/GGameEvents.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/stage/battleresult/GResultRewardInfo.h"

class GTaskGroup;

class GUIBattleResultMainFrame : public GUIWndBase {
 public:
  static constexpr float ServerAutoShutDownTime = 180.0f;
  static constexpr float ShutDownOffset = 10.0f;
  static constexpr float kWinBudget = ServerAutoShutDownTime - ShutDownOffset;  // 170 s
  static constexpr float kLossBudget = 60.0f;
  static constexpr const char* kTaskGroup = "Task_GameResult";
  static constexpr const char* kTaskGroupSecond = "Task_GameResult2";
  static constexpr const char* kWinMusic = "SO_Bgm_Result_01";
  static constexpr const char* kLossMusic = "SO_Bgm_Result_02";

  // The result as the game tells it (GameEvent::BattleEnded): every value but
  // the first two is a text, "NULL" where the mode has no such value.
  using GameResultTapJoyData = GameEvent::BattleEnded;

  engine::Ref<engine::GameObject> Exit;
  engine::Ref<engine::Sprite> Background;
  engine::Ref<engine::GameObject> NormalPanel;
  engine::Ref<engine::GameObject> RewardPanel;
  BOOST_DESCRIBE_CLASS(GUIBattleResultMainFrame, (), (Exit, Background, NormalPanel, RewardPanel), (), ())

  Type_Field m_FieldType = Type_Field::None;
  std::any m_Data;
  GTimer m_Timer;

  // The show begins the result its window's Begin handed over (none: a
  // result without its record).
  void onShow(const ObjectArray& Param) override;
  void onUpdate() override;
  void SetNext(Type_Field fieldType, std::any data) {
    m_NextField = fieldType;
    m_NextData = std::move(data);
  }

  void Begin(Type_Field fieldType, std::any data);
  void ShowResultFrame();
  float CalcStepTime(Type_Field fieldType, const std::any& resultData) const;
  static GResultRewardInfo SetRewardInfo(Type_RewardFlag flag, const std::vector<RewardItemInfo>& rewardList,
                                         Type_Field fieldType);
  void SetCamera(bool isWin);
  void SetBackGroundSize(float ratio);
  void SetButtonParent(engine::GameObject* parentPanel);
  void SetButtonReward();
  void ShowExitButton();
  // Ends the result: LEAVE_BATTLE_FIELD sent, every result window closed once
  // the server took it (at once when no answer is awaited). Also the exit
  // button's tap.
  void OnEnd();
  // The back key: the end, only while the exit button is shown.
  void OnForceOnEnd();
  static void OnForceEndMainFrame();

  // The group the last result plays in (null once it finished); the last
  // analytics record sent.
  GTaskGroup* CurrentGroup() const;
  const GameResultTapJoyData& LastTapJoyData() const { return m_LastTapJoy; }
  bool IsEnded() const { return m_Ended; }
  // The leave is sent and its answer not come yet.
  bool IsLeaving() const { return m_Leaving; }

 private:
  Type_Field m_NextField = Type_Field::None;
  std::any m_NextData;
  void InitData();
  // The leave's answer, once the wait for it has ended.
  void CheckLeave();
  void CloseResultWindows();
  // The leave did not go through: its message, and the exit again.
  void LeaveFailed(int32_t errorCode);
  GTaskGroup* MakeGroup();
  bool AddTasks(GTaskGroup& group, GameResultTapJoyData& tapjoy);
  static void SendFunnel();
  static void SendTapJoy(const GameResultTapJoyData& data);

  engine::Ref<GTaskGroup> m_Group;
  GameResultTapJoyData m_LastTapJoy;
  bool m_Ended = false;
  bool m_Leaving = false;
  float m_LeaveSentAt = 0;  // unscaled time of the leave request
};
