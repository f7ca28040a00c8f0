/*
 * Requests duel candidates, shows the answer as a sorted list and runs the wait for an opponent's
 * reply. The request methods record m_ContentType before sending, and SetData uses it to choose
 * the tab mark. SetData stores the entries, then RefreshUI sorts them in place and has the scroll
 * view fetch rows by index through ChangeScroll. The wait is held in m_Waiting, m_WaitTimer,
 * WaitGroup and the touch block, which have to change together. The shell looks up its part on
 * demand and forwards calls to it.
 */
#include "ui/social/duel/GUISocialDuel.h"

#include <string>

#include "player/GUtil_Content.h"
#include "engine/widgets/InputField.h"
#include "masterdata/tables/DBC_Pvp.h"
#include "net/GTCPSender.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/duel/GSocialDuelSort.h"
#include "ui/social/duel/GUISocialDuelUserSlot.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

namespace {

void BlockTouches(bool block) {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->BlockTouchEvent(block);
}

}  // namespace

void GUISocialDuel::AskDuel(std::function<void()> request) {
  const DBC_Pvp* rule = DBC_Pvp::GetById(DBC_Pvp::kRuleRow);
  if (!rule) return;
  // Without an avatar or its player data the day's score counts as 0.
  const int32_t today = GAvatar::IsCreated() && GAvatar::Get()->GetPlayerData()
                            ? GAvatar::Get()->GetPlayerData()->PvPScoreMaxPerDay
                            : 0;
  if (DBC_Pvp::DuelNeedsWarning(today))
    AskBox("경고", UIText(Type_UIGameString::Mode_Duel_PopUp_OverDuelScore, rule->DailyDuelMax), std::move(request));
  else
    request();
}

void GUISocialDuel::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  SetActive(WaitGroup, false);
  // Started here too, so a refresh within the first 0.5 s after showing does nothing; the friend
  // request below is already on its way.
  m_RefreshTimer.Start(M_DELAY_REFRESH_LIST);
  BlockTouches(false);
  m_Waiting = false;
  OnFriendList();
}

void GUISocialDuel::onClose() {
  EndWait();
  GUIWndBase::onClose();
}

void GUISocialDuel::onDestory() {
  EndWait();
  GUIWndBase::onDestory();
}

void GUISocialDuel::EndWait() {
  // Without a running wait nothing is touched, so closing an idle part does not lift a touch block
  // it did not set.
  if (!m_Waiting) return;
  m_WaitTimer.Stop();
  m_Waiting = false;
  SetActive(WaitGroup, false);
  BlockTouches(false);
}

void GUISocialDuel::onUpdate() {
  GUIWndBase::onUpdate();
  // Running out of time takes the same path as a refusal. DeclineEnemy clears m_Waiting, so the
  // box appears once per wait.
  if (m_Waiting && m_WaitTimer.IsFinish()) DeclineEnemy();
}

void GUISocialDuel::OnFriendList() {
  m_ContentType = GSocialPvpType::Friend;
  GTCPSender::Pvp_SocialFriend();
}

void GUISocialDuel::OnSuggestList() {
  m_ContentType = GSocialPvpType::Suggest;
  GTCPSender::Pvp_SocialSuggest();
}

void GUISocialDuel::OnSearch() {
  engine::InputField* input = m_Input.Get();
  const std::string name = input ? input->value() : "";
  if (name.empty() || !GUtil::IsCheckWord(name)) return;
  const auto me = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerData() : nullptr;
  // The player's own name is answered locally and never sent; m_ContentType then keeps its earlier
  // value.
  if (me && me->Name == name) {
    GSystemMessageBox::Get()->Show(UIText(Type_UIGameString::Party_Social_NoSearch_PopUp), 2.0f);
    return;
  }
  m_ContentType = GSocialPvpType::Search;
  GTCPSender::Pvp_SocialSearch(name);
}

void GUISocialDuel::OnRefresh() {
  if (!m_RefreshTimer.IsFinish()) return;
  if (m_ContentType == GSocialPvpType::Friend) GTCPSender::Pvp_SocialFriend();
  else GTCPSender::Pvp_SocialSuggest();
  m_RefreshTimer.Start(M_DELAY_REFRESH_LIST);
}

void GUISocialDuel::SetData(const std::vector<NDPvpSuggestUser>& data) {
  m_Data = data;
  // The sorter keeps this callback, so it captures a Ref and checks it when run instead of holding
  // a bare this.
  auto refresh = [ref = engine::Ref<GUISocialDuel>(this)] {
    if (GUISocialDuel* part = ref.Get()) part->RefreshUI();
  };
  if (GSocialDuelSort* sorter = Sorter.Get()) sorter->Initialize(&m_Data, true, refresh);
  SetActive(FriendTabMark, m_ContentType == GSocialPvpType::Friend);
  SetActive(SuggestSelectAmrk, m_ContentType != GSocialPvpType::Friend);
  RefreshUI();
}

void GUISocialDuel::SortList() {
  GSocialDuelSort* sorter = Sorter.Get();
  if (!sorter) return;
  // If SetData has already set up the sorter, this only renews the list pointer; otherwise it sets
  // it up with the current choice.
  sorter->Initialize(&m_Data, false, [ref = engine::Ref<GUISocialDuel>(this)] {
    if (GUISocialDuel* part = ref.Get()) part->RefreshUI();
  });
  // Must not run the completion: that calls RefreshUI, which would come back here without end.
  sorter->UpdateSort(&m_Data);
}

void GUISocialDuel::RefreshUI() {
  // Sorting has to come first, because the rows read m_Data by index.
  SortList();
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(
        static_cast<int>(m_Data.size()),
        [ref = engine::Ref<GUISocialDuel>(this)](engine::GameObject* obj, int wrapIndex, int realIndex) {
          if (GUISocialDuel* part = ref.Get()) part->ChangeScroll(obj, wrapIndex, realIndex);
        },
        TypeScollReset::Top, 0);
}

void GUISocialDuel::ChangeScroll(engine::GameObject* obj, int, int realIndex) {
  GUISocialDuelUserSlot* row = obj ? obj->GetComponent<GUISocialDuelUserSlot>() : nullptr;
  if (!row) return;
  // With 3 entries, indexes 0 to 2 get their entry; any other index passes null, which makes the
  // row forget its candidate.
  const bool inList = realIndex >= 0 && realIndex < static_cast<int>(m_Data.size());
  row->SetInfo(inList ? &m_Data[static_cast<size_t>(realIndex)] : nullptr);
}

void GUISocialDuel::WaitForEnemy() {
  SetActive(WaitGroup, true);
  BlockTouches(true);
  m_Waiting = true;
  m_WaitTimer.Start(static_cast<float>(m_WaitTime));
}

void GUISocialDuel::StopWaitTimer() {
  m_WaitTimer.Stop();
  m_Waiting = false;
  SetActive(WaitGroup, false);
  BlockTouches(false);
}

void GUISocialDuel::DeclineEnemy() {
  // Ends the wait first, so touches are free again when the box needs its confirmation.
  StopWaitTimer();
  OkBox(kConfirm, UIText(Type_UIGameString::Mode_Duel_PopUp_DuelReject));
}

// -- the shell

void GUIWindowSocialDuel::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Social_Duel"));
  GUIWindow::onCreate();
}

void GUIWindowSocialDuel::onInitialize() {
  GUIWindow::onInitialize();
  Part();
}

GUISocialDuel* GUIWindowSocialDuel::Part() {
  // An empty reference is looked up again on each call, so a lookup that found no part is not
  // final.
  if (!m_SocialDuel) m_SocialDuel.Reset(GetChildWnd<GUISocialDuel>());
  return m_SocialDuel.Get();
}

bool GUIWindowSocialDuel::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}

void GUIWindowSocialDuel::SetData(const std::vector<NDPvpSuggestUser>& data) {
  if (GUISocialDuel* part = Part()) part->SetData(data);
}
void GUIWindowSocialDuel::WaitForEnemy() {
  if (GUISocialDuel* part = Part()) part->WaitForEnemy();
}
void GUIWindowSocialDuel::StopWaitTimer() {
  if (GUISocialDuel* part = Part()) part->StopWaitTimer();
}
void GUIWindowSocialDuel::DeclineEnemy() {
  if (GUISocialDuel* part = Part()) part->DeclineEnemy();
}
