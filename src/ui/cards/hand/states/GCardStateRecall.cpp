/*
 * Clears the manager's selection and drag flag, then runs the recall as a single GTask_RecallCard
 * in its own task group. The end of the group does nothing here, because OnTaskComplete is empty.
 */
#include "ui/cards/hand/states/GCardStateRecall.h"

#include "core/GTaskMgr.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/GUICardRecall.h"
#include "ui/cards/hand/tasks/GTask_RecallCard.h"

void GCardStateRecall::OnBegin(engine::Component* owner, const CardStateArg& arg) {
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->SelectCard.Reset();
  mgr->IsDragCard = false;
  m_Owner.Reset(dynamic_cast<GUICardRecall*>(owner));
  const NDCardReCall* recall = std::get_if<NDCardReCall>(&arg);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("GCardStateRecall_OnRecall", nullptr);
  if (!group || !group->Begin()) return;
  // An argument of another type becomes a default record, so the task is queued either way.
  group->AddTaskAtLast(std::make_shared<GTask_RecallCard>(m_Owner.Get(), recall ? *recall : NDCardReCall{}));
  group->Play([this] { OnTaskComplete(); });
}
