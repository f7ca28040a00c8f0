/*
 * Resets the shared hand manager's selected card and drag flag on entry.
 */
#include "ui/cards/hand/states/GCardStateNone.h"

#include "ui/cards/hand/GUICardMgr.h"

void GCardStateNone::OnBegin(engine::Component* /*owner*/, const CardStateArg& /*arg*/) {
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->SelectCard.Reset();
  mgr->IsDragCard = false;
}
