/*
 * Combines the reasons as bits, so Signal and Dead give 6; removing Signal leaves 2, and the
 * manager is again told to lower the hand.
 */
#include "ui/cards/hand/GUICardActiveHandsFlag.h"

#include "ui/cards/hand/GUICardMgr.h"

void GUICardActiveHandsFlag::AddFlag(eCardActiveHands flag) {
  m_ActiveCardUseList |= static_cast<int32_t>(flag);
  OnUpdateFlag();
}

void GUICardActiveHandsFlag::RemoveFlag(eCardActiveHands flag) {
  m_ActiveCardUseList &= ~static_cast<int32_t>(flag);
  OnUpdateFlag();
}

void GUICardActiveHandsFlag::OnUpdateFlag() {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (!mgr) return;
  if (m_ActiveCardUseList != 0)
    mgr->OnSignalOut();
  else
    mgr->OnSignalIn();
}
