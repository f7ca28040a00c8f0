/*
 * Runs the recall panel's routine as a task; without a panel an empty routine stands in, so the
 * task still ends.
 */
#include "ui/cards/hand/tasks/GTask_RecallCard.h"

#include "ui/cards/hand/GUICardRecall.h"
#include "ui/cards/hand/tasks/GCardTaskRun.h"

engine::Routine GTask_RecallCard::_DoTask() {
  if (!m_Owner) return cardtask::RunOnCardRunner(cardtask::Nothing());
  return cardtask::RunOnCardRunner(m_Owner->RecallDeck(m_RecallData));
}

std::string GTask_RecallCard::DebugString() { return cardtask::DebugLine("GTask_RecallCard"); }
