/*
 * Runs the shuffle state's StartCardMix routine on the card runner, as the first task of the
 * shuffle group.
 */
#include "cards/hand/tasks/GTask_MixCard.h"

#include "cards/hand/states/GCardStateShuffle.h"
#include "cards/hand/tasks/GCardTaskRun.h"

engine::Routine GTask_MixCard::_DoTask() { return cardtask::RunOnCardRunner(m_Owner->StartCardMix()); }

std::string GTask_MixCard::DebugString() { return cardtask::DebugLine("GTask_MixCard"); }
