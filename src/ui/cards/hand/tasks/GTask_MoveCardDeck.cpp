/*
 * Keeps the shuffle's task group open while the mixed cards are put into the draw pile.
 */
#include "ui/cards/hand/tasks/GTask_MoveCardDeck.h"

#include "ui/cards/hand/states/GCardStateShuffle.h"
#include "ui/cards/hand/tasks/GCardTaskRun.h"

engine::Routine GTask_MoveCardDeck::_DoTask() { return cardtask::RunOnCardRunner(m_Owner->MoveCardDeck()); }

std::string GTask_MoveCardDeck::DebugString() { return cardtask::DebugLine("GTask_MoveCardDeck"); }
