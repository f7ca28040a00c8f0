/*
 * Fills the arena panel from the data GArenaMgr holds and takes the player through entering a
 * match. The info and prepare requests share a pattern: a refresh callback is registered, the
 * packet is sent, and the receiver clears the callback before it uses the result. Initialize leads
 * to RecvInitialize and SetInfoData, which start the timers that Update watches to begin the cycle
 * again. Entry goes from OnEntrance through one of the two first steps to OnEntranceStep2, and the
 * entrance window calls OnEntranceStep3 when its countdown ends.
 */
#include "ui/stage/arena/GUIArenaMain.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/enumtables/DBC_Type_Price.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_ArenaLeague.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "net/protocol/RankType.h"
#include "player/social/GRankMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/PrefabName.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/arena/GUIArenaEnterReward.h"
#include "ui/stage/arena/GUIArenaEntrance.h"
#include "ui/stage/arena/GUIWIndowArenaEntrance.h"
#include "ui/stage/arena/GUIWindowArenaRankNotice.h"
#include "ui/stage/arena/GUIWindowArenaSeasonStart.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/social/rank/GUIWndRankBase_Popup.h"

namespace {
constexpr const char* kConfirm = "확인";
constexpr int32_t kChargeLeagueRow = 1;

void Show(const engine::Ref<GUIKavraFont>& label, bool on) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(on);
}
template <class... A>
void SetText(const engine::Ref<GUIKavraFont>& label, Type_UIGameString id, const A&... args) {
  if (GUIKavraFont* l = label.Get()) l->SetText(id, args...);
}
void HidePopups() {
  if (GItemPopupMgr* popups = GItemPopupMgr::Get()) popups->HideItemPopup();
}
// A share in whole percent, in single precision, a zero denominator counted as 1.
int32_t Percent(int32_t part, int32_t whole) {
  const float divisor = whole == 0 ? 1.0f : static_cast<float>(whole);
  // The cast cuts the fraction off instead of rounding: 2 wins in 3 games give 66.67 and return
  // 66.
  return static_cast<int32_t>(static_cast<float>(part) / divisor * 100.0f);
}
engine::DateTime ServerNow() {
  // Falls back to the device clock while the scheduler is not available.
  if (GTimeScheduler::IsSafe()) return GTimeScheduler::Get()->Now();
  return engine::DateTime::Now();
}
}  // namespace

void GUIArenaMain::Initialize() {
  // Update calls Initialize when a timer ends, so both timers are stopped before a new request
  // goes out.
  ResetUI();
  // Registered before the request is sent, so the answer finds its receiver. The callback holds a
  // Ref and tests it, because the panel may be gone by then.
  GArenaMgr::Get()->SetRefreshUI([self = engine::Ref<GUIArenaMain>(this)] {
    if (GUIArenaMain* main = self.Get()) main->RecvInitialize();
  });
  GTCPSender::GetPveInfo();
}

void GUIArenaMain::RecvInitialize() {
  GArenaMgr::Get()->ClearRefreshUI();
  ResetUI();
  // Without data the panel stays as ResetUI left it and neither timer is started.
  if (!GArenaMgr::Get()->GetData()) return;
  SetInfoData();
  if (GUIArenaEnterReward* reward = Reward.Get()) reward->Begin();
}

// Touches only the timers and the mark; the labels keep their old text until SetInfoData
// overwrites them.
void GUIArenaMain::ResetUI() {
  m_RechargeTimer.Stop();
  m_SeasonTimer.Stop();
  if (engine::GameObject* mark = MatchModeMark.Get()) mark->SetActive(false);
}

void GUIArenaMain::SetInfoData() {
  // Dereferences the data unchecked, so callers must make sure it exists, as RecvInitialize does.
  const NDStageModeArena& data = *GArenaMgr::Get()->GetData();
  SetText(KeepWin, Type_UIGameString::Mode_Arena_CurrentWiningCount, data.KeepWin);
  SetText(MaxKeepWin, Type_UIGameString::Mode_Arena_MaxWinngCount, data.MaxKeepWin);
  SetText(Win, Type_UIGameString::Mode_Arena_CurrentEntirelyCount, data.Win, data.Lose);
  SetText(WinRate, Type_UIGameString::Mode_Arena_CurrentWinningRateCount, Percent(data.Win, data.Win + data.Lose));
  // The second number is the rank as a share of all participants: rank 30 of 400 is 7.5 and shows
  // as 7.
  SetText(Rank, Type_UIGameString::Mode_Arena_LeagueRankingCount, data.Rank, Percent(data.Rank, data.RankJoinCount));
  SetText(Score, Type_UIGameString::Mode_Arena_ArenaScoreCount, data.Score);
  // The helper takes a moment of expiry, not a duration, so the remaining seconds are first added
  // to the current time. SeasonOpen then decides whether the text speaks of the season's end or
  // its start.
  const std::string closeIn =
      GUtil::ConvertRemainTime2SideByExpireTime(ServerNow().AddSeconds(data.LeagueCloseSeconds));
  SetText(LeagueCloseTime,
          data.SeasonOpen ? Type_UIGameString::Mode_Arena_SeasonQuitDayCount
                          : Type_UIGameString::Mode_Arena_SeasonStartHourCount,
          closeIn);

  engine::GameObject* mark = MatchModeMark.Get();
  switch (data.MatchMode) {
    case 3:
      if (mark) mark->SetActive(true);
      SetText(MatchModeLabel, Type_UIGameString::Mode_Arena_RelegationMatch);
      break;
    case 2:
      if (mark) mark->SetActive(true);
      SetText(MatchModeLabel, Type_UIGameString::Mode_Arena_MatchMode);
      break;
    case 1:
      if (mark) mark->SetActive(false);
      break;
    // Other modes leave the mark hidden, as ResetUI set it, and do not touch the label.
    default: break;
  }
  // Comes after the switch so that it can override mode 1: with 5 wins and 4 losses, 9 games in
  // all, the mark still shows, and from the tenth game on the mode alone decides.
  if (mark && data.Win + data.Lose <= kNewcomerGames) mark->SetActive(true);

  SetEnterCount(data.League, data.JoinCountLimit);
  SetLeagueInfo(data.League);
  if (data.SeasonFirst) GUIMgr::Get()->ShowUI<GUIWindowArenaSeasonStart>();
  SetRechargeTime(data.LeftSeconds);
  SetSeasonTimer(data.LeagueCloseSeconds);
  SetRequireVP();
}

// Both labels get the same text because SetRechargeTime shows just one of them, depending on
// whether a recharge is running.
void GUIArenaMain::SetEnterCount(int32_t league, int32_t joinCountLimit) {
  const DBC_ArenaLeague* row = DBC_ArenaLeague::GetById(league);
  if (!row) return;
  SetText(TodayEnterCount, Type_UIGameString::Mode_Arena_JoinCount, joinCountLimit, row->ParticipationMax);
  SetText(TodayEnterCountFull, Type_UIGameString::Mode_Arena_JoinCount, joinCountLimit, row->ParticipationMax);
}

void GUIArenaMain::SetLeagueInfo(int32_t league) {
  const DBC_ArenaLeague* row = DBC_ArenaLeague::GetById(league);
  // The name and icons are reached in two steps: the arena league row gives LeagueDetail, and that
  // is the id of the type row holding them. If either is missing, the old display stays.
  const DBC_Type_League* type = row ? DBC_Type_League::GetById(row->LeagueDetail) : nullptr;
  if (!type) return;
  if (GUIKavraFont* label = LeagueName.Get()) label->SetText(type->Name());
  if (engine::Sprite* sprite = LeagueMark.Get()) sprite->SetSpriteName(type->LeagueIcon);
  if (engine::Sprite* sprite = LeagueNum.Get()) sprite->SetSpriteName(type->LeagueNumIcon);
}

void GUIArenaMain::SetRechargeTime(int32_t leftTime) {
  // Only the size of the value counts: 30 and -30 both start a timer of 34 seconds, and 0 means
  // that no recharge is running.
  const int32_t left = std::abs(leftTime);
  if (left < 1) {
    Show(TodayEnterCount, false);
    Show(RechargeTime, false);
    Show(TodayEnterCountFull, true);
    // Gives the hidden label the full charge time, taken from one fixed league row whatever the
    // player's league. The division turns the table value into seconds: 600000 becomes 600,
    // written as 10 and 00.
    if (const DBC_ArenaLeague* row = DBC_ArenaLeague::GetById(kChargeLeagueRow))
      SetRemainTime(static_cast<double>(row->ParticipationChargeTime / 1000));
    return;
  }
  Show(TodayEnterCount, true);
  Show(RechargeTime, true);
  Show(TodayEnterCountFull, false);
  // The label's end time and the timer get the same length, but they run on different clocks and
  // can drift apart, so the countdown may reach zero before or after the timer ends.
  RechargeJoinCount = engine::DateTime::Now().AddSeconds(left + kRechargeExtraSeconds);
  m_RechargeTimer.Start(static_cast<float>(left + kRechargeExtraSeconds));
}

void GUIArenaMain::SetRemainTime(double seconds) {
  // A moment past the recharge shows zero, not a negative time.
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
  const std::string minutes = GFormat::Format("{0:D2}", whole / 60);
  const std::string secs = GFormat::Format("{0:D2}", whole % 60);
  // Under a minute the text that takes only seconds is used: 125.9 is cut to 125 and gives 02 and
  // 05, while 45 gives 00 minutes and shows just 45.
  if (minutes == "00")
    SetText(RechargeTime, Type_UIGameString::Mode_Arena_ChargeTimeSec, secs);
  else
    SetText(RechargeTime, Type_UIGameString::Mode_Arena_ChargeTimeMin, minutes, secs);
}

void GUIArenaMain::SetSeasonTimer(int32_t closeSeconds) {
  // Zero starts no timer, so the season then causes no refresh. Otherwise the refresh comes five
  // seconds after the stated close: 3600 runs for 3605.
  if (std::abs(closeSeconds) > 0) m_SeasonTimer.Start(static_cast<float>(std::abs(closeSeconds + kSeasonExtraSeconds)));
}

void GUIArenaMain::SetRequireVP() {
  const DBC_Field* field = DBC_Field::GetById(M_ARENA_FIELD_ID);
  if (!field) {
    GLog::LogPellan("arenaField is null");
    return;
  }
  if (GUIKavraFont* label = RequireVp.Get()) label->SetText(std::to_string(field->VitalPowerCount));
}

void GUIArenaMain::Update() {
  if (m_RechargeTimer.IsStart() && !m_RechargeTimer.IsFinish())
    SetRemainTime((RechargeJoinCount - engine::DateTime::Now()).TotalSeconds());
  // One test covers both timers, so two that end in the same frame still cause a single request.
  if (m_RechargeTimer.IsFinish() || m_SeasonTimer.IsFinish()) Initialize();
}

// -- entry

void GUIArenaMain::OnEntrance() {
  HidePopups();
  const auto& data = GArenaMgr::Get()->GetData();
  if (!data) return;
  GUtil_MessageBox* boxes = GUtil_MessageBox::Get();
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  // The checks run in the order season, vital power, free entries, and the first two end the
  // attempt when they fail. The question about paying therefore appears only when nothing but the
  // free entries is lacking.
  if (!data->SeasonOpen) {
    boxes->Show(MessageBoxType::Only_OK, kConfirm,
                texts->FormatByUIString(Type_UIGameString::Mode_Arena_PopUp_OnTheAnvil));
    return;
  }
  const DBC_Field* field = DBC_Field::GetById(M_ARENA_FIELD_ID);
  if (!field) {
    GLog::LogPellan("arenaField is null");
    return;
  }
  // Having exactly the required amount is enough.
  if (GUserDataMgr::Get()->VP < field->VitalPowerCount) {
    boxes->Show(MessageBoxType::OK_Cancel, kConfirm,
                texts->FormatByUIString(Type_UIGameString::Mode_Arena_PopUp_ShortageEnergy), &GUtil::OpenVPShop);
    return;
  }
  if (data->JoinCountLimit > 0) {
    OnEntranceStep1_NoUseCrystal();
    return;
  }
  const DBC_ArenaLeague* league = PaidLeague();
  if (!league) return;
  // A missing price row only blanks the currency name in the question; the amount is still shown.
  const DBC_Type_Price* price = DBC_Type_Price::GetById(league->PriceType);
  boxes->Show(MessageBoxType::OK_Cancel, kConfirm,
              texts->FormatByUIString(Type_UIGameString::Mode_Arena_PopUp_ShortageJoinCount,
                                      price ? price->Name() : std::string(), league->PriceCount),
              [self = engine::Ref<GUIArenaMain>(this)] {
                if (GUIArenaMain* main = self.Get()) main->OnEntranceStep1_UseCrystal();
              });
}

const DBC_ArenaLeague* GUIArenaMain::PaidLeague() {
  const int32_t league = GArenaMgr::Get()->GetMyLeague();
  const DBC_ArenaLeague* row = DBC_ArenaLeague::GetById(league);
  // The null return stops the paid entry in both callers, before the question and again before the
  // request.
  if (!row) GLog::LogWarning("DBC_ArenaLeague does not contain Id :{0}, the paid entry is refused", league);
  return row;
}

void GUIArenaMain::OnEntranceStep1_NoUseCrystal() {
  GArenaMgr::Get()->SetRefreshUI([self = engine::Ref<GUIArenaMain>(this)] {
    if (GUIArenaMain* main = self.Get()) main->OnEntranceStep2();
  });
  // False asks for an entry without crystals; the answer continues in OnEntranceStep2.
  GTCPSender::PvePrepare(false);
}

void GUIArenaMain::OnEntranceStep1_UseCrystal() {
  // The row is looked up again after the confirmation, so the balance is compared with the price
  // of the league the player is in now.
  const DBC_ArenaLeague* league = PaidLeague();
  if (!league) return;
  if (GUserDataMgr::Get()->Crystal >= league->PriceCount) {
    GArenaMgr::Get()->SetRefreshUI([self = engine::Ref<GUIArenaMain>(this)] {
      if (GUIArenaMain* main = self.Get()) main->OnEntranceStep2();
    });
    // True asks for the paid entry. No crystals are deducted here; the local balance is only
    // compared.
    GTCPSender::PvePrepare(true);
    return;
  }
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, kConfirm,
      GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Mode_Arena_PopUp_ShortageCrystal),
      &GUtil::OpenCrystalShop);
}

void GUIArenaMain::OnEntranceStep2() {
  // Cleared before the target is tested, so the error path leaves no callback behind either.
  GArenaMgr::Get()->ClearRefreshUI();
  if (!GArenaMgr::Get()->GetTarget()) {
    GSystemMessageBox::Get()->Show(kArenaError, 2.0f);
    return;
  }
  GUIMgr::Get()->OpenUI<GUIWIndowArenaEntrance>(
      [self = engine::Ref<GUIArenaMain>(this)](GUIWIndowArenaEntrance& window) {
        // The inner callback carries its own copy of the Ref, because it runs only after the
        // countdown, long after this method has returned, and the panel must be tested again then.
        window.Begin([self] {
          if (GUIArenaMain* main = self.Get()) main->OnEntranceStep3();
        });
      });
}

// Registers no refresh callback, unlike the other requests, so the panel does not wait for this
// answer.
void GUIArenaMain::OnEntranceStep3() { GTCPSender::PveStart(); }

// -- the other buttons

void GUIArenaMain::OnCardContents() {
  HidePopups();
  GUIMgr::Get()->ShowUI<GUICardDeck_MainWindow>();
}

void GUIArenaMain::OnEquipmentContents() {
  HidePopups();
  GUIMgr::Get()->FadeUI<GUIWndCharacterFlag>({PrefabName::Char_Equipment});
}

void GUIArenaMain::OnRankPage() {
  HidePopups();
  GRankMgr::Get()->OpenRankingWindows(RankType::Arena);
}

void GUIArenaMain::OnLeageScore() {
  HidePopups();
  GUIMgr::Get()->ShowUI<GUIWindowArenaRankNotice>();
}

void GUIArenaMain::OnCheckReward() {
  HidePopups();
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->ShowUI<GUIWndRankArena_Popup>();
}
