/*
 * Turns a battle record into a chain of tasks with a time budget, then keeps the result open until
 * the leave is settled. onShow takes what SetNext stored and calls Begin, which resets the state,
 * checks the record against the field type and lets ShowResultFrame build the chain, pick the win
 * or loss side and publish the analytics. The exit button, the back key, the budget and auto play
 * meet in OnEnd, where m_Ended blocks a second request. While m_Leaving is set, onUpdate polls
 * CheckLeave, which closes the windows or clears both flags for another try.
 */
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"

#include <memory>
#include <utility>

#include "ui/cards/hand/GUICardMgr.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "combat/battle/GBattleControl.h"
#include "combat/battle/GBattleGuide.h"
#include "combat/battle/GTargetManager.h"
#include "core/GLog.h"
#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "masterdata/enumtables/DBC_Type_Field.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/GTCPSender.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "presentation/sound/GBgmMgr.h"
#include "stage/entry/GDungeonFunnel.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIWindowBFOption.h"
#include "ui/hud/GUIWindowDeath.h"
#include "ui/hud/GUIWindowGiveUp.h"
#include "ui/stage/battleresult/GTask_BattleResult.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr const char* kChatWindow = "GUIWindowChatWindow";
const engine::Vector3 kBackgroundHidden{2000, 0, 0};
const engine::Vector3 kBackgroundShown{1000, 0, 0};
constexpr float kBackgroundSlide = 0.5f;
constexpr float kLeagueChangeLess = 10.0f;

GUIMgr* Ui() { return GUIMgr::GetIfSafe(); }

template <class T>
void CloseIfVisible(GUIMgr& ui) {
  if (ui.IsVisible<T>()) ui.CloseUI<T>(false);
}

std::string Num(int64_t v) { return std::to_string(v); }

// The record of the mode's class, or null (an empty value or another class).
template <class R>
const R* RecordOf(const std::any& data) {
  // The pointer form of any_cast gives null on a mismatch, where the value form would throw
  // bad_any_cast.
  return std::any_cast<R>(&data);
}

// AddTasks dereferences the record on the strength of this check, so a field type handled there
// needs its record class here. For other field types any value passes, and AddTasks then takes its
// default branch.
bool HasRecord(Type_Field type, const std::any& data) {
  switch (type) {
    case Type_Field::BattleField: return RecordOf<NDGameResult>(data);
    case Type_Field::RaidField: return RecordOf<NDRaidResult>(data);
    case Type_Field::TrainField: return RecordOf<NDTrainResult>(data);
    case Type_Field::PVPField: return RecordOf<NDPvpResult>(data);
    case Type_Field::ArenaField: return RecordOf<NDArenaResult>(data);
    case Type_Field::WeekdayField: return RecordOf<NDWeekDayResult>(data);
    default: return data.has_value();
  }
}

}  // namespace

void GUIBattleResultMainFrame::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (GBattleControl::IsSafe()) GBattleControl::Get()->End();
  if (GUIMgr* ui = Ui()) {
    if (ui->IsVisibleByName(kChatWindow)) ui->CloseUIByName(kChatWindow, false);
    CloseIfVisible<GUIWindowBFOption>(*ui);
    CloseIfVisible<GUIWindowGiveUp>(*ui);
    CloseIfVisible<GUIWindowDeath>(*ui);
  }
  if (GAutoPlayMgr::IsSafe()) GAutoPlayMgr::Get()->ForceClosePopupDiactive();
  // Taking the values out leaves None and an empty value behind, so a show without a new SetNext
  // has no record instead of repeating the last one.
  const Type_Field type = std::exchange(m_NextField, Type_Field::None);
  std::any data = std::exchange(m_NextData, std::any());
  Begin(type, std::move(data));
}

void GUIBattleResultMainFrame::Begin(Type_Field fieldType, std::any data) {
  if (GUICardMgr::IsSafe()) GUICardMgr::Get()->Hide();
  if (GBattleGuide::IsSafe()) GBattleGuide::Get()->DisposeAll();
  if (GTargetManager::IsSafe()) GTargetManager::Get()->EndTarget();
  if (GHUDMgr::IsSafe() && GMainModeMgr::IsSafe()) GHUDMgr::Get()->EndMode(GMainModeMgr::Get()->GetCurrentMode());
  // Has to come before the type and the record are stored, since it empties both. It also puts the
  // background at x 2000, the point from which the next call slides it to 1000.
  InitData();
  SetBackGroundSize(1.0f);
  m_FieldType = fieldType;
  if (!HasRecord(fieldType, data)) {
    // No record to show: a lost result with an empty chain, which the player
    // can still leave (exit button, back key) and which the budget ends.
    GLog::LogWarning("[BattleResult] Initialize Error!");
    data.reset();
  }
  m_Data = std::move(data);
  ShowResultFrame();
}

void GUIBattleResultMainFrame::InitData() {
  m_FieldType = Type_Field::None;
  m_Data.reset();
  m_Ended = false;
  m_Leaving = false;
  m_Timer.Stop();
  if (engine::Sprite* bg = Background.Get()) {
    // A slide left from an earlier show would otherwise carry on from the reset position.
    engine::Tweens::Kill(bg->transform());
    bg->transform()->SetLocalPosition(kBackgroundHidden);
  }
  // SetButtonReward may have moved the exit button to the reward panel, so each result starts with
  // it back on the normal one.
  SetButtonParent(NormalPanel.Get());
  if (engine::GameObject* exit = Exit.Get()) exit->SetActive(false);
}

void GUIBattleResultMainFrame::SetBackGroundSize(float) {
  engine::Sprite* bg = Background.Get();
  if (!bg) return;
  engine::Tweens::LocalMove(bg->transform(), kBackgroundShown, kBackgroundSlide);
}

void GUIBattleResultMainFrame::SetButtonParent(engine::GameObject* parentPanel) {
  engine::GameObject* exit = Exit.Get();
  if (!exit || !parentPanel) return;
  exit->transform()->SetParent(parentPanel->transform(), false);
  // Puts the button on the new panel's origin, whatever offset it had under the old one.
  exit->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
}

void GUIBattleResultMainFrame::SetButtonReward() { SetButtonParent(RewardPanel.Get()); }

GResultRewardInfo GUIBattleResultMainFrame::SetRewardInfo(Type_RewardFlag flag,
                                                           const std::vector<RewardItemInfo>& rewardList,
                                                           Type_Field fieldType) {
  return GResultRewardInfo{flag, rewardList, fieldType};
}

// Shares the 170 s win budget among the frames a won result shows: 170 s for one, 85 s for two,
// about 56.7 s for three. The divisors must match the tasks that AddTasks adds for a win, or the
// steps together could outlast the budget. A missing record or an unlisted type keeps the divisor
// 1.
float GUIBattleResultMainFrame::CalcStepTime(Type_Field fieldType, const std::any& resultData) const {
  int divisor = 1;
  switch (fieldType) {
    case Type_Field::BattleField:
      if (const auto* r = RecordOf<NDGameResult>(resultData)) divisor = r->LevelUp ? 3 : 2;
      break;
    case Type_Field::RaidField:
      if (const auto* r = RecordOf<NDRaidResult>(resultData)) divisor = r->Success ? 2 : 1;
      break;
    case Type_Field::TrainField:
      if (const auto* r = RecordOf<NDTrainResult>(resultData)) divisor = r->LevelUp ? 3 : 2;
      break;
    case Type_Field::ArenaField:
      if (const auto* r = RecordOf<NDArenaResult>(resultData)) divisor = r->OldLeague == r->NewLeague ? 1 : 2;
      break;
    case Type_Field::WeekdayField:
      if (const auto* r = RecordOf<NDWeekDayResult>(resultData)) divisor = r->Success ? 2 : 1;
      break;
    default: break;
  }
  return kWinBudget / static_cast<float>(divisor);
}

// The second name lets a new chain start beside one that still holds the first. The result is null
// without a task manager or when the last attempt fails too; ShowResultFrame then offers the exit
// at once.
GTaskGroup* GUIBattleResultMainFrame::MakeGroup() {
  GTaskMgr* tasks = GTaskMgr::Get();
  if (!tasks) return nullptr;
  if (GTaskGroup* g = tasks->MakeTaskGroup(kTaskGroup, nullptr)) return g;
  if (GTaskGroup* g = tasks->MakeTaskGroup(kTaskGroupSecond, nullptr)) return g;
  // Both names are taken: the older chain gives way. Its frames are replaced by
  // this result's anyway.
  GTaskGroup* older = tasks->FindGroup(kTaskGroup);
  if (older) {
    older->Clear();
    tasks->RemoveGroup(older);
  }
  return tasks->MakeTaskGroup(kTaskGroup, nullptr);
}

GTaskGroup* GUIBattleResultMainFrame::CurrentGroup() const { return m_Group.Get(); }

void GUIBattleResultMainFrame::ShowResultFrame() {
  if (GUICardMgr::IsSafe()) GUICardMgr::Get()->StopAllCoroutines();
  GTaskGroup* group = MakeGroup();
  m_Group.Reset(group);
  GameResultTapJoyData tapjoy;
  bool win = false;
  if (group) {
    group->Begin();
    win = AddTasks(*group, tapjoy);
    // The callback runs at the chain's end, so the exit button normally appears after the last
    // frame.
    group->Play([this] { ShowExitButton(); });
  } else {
    GLog::LogWarning("[BattleResult] no task group for the result");
    ShowExitButton();
  }
  // Auto play is stopped on a loss before AutoPlayClear is read below, so that field tells the
  // state after the stop.
  if (win) SendFunnel();
  else if (GAutoPlayMgr::IsRunning()) GAutoPlayMgr::Get()->StopAutoPlay();
  SetCamera(win);
  // AddTasks assigns the whole record at once, so the outcome and the player's state have to be
  // filled in after it or they would be lost.
  tapjoy.StageWin = win;
  tapjoy.AutoPlayClear = Num(GAutoPlayMgr::IsRunning() ? 1 : 0);
  tapjoy.AutoSkillUse = Num(GAutoSpellAiMgr::IsRunning() ? 1 : 0);
  tapjoy.ReviveCount = Num(GUserDataMgr::Get() ? GUserDataMgr::Get()->ReviveOrderValue : 0);
  m_LastTapJoy = tapjoy;
  SendTapJoy(tapjoy);
}

// Adds the mode's frames in the order they are shown, fills the analytics record and returns
// whether the battle was won. The mode's own frame is added for a loss too, while level-up and
// reward follow only a win.
bool GUIBattleResultMainFrame::AddTasks(GTaskGroup& group, GameResultTapJoyData& t) {
  const Type_Field type = m_FieldType;
  // Begin has emptied m_Data when the record did not fit, and this return keeps the dereferences
  // below from meeting a null pointer.
  if (!HasRecord(type, m_Data)) return false;
  const float step = CalcStepTime(type, m_Data);
  auto add = [&group](std::shared_ptr<GTask_Base> task) { group.AddTaskAtLast(std::move(task)); };
  auto reward = [&](const NDRewardData& r) {
    add(std::make_shared<GTask_BattleResult_Reward>(SetRewardInfo(r.RewardFlags, r.RewardLists, type), step));
  };
  switch (type) {
    case Type_Field::BattleField: {
      const auto& r = *RecordOf<NDGameResult>(m_Data);
      add(std::make_shared<GTask_BattleResult_Normal>(r, step));
      if (r.Success) {
        // A won battle with a level-up thus gets three tasks of about 56.7 s each, the reward
        // last.
        if (r.LevelUp) add(std::make_shared<GTask_BattleResult_LevelUp>(step));
        reward(r);
      }
      // The values go in by position, so their order here and in the other cases must follow the
      // fields of GameEvent::BattleEnded.
      t = {false, type, Num(r.StarCount), Num(r.PlayTime), Num(r.Score), Num(r.OverHitScore), "NULL",
           Num(r.FieldInstanceID)};
      return r.Success;
    }
    case Type_Field::RaidField: {
      const auto& r = *RecordOf<NDRaidResult>(m_Data);
      add(std::make_shared<GTask_BattleResult_Raid>(r, step));
      if (r.Success) reward(r);
      t = {false, type, "NULL", Num(r.PlayTime), Num(r.Score), "NULL", "NULL", Num(r.FieldInstanceID)};
      return r.Success;
    }
    case Type_Field::TrainField: {
      const auto& r = *RecordOf<NDTrainResult>(m_Data);
      add(std::make_shared<GTask_BattleResult_Train>(r, step));
      if (r.Success) {
        if (r.LevelUp) add(std::make_shared<GTask_BattleResult_LevelUp>(step));
        reward(r);
      }
      t = {false, type, Num(r.StarCount), Num(r.PlayTime), Num(r.Score), Num(r.OverHitScore), "NULL",
           Num(r.FieldInstanceID)};
      return r.Success;
    }
    case Type_Field::PVPField: {
      const auto& r = *RecordOf<NDPvpResult>(m_Data);
      // A duel has one frame, which may use the whole budget.
      add(std::make_shared<GTask_BattleResult_PvP>(r, kWinBudget));
      t = {false, type, "NULL", Num(r.PlayTime), "NULL", "NULL", Num(r.KeepWin), Num(r.FieldInstanceID)};
      return r.IsWin;
    }
    case Type_Field::ArenaField: {
      const auto& r = *RecordOf<NDArenaResult>(m_Data);
      add(std::make_shared<GTask_BattleResult_Arena>(r, step));
      // With a change of league the step is 85 s and the second frame gets 75 s, so both end after
      // 160 s, 10 s before the budget.
      if (r.OldLeague != r.NewLeague)
        add(std::make_shared<GTask_BattleResult_Arena_LeagueChange>(r, step - kLeagueChangeLess));
      t = {false, type, "NULL", Num(r.PlayTime), "NULL", "NULL", Num(r.KeepWin), Num(r.FieldInstanceID)};
      return r.IsWin;
    }
    case Type_Field::WeekdayField: {
      const auto& r = *RecordOf<NDWeekDayResult>(m_Data);
      add(std::make_shared<GTask_BattleResult_WeekDay>(r, step));
      if (r.Success) reward(r);
      t = {false, type, Num(r.StarCount), Num(r.PlayTime), Num(r.Score), Num(r.OverHitScore), "NULL",
           Num(r.FieldInstanceID)};
      return r.Success;
    }
    default: GLog::LogWarning("[BattleResult]Wrong Field Type"); return false;
  }
}

// Starts the overall budget, which runs beside the chain and is not extended by its steps. Neither
// the avatar nor the music manager is needed for it.
void GUIBattleResultMainFrame::SetCamera(bool isWin) {
  if (GAvatar::IsCreated()) GAvatar::Get()->GameResultAction(isWin);
  GBgmMgr* bgm = GBgmMgr::GetIfSafe();
  if (isWin) {
    m_Timer.Start(kWinBudget);
    if (bgm) bgm->Play(GPathUtil::Get()->BuildSoundBGM(kWinMusic), true);
  } else {
    if (bgm) bgm->Play(GPathUtil::Get()->BuildSoundBGM(kLossMusic), true);
    m_Timer.Start(kLossBudget);
  }
}

void GUIBattleResultMainFrame::onUpdate() {
  GUIWndBase::onUpdate();
  // OnEnd stops this timer and a refused leave does not start it again, so the budget makes one
  // try.
  if (m_Timer.IsStart() && m_Timer.IsFinish()) OnEnd();
  if (m_Leaving) CheckLeave();
}

void GUIBattleResultMainFrame::ShowExitButton() {
  // Under auto play the end of the chain leaves the field directly, with no tap on the button.
  if (GAutoPlayMgr::IsRunning()) {
    OnEnd();
    return;
  }
  if (engine::GameObject* exit = Exit.Get()) exit->SetActive(true);
}

void GUIBattleResultMainFrame::OnEnd() {
  // The budget, a tap, the back key and auto play can each arrive here; the first one sends the
  // request and the others return.
  if (m_Ended) return;
  m_Ended = true;
  m_Timer.Stop();
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Stop(true);
  if (const GPlayerData* avatar = GAvatar::FindPlayerData())
    if (GUserDataMgr* user = GUserDataMgr::Get()) user->SetCurrentLevExp(avatar->Level, avatar->Exp);
  // The result stays while the server decides: a refused leave must leave the
  // player a way out of the battle field.
  if (engine::GameObject* exit = Exit.Get()) exit->SetActive(false);
  GTCPSender::LeaveBattleField();
  const GPacketWaitUiMgr* wait = GPacketWaitUiMgr::GetIfSafe();
  // Whether an answer is awaited is read from the wait indicator: it names the leave as its
  // pending request only if the leave is really being waited for.
  if (wait && wait->GetSendOpCode() == OperationCode::LEAVE_BATTLE_FIELD) {
    m_Leaving = true;
    // Unscaled time keeps the time-out the same when the game's time scale is changed or zero.
    m_LeaveSentAt = engine::Time::unscaledTime();
    return;
  }
  CloseResultWindows();  // nothing to wait for (no connection to the server)
}

// Sorts out how the wait for the leave ended. The order of the tests matters: still pending,
// another request's wait, time-out, refusal, no answer at all; what is left counts as taken.
void GUIBattleResultMainFrame::CheckLeave() {
  const GPacketWaitUiMgr* wait = GPacketWaitUiMgr::GetIfSafe();
  if (wait && wait->GetSendOpCode() == OperationCode::LEAVE_BATTLE_FIELD) return;  // not answered yet
  const GPacketWaitUiMgr::WaitEnd end = wait ? wait->GetLastEnd() : GPacketWaitUiMgr::WaitEnd{};
  if (end.sendOpCode != OperationCode::LEAVE_BATTLE_FIELD) {
    // Another request's wait took the leave's place: the leave's own time-out still holds.
    if (engine::Time::unscaledTime() - m_LeaveSentAt < GPacketWaitUiMgr::TimeOutSeconds) return;
    LeaveFailed(static_cast<int32_t>(ErrorCode::TimedOut));
  } else if (end.timedOut) {
    LeaveFailed(static_cast<int32_t>(ErrorCode::TimedOut));
  } else if (end.recvOpCode == OperationCode::LEAVE_BATTLE_FIELD && end.returnCode != 0) {
    // A code other than 0 in the leave's own answer is a refusal, and the code picks the message.
    LeaveFailed(end.returnCode);
  } else if (end.recvOpCode == OperationCode::None) {
    // The connection changed under the wait, and its own prompt says so; the
    // exit stays for another try.
    m_Leaving = false;
    m_Ended = false;
    if (engine::GameObject* exit = Exit.Get()) exit->SetActive(true);
  } else {
    // m_Ended stays set here, so no second leave can be sent while the windows close.
    m_Leaving = false;
    CloseResultWindows();  // taken: the field's load follows
  }
}

void GUIBattleResultMainFrame::LeaveFailed(int32_t errorCode) {
  GLog::LogWarning("[BattleResult] the leave of the battle field did not go through: {0}",
                   static_cast<ErrorCode>(errorCode));
  m_Leaving = false;
  // Without this the next tap would return at the top of OnEnd. The exit has to be active as well,
  // because the back key works only while it is visible.
  m_Ended = false;
  if (engine::GameObject* exit = Exit.Get()) exit->SetActive(true);
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, GUtil::FindErrorMsg(errorCode));
}

// Closes the windows of every mode, since the budget can end the result at whichever frame the
// chain has reached. A new kind of result window has to be added here, or it would stay open after
// the leave.
void GUIBattleResultMainFrame::CloseResultWindows() {
  if (GUIMgr* ui = Ui()) {
    ui->CloseUI<GUIWindowBattleResultMain>(false);
    ui->CloseUI<GUIWindowBattleResultNormal>(false);
    ui->CloseUI<GUIWindowBattleResultLevelUp>(false);
    ui->CloseUI<GUIWindowBattleResultReward>(false);
    ui->CloseUI<GUIWindowBattleResultTrain>(false);
    ui->CloseUI<GUIWindowBattleResultPve>(false);
    ui->CloseUI<GUIWindowBattleResultPvp>(false);
    ui->CloseUI<GUIWindowBattleResultRaid>(false);
    ui->CloseUI<GUIWindowBattleResultPve_LeagueChange>(false);
    ui->CloseUI<GUIWindowBattleResultWeekDay>(false);
  }
}

void GUIBattleResultMainFrame::OnForceOnEnd() {
  engine::GameObject* exit = Exit.Get();
  // activeInHierarchy is also false when the button is on but its panel is hidden, so the back key
  // then does nothing.
  if (exit && exit->activeInHierarchy() && !m_Ended) OnEnd();
}

void GUIBattleResultMainFrame::OnForceEndMainFrame() {
  GUIMgr* ui = Ui();
  GUIWindowBattleResultMain* wnd = ui ? ui->GetUI<GUIWindowBattleResultMain>() : nullptr;
  // The manager can still hold a window that is not showing, and such a window must not send a
  // leave.
  if (!wnd || !wnd->IsVisible()) return;
  if (GUIBattleResultMainFrame* frame = wnd->GetCtrl()) frame->OnForceOnEnd();
}

void GUIBattleResultMainFrame::SendFunnel() { GDungeonFunnel::OnStageWin(); }

void GUIBattleResultMainFrame::SendTapJoy(const GameResultTapJoyData& d) { GEventHub::Publish(d); }
