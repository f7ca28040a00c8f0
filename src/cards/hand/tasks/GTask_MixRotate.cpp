/*
 * Runs the shuffle state's StartMixRotate routine on the card runner, between the mixing and the
 * move to the deck.
 */
#include "cards/hand/tasks/GTask_MixRotate.h"

#include "cards/hand/states/GCardStateShuffle.h"
#include "cards/hand/tasks/GCardTaskRun.h"

engine::Routine GTask_MixRotate::_DoTask() { return cardtask::RunOnCardRunner(m_Owner->StartMixRotate()); }

std::string GTask_MixRotate::DebugString() { return cardtask::DebugLine("GTask_MixRotate"); }
