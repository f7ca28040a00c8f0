/*
 * Fills one ranking page from the ranking manager's records. Running is the way in: the kind
 * writes its labels in the virtual OnGraph(), which passes the ranks of both weeks to the shared
 * four-number OnGraph for the bars, and then the top list is filled. The enabled flag ties the
 * parts together: Running sets it, StopRunning and onClose clear it, and onUpdate refreshes the
 * remaining time only while it is set. Clicks are told apart by the name of the clicked object,
 * and names the base does not know go to the kind's OnModeButton.
 */
#include "ui/social/rank/GUIWndRankBase.h"

#include <cmath>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "masterdata/types/Type_Field.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GRankMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "startup/GPrefabInfo.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/social/rank/GUIWndRankBase_Popup.h"
#include "player/social/GUtilForRank.h"
#include "ui/widgets/graph/GUIGraphCtrl.h"
#include "ui/widgets/graph/GUIGraphCtrlRank.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "world/avatar/GAvatar.h"

namespace {

using S = Type_UIGameString;

// Formats a localized string; without the localization manager the result is empty, so a label
// goes blank instead of the page failing.
template <class... A>
std::string Text(S id, const A&... args) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FormatByUIString(id, args...) : std::string();
}

// Last week's value comes before this week's. Both are plain numbers, so swapped arguments would
// compile and turn the comparison round.
std::string Arrow(S high, S same, S low, int32_t lastWeek, int32_t thisWeek) {
  return GUtilForRank::UpAndDownArrowStringMaker(high, same, low, lastWeek, thisWeek);
}

// An unbound reference is skipped, so a page still works when its prefab lacks one of the frames.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

GRankMgr* Ranks() { return GRankMgr::Get(); }

// The detail text of a top-list row of the kind.
S SlotText(RankType type) {
  switch (type) {
    case RankType::BP: return S::Ranking_BP_SlotBP;
    case RankType::Train: return S::Ranking_TrainMode_SlotTrainPoint;
    case RankType::Raid: return S::Ranking_RaidMode_SlotRaidPoint;
    case RankType::Arena: return S::Ranking_ArenaMode_SlotArenaPoint;
    case RankType::Fame: return S::Ranking_Fame_SlotFamePoint;
  }
  // Reached by a kind without a case above; ChangeScroll turns None into an empty detail text.
  return S::None;
}

}  // namespace

// --- reward button -------------------------------------------------------------

void GUIRankButtonCtrl::ChangeEnabled(bool enabled, const std::string& spriteName) {
  if (engine::Button* button = m_Button.Get()) {
    button->SetIsEnabled(enabled);
    button->SetNormalSprite(spriteName);
  }
}

bool GUIRankButtonCtrl::GetStatus() const {
  const engine::Button* button = m_Button.Get();
  return button && button->isEnabled();
}

// RequestReward asks this about the clicked object. A null object, a missing component and an
// unbound button all count as disabled, so none of them can send a claim.
bool GUIRankButtonCtrl::GetCtrlStatusInGameObj(const engine::GameObject* object) {
  const GUIRankButtonCtrl* ctrl = object ? object->GetComponent<GUIRankButtonCtrl>() : nullptr;
  return ctrl && ctrl->GetStatus();
}

// --- list row --------------------------------------------------------------------

void GUIScrollViewRankItem::SetValue(const ObjectArray& Param) {
  // The pointer form of any_cast yields null on a type mismatch instead of throwing. The match is
  // exact: a value stored as const char* is not a std::string and would show as empty text, as
  // would a missing index.
  auto text = [&](size_t i) -> std::string {
    const auto* s = i < Param.size() ? std::any_cast<std::string>(&Param[i]) : nullptr;
    return s ? *s : std::string();
  };
  // The same exact match holds for numbers: only a stored int32_t is read, and another integer
  // type or an enum comes out as 0.
  auto number = [&](size_t i) -> int32_t {
    const auto* n = i < Param.size() ? std::any_cast<int32_t>(&Param[i]) : nullptr;
    return n ? *n : 0;
  };
  // SetValue runs again whenever the row is given another entry, so the portrait control is set up
  // only the first time.
  if (!m_PortraitUICtrl.m_IsInit) m_PortraitUICtrl.Initialize(1);
  if (engine::Label* l = m_lbRanking.Get()) l->SetText(text(0));
  if (engine::Sprite* mark = m_SpriteMark.Get()) mark->SetSpriteName(text(1));
  if (engine::Label* l = m_lbUserLevel.Get()) l->SetText(text(2));
  if (engine::Label* l = m_lbGuild.Get()) l->SetText(text(3));
  if (engine::Label* l = m_lbPlayer.Get()) l->SetText(text(4));
  if (engine::Label* l = m_lbDetailInfo.Get()) l->SetText(text(5));
  // Avatar and job go on to the portrait prefab as two int32_t values, in that order.
  m_PortraitUICtrl.Show(GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallSquare),
                        m_PortraitObj.Get(), false, ObjectArray{std::any(number(6)), std::any(number(7))});
}

// A row given back to the list closes its portrait as well; the next SetValue shows a new one.
void GUIScrollViewRankItem::OnFree() {
  GUIScrollViewItemBase::OnFree();
  m_PortraitUICtrl.Close();
}

// --- page ------------------------------------------------------------------------

void GUIWndRankBase::onCreate() {
  GUIWndBase::onCreate();
  // A graph control bound beforehand is kept; otherwise it is taken from the graph object. If
  // neither gives one, the shared OnGraph still switches the frames but draws no bars.
  if (!m_GraphCtrl)
    if (engine::GameObject* graph = m_GraphObj.Get()) m_GraphCtrl.Reset(graph->GetComponent<GUIGraphCtrlRank>());
}

// Hides the list and clears the flag, so the remaining time is no longer refreshed; UpdateList
// switches the list on again when the page next runs.
void GUIWndRankBase::onClose() {
  if (GUIScrollView* list = m_ScrollView.Get()) list->gameObject()->SetActive(false);
  m_bOnEnable = false;
  GUIWndBase::onClose();
}

void GUIWndRankBase::onUpdate() {
  GUIWndBase::onUpdate();
  if (!m_bOnEnable) return;
  // The text is fetched anew on each update, so the countdown needs no timer of its own here.
  if (GRankMgr* ranks = Ranks()) SetLabel(m_lbRemainTime, ranks->GetRecvLeftTime(m_RankType));
}

void GUIWndRankBase::Running() {
  // With no arguments this is the virtual overload, so the kind's own labels and graph are done
  // here.
  OnGraph();
  // Must be set before UpdateList, which leaves the list unfilled while the flag is clear.
  m_bOnEnable = true;
  UpdateList();
}

// Hides the graph object and disables its control, but leaves the list and labels as they are;
// Running fills them again.
void GUIWndRankBase::StopRunning() {
  ShowObject(m_GraphObj, false);
  if (GUIGraphCtrlRank* graph = m_GraphCtrl.Get()) graph->GraphEnable(false);
  m_bOnEnable = false;
}

void GUIWndRankBase::UpdateList() {
  GRankMgr* ranks = Ranks();
  const int32_t count = ranks ? ranks->GetCount(m_RankType) : 0;
  // A positive count is not enough: the first entry must exist too, otherwise the page shows the
  // frame for an empty ranking.
  if (count > 0 && ranks->GetInfo(m_RankType, 0)) {
    ShowObject(LeftFrame, true);
    ShowObject(LeftBanFrame, false);
    if (!m_bOnEnable) return;
    if (GUIScrollView* list = m_ScrollView.Get()) {
      // onClose switched the list object off, so it is switched on before the rows are set.
      list->gameObject()->SetActive(true);
      // The list asks for rows through ChangeScroll, which reads the manager at that moment, so no
      // copy of the entries is kept here. Each fill starts again from the top.
      list->SetScrollItem(
          count, [this](engine::GameObject* obj, int w, int r) { ChangeScroll(obj, w, r); }, TypeScollReset::Top, 0);
    }
  } else {
    ShowObject(LeftFrame, false);
    ShowObject(LeftBanFrame, true);
  }
}

// Fills one row from the entry at realIndex; the wrap index is not needed. The order of the values
// handed over is a contract with GUIScrollViewRankItem::SetValue, which reads them by position.
void GUIWndRankBase::ChangeScroll(engine::GameObject* obj, int, int realIndex) {
  GRankMgr* ranks = Ranks();
  const RankInfo* info = ranks ? ranks->GetInfo(m_RankType, realIndex) : nullptr;
  GUIScrollViewRankItem* row = obj ? obj->GetComponent<GUIScrollViewRankItem>() : nullptr;
  // The entry is looked up again for each row, so one that is no longer there leaves the row
  // untouched.
  if (!info || !row) return;
  const S slot = SlotText(m_RankType);
  const std::string detail = slot == S::None ? std::string() : Text(slot, info->Score);
  const std::string level = Text(S::Ranking_SlotLevel, info->Level);
  // Ranks 1 to 3 show a medal sprite instead of a number. Rank 2 gives an empty rank text and the
  // sprite name for 2; rank 4 gives the text "4" and an empty sprite name. The unused one is still
  // passed as empty, which clears what a reused row showed before.
  const bool medal = info->Ranking >= 1 && info->Ranking <= 3;
  const std::string rank = medal ? std::string() : std::to_string(info->Ranking);
  const std::string mark = medal ? ranks->GetRankSpriteName(info->Ranking) : std::string();
  row->SetValue(ObjectArray{rank, mark, level, GUISocialUtil::Escaped(info->GuildName), GUISocialUtil::Escaped(info->Name), detail,
                            info->Avatar, info->Job});
}

// Draws the share of both weeks as bars. A rank below 1 means no rank in that week.
void GUIWndRankBase::OnGraph(int32_t ranking, int32_t prevRanking, int32_t totalCount, int32_t prevTotalCount) {
  // The graph is refused only when both weeks lack a rank or both lack a total. With ranking 0 and
  // prevRanking 5, totalCount 0 and prevTotalCount 200, it is still drawn, because last week has
  // both numbers.
  if ((ranking < 1 && prevRanking < 1) || (totalCount < 1 && prevTotalCount < 1)) {
    ShowObject(RightFrame, false);
    ShowObject(RightBanFrame, true);
    ShowObject(m_GraphObj, false);
    return;
  }
  ShowObject(RightFrame, true);
  ShowObject(m_GraphObj, true);
  ShowObject(RightBanFrame, false);
  const float cur = GUtilForRank::MyPercentForRank(ranking, totalCount);
  const float last = GUtilForRank::MyPercentForRank(prevRanking, prevTotalCount);
  GUIGraphCtrlRank* graph = m_GraphCtrl.Get();
  if (!graph) return;
  // The left bar is this week, the right one last week, and the middle bar stays at 100 as the
  // full scale between them.
  graph->SetValue(Graph_Type::LEFT, cur, 1.0f);
  graph->SetValue(Graph_Type::MID, 100.0f, 1.0f);
  graph->SetValue(Graph_Type::RIGHT, last, 1.0f);
  graph->SetTexture(m_GraphTexture.Get());
  // The bars take the percentage itself, while the text takes its distance from 100 after the
  // fraction is dropped: 97.6 becomes 97 and is written as 3. Because the fraction is cut before
  // subtracting, 97.1 also gives 3.
  graph->SetRankPercentString(100 - static_cast<int>(std::trunc(cur)), 100 - static_cast<int>(std::trunc(last)));
  graph->GraphEnable(true);
  // Called last, once the values, the target texture and the percentage text have been set.
  graph->OnGraph();
}

bool GUIWndRankBase::onClick(engine::GameObject* go) {
  if (!go) return false;
  // The names must match those of the prefab's button objects; renaming a button there silently
  // cuts it off from its action.
  const std::string name = go->GetName();
  if (name == "Button_Popup") {
    ShowPopup();
    return true;
  }
  if (name == "Rank_Reward") {
    RequestReward(go, Reward_Type::RewardRank);
    return true;
  }
  if (name == "Rise_Reward") {
    RequestReward(go, Reward_Type::RewardRise);
    return true;
  }
  // Anything else is offered to the kind, whose result tells the caller whether the click was
  // handled.
  return OnModeButton(name);
}

// Each kind has its own popup class, so a new RankType needs a case here or its button does
// nothing.
void GUIWndRankBase::ShowPopup() {
  GUIMgr* mgr = GUIMgr::Get();
  if (!mgr) return;
  switch (m_RankType) {
    case RankType::BP: mgr->ShowUI<GUIWndRankBP_Popup>(); break;
    case RankType::Train: mgr->ShowUI<GUIWndRankTrain_Popup>(); break;
    case RankType::Raid: mgr->ShowUI<GUIWndRankRaid_Popup>(); break;
    case RankType::Arena: mgr->ShowUI<GUIWndRankArena_Popup>(); break;
    case RankType::Fame: mgr->ShowUI<GUIWndRankFame_Popup>(); break;
  }
}

// The button's enabled state is the only gate on this side: a disabled button sends nothing. The
// request carries just the kind and the reward type.
void GUIWndRankBase::RequestReward(engine::GameObject* go, Reward_Type reward) {
  if (!GUIRankButtonCtrl::GetCtrlStatusInGameObj(go)) return;
  GTCPSender::RankRewardRequest(m_RankType, reward);
}

void GUIWndRankBase::SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.Get()) l->SetText(text);
}

// Takes the mode as a number and looks up its challenge row. Callers treat false as "already dealt
// with", since the player has been told or the missing row logged.
bool GUIWndRankBase::CheckMode(int32_t modeType) {
  const DBC_Map_Challenge* row = DBC_Map_Challenge::FindMode(static_cast<Type_Field>(modeType));
  if (!row) {
    GLog::LogWarning("GUIWndRankBase - no challenge row of mode {0}", modeType);
    return false;
  }
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Without player data the level counts as 0. The minimum itself is enough: with MinLevel 20,
  // level 19 gets the message box and level 20 passes.
  if ((me ? me->Level : 0) < row->MinLevel) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, S::Guild_MemberGroup_deportationPopUp,
                                  Text(S::Map_Local_LevelLimit_PopUp, row->MinLevel));
    return false;
  }
  return true;
}

void GUIWndRankBase::LogNoRecord(const char* page) const { GLog::LogWarning("{0} - onShow : info is null", page); }

// --- the five kinds ----------------------------------------------------------------

void GUIWndRankBP::OnGraph() {
  GRankMgr* ranks = Ranks();
  auto data = ranks ? ranks->GetBPData() : nullptr;
  // Without a record the method stops before any label or frame is touched, so the page keeps its
  // present state. The other kinds do the same.
  if (!data) return LogNoRecord("GUIWndRankBP");
  SetLabel(m_lbMyRank, GUtilForRank::MyRankString(S::Ranking_BP_MyRankingValue, data->Ranking, data->TotalCount));
  SetLabel(m_lbLastWeekBP, Text(S::Ranking_BP_LastweekBP, data->PrevScore));
  const GPlayerData* me = GAvatar::FindPlayerData();
  // This week's value is the player's live combat power, not a number from the record, so it
  // follows changes made since the ranking was fetched. Without player data it is 0.
  SetLabel(m_lbCurBP, Arrow(S::Ranking_BP_ThisWeekBPScoreHigh, S::Ranking_BP_ThisWeekBPScoreSame,
                            S::Ranking_BP_ThisWeekBPScoreLow, data->PrevScore, me ? me->CombatPoint : 0));
  // The qualified name is needed: OnGraph() declared in this class hides the base overload that
  // takes four numbers.
  GUIWndRankBase::OnGraph(data->Ranking, data->PrevRanking, data->TotalCount, data->PrevTotalCount);
}

// A known button returns true even when the UI manager is absent, so the click is not offered to
// anyone else.
bool GUIWndRankBP::OnModeButton(const std::string& name) {
  GUIMgr* mgr = GUIMgr::Get();
  if (name == "Button_GoHero") {
    // The prefab name passed along tells the character window which page to open.
    if (mgr) mgr->FadeUI<GUIWndCharacterFlag>(ObjectArray{PrefabName::Char_Equipment});
    return true;
  }
  if (name == "Button_GoCard") {
    if (mgr) mgr->ShowUI<GUICardDeck_MainWindow>();
    return true;
  }
  return false;
}

void GUIWndRankTrain::OnGraph() {
  GRankMgr* ranks = Ranks();
  auto data = ranks ? ranks->GetTrainData() : nullptr;
  if (!data) return LogNoRecord("GUIWndRankTrain");
  SetLabel(m_lbMyRank,
           GUtilForRank::MyRankString(S::Ranking_TrainMode_MyRankingValue, data->Ranking, data->TotalCount));
  SetLabel(m_lbLastWeekRoom, Text(S::Ranking_TrainMode_LastweekBestSlot, data->PrevMaxRoom));
  SetLabel(m_lbLastWeekStars, Text(S::Ranking_TrainMode_LastweekStar, data->PrevMaxStar));
  // The clear score is the record's general Score pair, while rooms and stars have fields of their
  // own.
  SetLabel(m_lbLastWeekClearScore, Text(S::Ranking_TrainMode_LastweekClear, data->PrevScore));
  SetLabel(m_lbCurRoom, Arrow(S::Ranking_TrainMode_ThisWeekBestSlotScoreHigh,
                              S::Ranking_TrainMode_ThisWeekBestSlotScoreSame,
                              S::Ranking_TrainMode_ThisWeekBestSlotScoreLow, data->PrevMaxRoom, data->MaxRoom));
  SetLabel(m_lbCurStars, Arrow(S::Ranking_TrainMode_ThisWeekStarScoreHigh, S::Ranking_TrainMode_LastweekStarScoreSame,
                               S::Ranking_TrainMode_LastweekStarScoreLow, data->PrevMaxStar, data->MaxStar));
  SetLabel(m_lbCurClearScore,
           Arrow(S::Ranking_TrainMode_ThisWeekClearScoreHigh, S::Ranking_TrainMode_ThisWeekClearScoreSame,
                 S::Ranking_TrainMode_ThisWeekClearScoreLow, data->PrevScore, data->Score));
  GUIWndRankBase::OnGraph(data->Ranking, data->PrevRanking, data->TotalCount, data->PrevTotalCount);
}

bool GUIWndRankTrain::OnModeButton(const std::string& name) {
  if (name != "Button_GoTrain") return false;
  // A refused level check still counts as handled, because the button was recognized.
  if (!CheckMode(static_cast<int32_t>(Type_Field::TrainField))) return true;
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->ShowUI<GUIWindowTrainMode>();
  return true;
}

void GUIWndRankRaid::OnGraph() {
  GRankMgr* ranks = Ranks();
  auto data = ranks ? ranks->GetRaidData() : nullptr;
  if (!data) return LogNoRecord("GUIWndRankRaid");
  SetLabel(m_lbMyRank, GUtilForRank::MyRankString(S::Ranking_RaidMode_MyRankingValue, data->Ranking, data->TotalCount));
  SetLabel(m_lbLastWeekKill, Text(S::Ranking_RaidMode_LastweekKill, data->PrevKills));
  SetLabel(m_lbLastWeekRaidPoint, Text(S::Ranking_RaidMode_LastweekRaid, data->PrevScore));
  SetLabel(m_lbCurKill, Arrow(S::Ranking_RaidMode_ThisWeekKillPointHigh, S::Ranking_RaidMode_ThisWeekKillPointSame,
                              S::Ranking_RaidMode_ThisWeekKillPointLow, data->PrevKills, data->Kills));
  // Raid points use the record's Score pair; kills are compared separately above.
  SetLabel(m_lbCurRaidPoint, Arrow(S::Ranking_RaidMode_ThisWeekRaidPointHigh, S::Ranking_RaidMode_ThisWeekRaidPointSame,
                                   S::Ranking_RaidMode_ThisWeekRaidPointLow, data->PrevScore, data->Score));
  GUIWndRankBase::OnGraph(data->Ranking, data->PrevRanking, data->TotalCount, data->PrevTotalCount);
}

bool GUIWndRankRaid::OnModeButton(const std::string& name) {
  if (name != "Button_GoRaid") return false;
  // Both a refused level check and a missing raid manager end in true without opening the menu.
  if (CheckMode(static_cast<int32_t>(Type_Field::RaidField)))
    if (GEntryRaidMgr* raid = GEntryRaidMgr::Get()) raid->OpenMenuUI();
  return true;
}

// The arena page needs three things before it writes anything: the record, the row of the current
// league and the row of last week's league. If one is missing it logs and leaves labels and graph
// alone, so the page never mixes new and old values.
void GUIWndRankArena::OnGraph() {
  GRankMgr* ranks = Ranks();
  auto data = ranks ? ranks->GetArenaData() : nullptr;
  if (!data) return LogNoRecord("GUIWndRankArena");
  GArenaMgr* arena = GArenaMgr::Get();
  // The current league comes from the arena manager, last week's from the ranking record.
  const DBC_Type_League* league =
      arena ? DBC_Type_League::GetById(static_cast<uint8_t>(arena->GetMyLeague())) : nullptr;
  if (!league) return LogNoRecord("GUIWndRankArena");
  const DBC_Type_League* lastWeek = DBC_Type_League::GetById(static_cast<uint8_t>(data->PrevLeague));
  if (!lastWeek) {
    GLog::LogWarning("GUIWndRankArena - onShow : lastWeekleague is null");
    return;
  }
  SetLabel(m_lbMyRank,
           GUtilForRank::MyRankString(S::Ranking_ArenaMode_MyRankingValue, data->Ranking, data->TotalCount));
  SetLabel(m_lbLastWeekLeague, Text(S::Ranking_ArenaMode_LastweekLeague, lastWeek->Name()));
  SetLabel(m_lbLastWeekScore, Text(S::Ranking_ArenaMode_LastweekArena, data->PrevScore));
  // This overload takes the text to show, the current league's name, apart from the numbers to
  // compare. Those are the league ids, last week's first as in Arrow.
  SetLabel(m_lbCurLeague, GUtilForRank::UpAndDownArrowStringMaker(
                              S::Ranking_ArenaMode_ThisWeekLeaguePointHigh, S::Ranking_ArenaMode_ThisWeekLeaguePointSame,
                              S::Ranking_ArenaMode_ThisWeekLeaguePointLow, league->Name(), lastWeek->ID, league->ID));
  SetLabel(m_lbCurScore, Arrow(S::Ranking_ArenaMode_ThisWeekArenaPointHigh, S::Ranking_ArenaMode_ThisWeekArenaPointSame,
                               S::Ranking_ArenaMode_ThisWeekArenaPointLow, data->PrevScore, data->Score));
  GUIWndRankBase::OnGraph(data->Ranking, data->PrevRanking, data->TotalCount, data->PrevTotalCount);
}

bool GUIWndRankArena::OnModeButton(const std::string& name) {
  if (name != "Button_GoArena") return false;
  if (!CheckMode(static_cast<int32_t>(Type_Field::ArenaField))) return true;
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->FadeUI<GUIWindowArena>({});
  return true;
}

// Fame compares wins, groups and the score. This kind has no mode button of its own, so the base's
// OnModeButton leaves unknown clicks unhandled.
void GUIWndRankFame::OnGraph() {
  GRankMgr* ranks = Ranks();
  auto data = ranks ? ranks->GetFameData() : nullptr;
  if (!data) return LogNoRecord("GUIWndRankFame");
  SetLabel(m_lbMyRank, GUtilForRank::MyRankString(S::Ranking_Fame_MyRankingValue, data->Ranking, data->TotalCount));
  SetLabel(m_lbLastWeekVersus, Text(S::Ranking_Fame_LastweekVersus, data->PrevWins));
  SetLabel(m_lbLastWeekParty, Text(S::Ranking_Fame_LastweekParty, data->PrevGroups));
  SetLabel(m_lbLastWeekFame, Text(S::Ranking_Fame_LastweekFame, data->PrevScore));
  SetLabel(m_lbCurVersus, Arrow(S::Ranking_Fame_ThisWeekVersusPointHigh, S::Ranking_Fame_ThisWeekVersusPointSame,
                                S::Ranking_Fame_ThisWeekVersusPointLow, data->PrevWins, data->Wins));
  SetLabel(m_lbCurParty, Arrow(S::Ranking_Fame_ThisWeekPartyPointHigh, S::Ranking_Fame_ThisWeekPartyPointSame,
                               S::Ranking_Fame_ThisWeekPartyPointLow, data->PrevGroups, data->Groups));
  SetLabel(m_lbCurFame, Arrow(S::Ranking_Fame_ThisWeekFamePointHigh, S::Ranking_Fame_ThisWeekFamePointSame,
                              S::Ranking_Fame_ThisWeekFamePointLow, data->PrevScore, data->Score));
  GUIWndRankBase::OnGraph(data->Ranking, data->PrevRanking, data->TotalCount, data->PrevTotalCount);
}
