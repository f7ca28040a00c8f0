/*
 * Entering this state drops the card selection and ends a drag, without using its owner or
 * argument.
 */
#include "cards/hand/states/GCardStateNone.h"

#include "cards/hand/GUICardMgr.h"

void GCardStateNone::OnBegin(engine::Component* /*owner*/, const std::any& /*arg*/) {
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->SelectCard.Reset();
  mgr->IsDragCard = false;
}
