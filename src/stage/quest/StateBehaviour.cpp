/*
 * Delays a state's transition, choosing the next state only after the wait ends.
 */
#include "stage/quest/StateBehaviour.h"

#include "stage/quest/QuestFSMInternal.h"

namespace Quest {

engine::Routine StateBehaviour::Next(float duration) {
  co_await engine::WaitForSeconds{duration};
  Transition(GetNextStateID(), true);
  co_await engine::NextFrame{};
}

}  // namespace Quest
