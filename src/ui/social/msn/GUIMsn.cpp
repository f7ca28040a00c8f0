/*
 * Switches the friends window between its two pages and turns button presses into list requests,
 * searches and medal runs. GUIMsn closes both pages and then initializes the chosen one, which
 * registers its callbacks and has its scroll list ask the server. Answers come back through the
 * refresh callbacks of GMsnMgr, which the pages and their lists share. Closing a list clears those
 * callbacks, so closing has to come before the next page registers its own.
 */
#include "ui/social/msn/GUIMsn.h"

#include "player/GUtil_Content.h"
#include "engine/widgets/InputField.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/social/msn/GUIMsnButtonController.h"
#include "ui/social/msn/GUIMsnScrollViewBase.h"
#include "ui/social/GUISocialUtil.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

using namespace GUISocialUtil;

// --- friend list ---------------------------------------------------------------

void GUIMsnFriendMenus::Initialize() {
  SetActive(MyButton, true);
  gameObject()->SetActive(true);
  // Both all-friends buttons start hidden; RefreshMedalButton shows them once the friend list
  // gives a reason to.
  SetActive(SendOnButton, false);
  SetActive(RecvOnButton, false);
  // Lets the first refresh after opening publish the friend count; later refreshes of the same
  // opening stay silent.
  m_ReportFriendCount = true;
  // Registered before SetInfo sends the list request, so the answer finds the callback in place.
  GMsnMgr::Get()->AddRefreshUIAction(engine::Action::Bind(this, &GUIMsnFriendMenus::RefreshMedalButton));
  if (GUIMsnScrollViewBase* list = MsnFriendScrollView.Get()) list->SetInfo(GType_MsnStatus::Normal);
}

void GUIMsnFriendMenus::Close() {
  // Removal depends on a newly bound action matching the one added for the same object and method.
  GMsnMgr::Get()->RemoveRefreshUIAction(engine::Action::Bind(this, &GUIMsnFriendMenus::RefreshMedalButton));
  SetActive(MyButton, false);
  gameObject()->SetActive(false);
  if (GUIMsnScrollViewBase* list = MsnFriendScrollView.Get()) list->Close();
}

void GUIMsnFriendMenus::RefreshMedalButton() {
  const GMsnMgr::List friends = GMsnMgr::Get()->GetFriendList();
  if (m_ReportFriendCount) {
    GEventHub::Publish(GameEvent::FriendsCounted{static_cast<int32_t>(friends.size())});
    m_ReportFriendCount = false;
  }
  bool canSend = false, canTake = false;
  // One friend not yet sent to is enough for the send button, and one with a medal waiting is
  // enough for the take button.
  for (const auto& info : friends) {
    if (!info) continue;
    canSend = canSend || !info->IsSent;
    canTake = canTake || info->Medal;
  }
  if (canSend) SetActive(SendOnButton, true);
  if (canTake) SetActive(RecvOnButton, true);
}

void GUIMsnFriendMenus::onDestory() {
  // The manager is checked for null because it may already be gone when the page is destroyed.
  if (GMsnMgr* msn = GMsnMgr::Get())
    msn->RemoveRefreshUIAction(engine::Action::Bind(this, &GUIMsnFriendMenus::RefreshMedalButton));
  GUIWndBase::onDestory();
}

void GUIMsnFriendMenus::OnAllSendMedal() { m_Recursion.InitData(GMsnRecursionType::SendMedal, nullptr); }

void GUIMsnFriendMenus::OnAllRecvMedal() { m_Recursion.InitData(GMsnRecursionType::RecvMedal, nullptr); }

// --- add friends ---------------------------------------------------------------

void GUIMsnFriendAddMenus::Initialize() {
  if (engine::InputField* input = m_Input.Get()) input->SetValue("");
  // Starting the timer here also holds back the refresh button for the first half second, since
  // SetSwitchMenu below already requests a list.
  m_Timer.Start(M_DELAY_REFRESH_LIST);
  GUIMsnScrollViewBase* list = MsnFriendScrollView.Get();
  // Must precede SetSwitchMenu: closing the list clears the manager's refresh callbacks, including
  // the one SetInfo is about to add.
  if (list) list->Close();
  SetActive(MyButton, true);
  gameObject()->SetActive(true);
  if (list) list->Initialize();
  SetSwitchMenu(GType_MsnStatus::Accept);
}

void GUIMsnFriendAddMenus::Close() {
  SetActive(MyButton, false);
  gameObject()->SetActive(false);
  if (GUIMsnScrollViewBase* list = MsnFriendScrollView.Get()) list->Close();
}

void GUIMsnFriendAddMenus::SetSwitchMenu(GType_MsnStatus type) {
  m_CurrentType = type;
  if (GUIMsnButtonController* tabs = ButtonController.Get()) tabs->SetButton(static_cast<int>(type));
  if (GUIMsnScrollViewBase* list = MsnFriendScrollView.Get()) list->SetInfo(type);
}

void GUIMsnFriendAddMenus::OnRefreshList() {
  if (!m_Timer.IsFinish()) return;
  SetSwitchMenu(m_CurrentType);
  m_Timer.Start(M_DELAY_REFRESH_LIST);
}

void GUIMsnFriendAddMenus::OnSubmitFindPlayer() {
  engine::InputField* input = m_Input.Get();
  if (!input) return;
  const std::string name = input->value();
  // A rejected name ends the search without a message and leaves the typed text in place.
  if (name.empty() || !GUtil::IsCheckWord(name)) return;
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (me && me->Name == name) {
    GSystemMessageBox::Get()->Show(UIText(Type_UIGameString::Party_Social_NoSearch_PopUp), 2.0f);
    return;
  }
  // The tab is lit directly because SetSwitchMenu would also request the suggested players, while
  // FindPlayer sends a request of its own.
  if (GUIMsnButtonController* tabs = ButtonController.Get())
    tabs->SetButton(static_cast<int>(GType_MsnStatus::Suggest));
  if (GUIMsnScrollViewBase* list = MsnFriendScrollView.Get()) list->FindPlayer(name);
  input->SetValue("");
}

// --- content -------------------------------------------------------------------

void GUIMsn::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  OnFriendMenu();
}

void GUIMsn::onClose() {
  // The pages close before the base class does, which takes their callbacks out of the manager.
  ResetUI();
  GUIWndBase::onClose();
}

void GUIMsn::ResetUI() {
  if (GUIMsnFriendMenus* page = FriendMenu.Get()) page->Close();
  if (GUIMsnFriendAddMenus* page = FriendAddMenu.Get()) page->Close();
}

void GUIMsn::OnFriendMenu() {
  ResetUI();
  if (GUIMsnFriendMenus* page = FriendMenu.Get()) page->Initialize();
}

void GUIMsn::OnFriendAddMenu() {
  ResetUI();
  if (GUIMsnFriendAddMenus* page = FriendAddMenu.Get()) page->Initialize();
}
