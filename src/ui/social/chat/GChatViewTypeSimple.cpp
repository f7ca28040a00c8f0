/*
 * Shows the newest chat lines for a while and then hides them again. onShow fills the blocks,
 * hides them and registers two handlers with the chat model: OnRefreshMessaage fills the blocks,
 * OnShowChat makes them visible and starts the timer. onUpdate hides them when the timer ends.
 * m_Listening guards against registering twice and is cleared on close or destruction.
 */
#include "ui/social/chat/GChatViewTypeSimple.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Table.h"
#include "player/social/GChatMgr.h"
#include "startup/GMainModeMgr.h"
#include "ui/social/chat/GChatBlock.h"

void GChatViewTypeSimple::onShow(const ObjectArray& Param) {
  GChatViewBase::onShow(Param);
  ViewInitialize();
  SetBlockShow(false);
  SetBtnGroup();
  if (!m_Listening) {
    GChatMgr* chat = GChatMgr::Get();
    chat->AddEvent(engine::Action::Bind(this, &GChatViewTypeSimple::OnRefreshMessaage));
    // Both handlers are needed: hiding gave the message widgets away, so the lines must be filled
    // again as well as switched on.
    chat->AddEvent(engine::Action::Bind(this, &GChatViewTypeSimple::OnShowChat));
  }
  m_Listening = true;
}

void GChatViewTypeSimple::Unsubscribe() {
  if (m_Listening && GChatMgr::IsSafe()) {
    GChatMgr* chat = GChatMgr::Get();
    chat->RemoveEvent(engine::Action::Bind(this, &GChatViewTypeSimple::OnRefreshMessaage));
    chat->RemoveEvent(engine::Action::Bind(this, &GChatViewTypeSimple::OnShowChat));
  }
  m_Listening = false;
}

void GChatViewTypeSimple::onClose() {
  Unsubscribe();
  GChatViewBase::onClose();
}

void GChatViewTypeSimple::onDestory() {
  Unsubscribe();
  GChatViewBase::onDestory();
}

void GChatViewTypeSimple::onUpdate() {
  GChatViewBase::onUpdate();
  // The timer is stopped after hiding, so the blocks are not disposed again on every later frame.
  if (m_Timer.IsStart() && m_Timer.IsFinish()) {
    SetBlockShow(false);
    m_Timer.Stop();
  }
}

void GChatViewTypeSimple::OnShowChat() {
  if (!GChatMgr::Get()->IsCurrentFilterTypeMessage()) return;
  // Each accepted line starts the display time over; lines the current channel filters out leave
  // it alone.
  m_Timer.Start(m_AliveTime);
  SetBlockShow(true);
}

void GChatViewTypeSimple::OnHideTimer() {
  SetBlockShow(false);
  m_Timer.Start(m_HideTime);
}

void GChatViewTypeSimple::SetBlockShow(bool isShow) {
  m_BlockShown = isShow;
  for (const auto& ref : m_ChatBlock) {
    GChatBlock* block = ref.Get();
    if (!block) continue;
    if (!isShow) block->Dispose();
    // This switches the block's own object, whereas SetInfo switches only the parts inside it; a
    // line is visible when both are on.
    block->gameObject()->SetActive(isShow);
  }
}

void GChatViewTypeSimple::SetBtnGroup() {
  if (engine::GameObject* open = ChatOpenGroup.Get()) {
    // Without a mode manager the open button is hidden.
    const GMainModeMgr* modes = GMainModeMgr::GetIfSafe();
    open->SetActive(modes && (modes->IsCombatField() || modes->IsTutorialFieldMode()));
  }
  // Repositioned after the switch, so the remaining buttons match the group's new state.
  if (engine::Table* table = BtnTable.Get()) table->Reposition();
}

void GChatViewTypeSimple::Begin(engine::GameObject* chatPosition) {
  // The position is copied, so later moves of the anchor are not followed.
  if (chatPosition) transform()->SetPosition(chatPosition->transform()->position());
}
