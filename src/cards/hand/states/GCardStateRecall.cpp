/*
 * Entering this state clears the selection and drag, then plays a one-task group that hands the
 * recall panel and the server's record to GTask_RecallCard.
 */
#include "cards/hand/states/GCardStateRecall.h"

#include "cards/hand/GUICardMgr.h"
#include "cards/hand/GUICardRecall.h"
#include "cards/hand/tasks/GTask_RecallCard.h"
#include "core/GTaskMgr.h"

void GCardStateRecall::OnBegin(engine::Component* owner, const std::any& arg) {
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->SelectCard.Reset();
  mgr->IsDragCard = false;
  m_Owner.Reset(dynamic_cast<GUICardRecall*>(owner));
  // The pointer form of any_cast gives null for an empty or differently typed argument, and the
  // task then gets a default record.
  const NDCardReCall* recall = std::any_cast<NDCardReCall>(&arg);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("GCardStateRecall_OnRecall", nullptr);
  if (!group || !group->Begin()) return;
  group->AddTaskAtLast(std::make_shared<GTask_RecallCard>(m_Owner.Get(), recall ? *recall : NDCardReCall{}));
  group->Play([this] { OnTaskComplete(); });
}
