/*
 * Keeps the shuffle's task group on the mix until StartCardMix leaves its loop.
 */
#include "ui/cards/hand/tasks/GTask_MixCard.h"

#include "ui/cards/hand/states/GCardStateShuffle.h"
#include "ui/cards/hand/tasks/GCardTaskRun.h"

engine::Routine GTask_MixCard::_DoTask() { return cardtask::RunOnCardRunner(m_Owner->StartCardMix()); }

std::string GTask_MixCard::DebugString() { return cardtask::DebugLine("GTask_MixCard"); }
