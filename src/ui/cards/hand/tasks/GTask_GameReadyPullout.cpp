/*
 * Lets a task group wait for the start hand's deal; m_Cards is copied into the routine, so the
 * task keeps its list.
 */
#include "ui/cards/hand/tasks/GTask_GameReadyPullout.h"

#include "ui/cards/hand/states/GCardStateInitDeck.h"
#include "ui/cards/hand/tasks/GCardTaskRun.h"

engine::Routine GTask_GameReadyPullout::_DoTask() { return cardtask::RunOnCardRunner(m_Owner->StartGameReadyPullout(m_Cards)); }

std::string GTask_GameReadyPullout::DebugString() { return cardtask::DebugLine("GTask_GameReadyPullout"); }
