/*
 * Fills a fixed set of blocks from the chat model, asking for as many recent lines as there are
 * blocks.
 */
#include "ui/social/chat/GChatViewBase.h"

#include "player/social/GChatMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GChatBlock.h"
#include "ui/social/chat/GUIWindowChatWindow.h"

void GChatViewBase::ViewInitialize() {
  // Blanked first because OnRefreshMessaage returns early when the newest line does not pass the
  // filter, which would leave old lines standing.
  for (const auto& ref : m_ChatBlock)
    if (GChatBlock* block = ref.Get()) block->SetInfo(nullptr);
  OnRefreshMessaage();
}

void GChatViewBase::OnRefreshMessaage() {
  const GChatMgr* chat = GChatMgr::Get();
  if (!chat->IsCurrentFilterTypeMessage()) return;
  // The newest line in the first block: as many lines as there are blocks.
  const std::vector<const NDChatReponse*> lines = chat->GetLastMessages(m_ChatBlock.size());
  for (size_t i = 0; i < m_ChatBlock.size(); ++i) {
    GChatBlock* block = m_ChatBlock[i].Get();
    if (!block) continue;
    // With 4 blocks and 2 lines, blocks 2 and 3 get null and are hidden.
    block->SetInfo(i < lines.size() ? lines[i] : nullptr);
  }
}

void GChatViewBase::OnOpenChatWindow() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowChatWindow>();
}
