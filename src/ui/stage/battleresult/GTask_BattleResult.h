#pragma once
// The steps of the result chain: each opens one result frame's window on the
// record (or reward info) and the step time, waits for the frame's end flag (read
// once per displayed frame, from the frame after the show), then, for the
// stage, raid, training and weekday frames of a won result, closes the window
// (a lost frame stays up until the result ends), waits one more frame and
// ends. The reward step first slides the main background in again and moves
// the exit button under the reward panel. A step whose window cannot be made
// ends at once with a warning; the result's budget still ends the result.

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "core/GLog.h"
#include "core/GTask_Base.h"
#include "engine/Routine.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/battleresult/GResultRewardInfo.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"
#include "ui/stage/battleresult/GUIBattleResult_LevelUp.h"
#include "ui/stage/battleresult/GUIBattleResult_PvP.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve_LeagueChange.h"
#include "ui/stage/battleresult/GUIBattleResult_Raid.h"
#include "ui/stage/battleresult/GUIBattleResult_Train.h"
#include "ui/stage/battleresult/GUIBattleResult_WeekDay.h"
#include "ui/stage/battleresult/GUIBattleResult_Normal.h"
#include "ui/stage/battleresult/GUIBattleResult_Reward.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"

// Record: the data handed to the frame (void: only the step time).
// Flag: the frame's end flag. CloseOnSuccess: the step closes a won frame.
template <class Window, class Frame, class Record, auto Flag, bool CloseOnSuccess>
class GTask_BattleResultStep : public GTask_Base {
 public:
  static constexpr int kAmount = 1000;

  explicit GTask_BattleResultStep(float stepTime) : m_StepTime(stepTime) { m_TaskAmount = kAmount; }
  GTask_BattleResultStep(Record data, float stepTime) : m_Data(std::move(data)), m_StepTime(stepTime) {
    m_TaskAmount = kAmount;
  }

  std::optional<Record> m_Data;
  float m_StepTime = 0;

  engine::Routine _DoTask() override {
    co_await engine::NextFrame{};
    GUIMgr* ui = GUIMgr::GetIfSafe();
    if (!ui) co_return;
    if constexpr (std::is_same_v<Record, GResultRewardInfo>) {
      if (auto* main = ui->GetUI<GUIWindowBattleResultMain>())
        if (GUIBattleResultMainFrame* frame = main->GetCtrl()) {
          frame->SetBackGroundSize(1.0f);
          frame->SetButtonReward();
        }
    }
    Window* wnd = ui->OpenUI<Window>([data = m_Data, step = m_StepTime](Window& w) {
      if constexpr (std::is_same_v<Record, std::monostate>) {
        (void)data;
        w.Begin(step);
      } else {
        w.Begin(data, step);
      }
    });
    if (!wnd) {
      GLog::LogWarning("[BattleResult] {0} cannot be shown", DebugString());
      co_return;
    }
    for (;;) {
      co_await engine::NextFrame{};
      if (ui->IsShowPending(wnd)) continue;
      Frame* frame = wnd->template GetChildWnd<Frame>();
      if (!frame) {
        GLog::LogWarning("[BattleResult] {0} has no frame", DebugString());
        co_return;
      }
      if (frame->*Flag) break;
    }
    if constexpr (CloseOnSuccess) {
      if (m_Data && m_Data->Success) ui->CloseUI<Window>(false);
    }
    co_await engine::NextFrame{};
  }
};

// The level-up step hands over only the step time.
#define G_RESULT_TASK(Name, Window, Frame, Record, Flag, Close)                          \
  class Name : public GTask_BattleResultStep<Window, Frame, Record, &Frame::Flag, Close> { \
    using Step = GTask_BattleResultStep<Window, Frame, Record, &Frame::Flag, Close>;     \
                                                                                         \
   public:                                                                               \
    using Step::Step;                                                                    \
    std::string DebugString() override { return #Name; }                                 \
  };

G_RESULT_TASK(GTask_BattleResult_Normal, GUIWindowBattleResultNormal, GUIBattleResult_Normal, NDGameResult, IsEnd,
              true)
G_RESULT_TASK(GTask_BattleResult_LevelUp, GUIWindowBattleResultLevelUp, GUIBattleResult_LevelUp, std::monostate,
              m_IsEnd, false)
G_RESULT_TASK(GTask_BattleResult_Reward, GUIWindowBattleResultReward, GUIBattleResult_Reward, GResultRewardInfo,
              isEnd, false)
G_RESULT_TASK(GTask_BattleResult_Raid, GUIWindowBattleResultRaid, GUIBattleResult_Raid, NDRaidResult, IsEnd, true)
G_RESULT_TASK(GTask_BattleResult_Train, GUIWindowBattleResultTrain, GUIBattleResult_Train, NDTrainResult, IsEnd,
              true)
G_RESULT_TASK(GTask_BattleResult_WeekDay, GUIWindowBattleResultWeekDay, GUIBattleResult_WeekDay, NDWeekDayResult,
              IsEnd, true)
G_RESULT_TASK(GTask_BattleResult_PvP, GUIWindowBattleResultPvp, GUIBattleResult_PvP, NDPvpResult, IsEnd, false)
G_RESULT_TASK(GTask_BattleResult_Arena, GUIWindowBattleResultPve, GUIBattleResult_Pve, NDArenaResult, IsEnd, false)
G_RESULT_TASK(GTask_BattleResult_Arena_LeagueChange, GUIWindowBattleResultPve_LeagueChange,
              GUIBattleResult_Pve_LeagueChange, NDArenaResult, IsEnd, false)

#undef G_RESULT_TASK
