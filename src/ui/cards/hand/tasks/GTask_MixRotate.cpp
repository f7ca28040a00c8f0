/*
 * Keeps the shuffle's task group waiting while StartMixRotate shows its effect for half a second.
 */
#include "ui/cards/hand/tasks/GTask_MixRotate.h"

#include "ui/cards/hand/states/GCardStateShuffle.h"
#include "ui/cards/hand/tasks/GCardTaskRun.h"

engine::Routine GTask_MixRotate::_DoTask() { return cardtask::RunOnCardRunner(m_Owner->StartMixRotate()); }

std::string GTask_MixRotate::DebugString() { return cardtask::DebugLine("GTask_MixRotate"); }
