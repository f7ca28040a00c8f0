/*
 * Runs the full chat window: the channel buttons set the channel in the chat model, and the scroll
 * list shows the messages the model returns. RefreshData copies those messages into list, and
 * ChangeItem fills each row from that copy, so rows and count stay in step until the next refresh.
 * onLateUpdate carries out a refresh that m_RefreshDue has asked for. The text input and its own
 * subscription come from GChatInputBase, whose onShow, onClose and onDestory are called along with
 * the window's.
 */
#include "ui/social/chat/GChatWindow.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InterfaceCamera.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_Chat.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GChatMgr.h"
#include "player/social/GGuildMgr.h"
#include "player/social/GPartyMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GChatBlock.h"
#include "ui/social/chat/GChat_ButtonGroup.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

namespace {

// The channels whose new-message marks CheckNewMark updates; one left out here would get no mark
// from it.
constexpr Type_Chat kChannels[] = {Type_Chat::Normal, Type_Chat::Whisper, Type_Chat::Party,
                                   Type_Chat::Guild,  Type_Chat::Battle,  Type_Chat::System};

// Shows a localised notice with a single OK button, for a channel the player cannot enter.
void Reject(Type_UIGameString text) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, "확인", GLocalizeMgr::Get()->FindByUIString(text));
}

}  // namespace

void GChatWindow::onShow(const ObjectArray& Param) {
  GChatInputBase::onShow(Param);
  GChatMgr* chat = GChatMgr::Get();
  if (GChat_ButtonGroup* buttons = FilterButtonGroup.Get()) {
    buttons->SetCategory(chat->GetChatShowType());
    // The avatar is asked for its party only once it exists. RefreshData sets the category and the
    // marks again, but not the party and guild states.
    buttons->SetInParty(GAvatar::IsCreated() && GAvatar::Get()->HasParty());
    buttons->SetInGuild(GGuildMgr::Get()->IsInGuild());
  }
  if (GUIScrollView* scroll = ScrollView.Get())
    scroll->SetScrollItem(
        static_cast<int>(chat->GetMessage().size()),
        [this](engine::GameObject* obj, int wrapIndex, int realIndex) { ChangeItem(obj, wrapIndex, realIndex); },
        TypeScollReset::Bottom, 0);
  RefreshData();
  // Registered once per opening, in addition to the base class's refresh handler; Unsubscribe
  // removes only this one.
  if (!m_Listening) chat->AddEvent(engine::Action::Bind(this, &GChatWindow::OnChatChanged));
  m_Listening = true;
  chat->SetChatShowType(chat->GetChatShowType());
  engine::InterfaceCamera::SetSelectedObject(gameObject());
  // Selected after the window object, so that keyboard input ends up in the text field.
  if (engine::InputField* input = InputTextField.Get()) input->SetSelected(true);
}

void GChatWindow::Unsubscribe() {
  // The handler is bound to the same object and method as when it was added, so the model can find
  // it; if the model is gone, only the flag is cleared.
  if (m_Listening && GChatMgr::IsSafe()) GChatMgr::Get()->RemoveEvent(engine::Action::Bind(this, &GChatWindow::OnChatChanged));
  m_Listening = false;
}

void GChatWindow::onClose() {
  Unsubscribe();
  GChatInputBase::onClose();
}

void GChatWindow::onDestory() {
  Unsubscribe();
  GChatInputBase::onDestory();
}

void GChatWindow::onLateUpdate() {
  GChatInputBase::onLateUpdate();
  // However often the flag was set during a frame, the list is rebuilt once, and a refresh due
  // while the window is hidden waits until it is visible.
  if (m_RefreshDue && IsVisible()) RefreshData();
}

void GChatWindow::RefreshData() {
  // Cleared before the work, so a change reported during the refresh stays due for the next frame.
  m_RefreshDue = false;
  GChatMgr* chat = GChatMgr::Get();
  if (GChat_ButtonGroup* buttons = FilterButtonGroup.Get()) buttons->SetCategory(chat->GetChatShowType());
  CheckNewMark();
  GUIScrollView* scroll = ScrollView.Get();
  if (!scroll) return;
  // Copied before the scroll list is set up, because its callback reads list and must find the
  // same number of lines it was told.
  list = chat->GetMessage();
  scroll->SetScrollItem(
      static_cast<int>(list.size()),
      [this](engine::GameObject* obj, int wrapIndex, int realIndex) { ChangeItem(obj, wrapIndex, realIndex); },
      TypeScollReset::Bottom, 0);
}

void GChatWindow::CheckNewMark() {
  GChat_ButtonGroup* buttons = FilterButtonGroup.Get();
  if (!buttons) return;
  const GChatMgr* chat = GChatMgr::Get();
  for (Type_Chat channel : kChannels) buttons->SetNew(channel, chat->GetNewMark(channel));
}

// wrapIndex serves only the error message; realIndex is the line's place in list.
void GChatWindow::ChangeItem(engine::GameObject* obj, int wrapIndex, int realIndex) {
  GChatBlock* block = obj ? obj->GetComponent<GChatBlock>() : nullptr;
  if (!block) {
    GLog::LogError("m_ChatBlock is null Index{0}", wrapIndex);
    return;
  }
  // A row outside the list is hidden: with 3 lines, indexes 0 to 2 are filled, while -1 and 3 get
  // null.
  if (realIndex < 0 || static_cast<size_t>(realIndex) >= list.size()) {
    block->SetInfo(nullptr);
    return;
  }
  // The pointer is needed only during the call, as SetInfo copies the record.
  block->SetInfo(&list[static_cast<size_t>(realIndex)]);
}

void GChatWindow::OnEnd() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowChatWindow>(false);
}

// The channel handlers set the channel in the model and do not touch the list themselves.
void GChatWindow::OnLocal() { GChatMgr::Get()->SetChatShowType(Type_Chat::Normal); }
void GChatWindow::OnWhisper() { GChatMgr::Get()->SetChatShowType(Type_Chat::Whisper); }

void GChatWindow::OnParty() {
  // Without a party the channel stays as it is; the notice is shown by OnPartyReject, a separate
  // handler.
  if (GPartyMgr::Get()->MyParty()) GChatMgr::Get()->SetChatShowType(Type_Chat::Party);
}

void GChatWindow::OnPartyReject() { Reject(Type_UIGameString::ChatWindow_Popup_NoParty); }

void GChatWindow::OnGuild() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Player data may not exist yet, and a GuildId of 0 counts as having no guild; in both cases the
  // channel is kept.
  if (me && me->GuildId != 0) GChatMgr::Get()->SetChatShowType(Type_Chat::Guild);
}

void GChatWindow::OnGuildReject() { Reject(Type_UIGameString::ChatWindow_Popup_NoGuild); }
void GChatWindow::OnBattle() { GChatMgr::Get()->SetChatShowType(Type_Chat::Battle); }
void GChatWindow::OnSystem() { GChatMgr::Get()->SetChatShowType(Type_Chat::System); }
