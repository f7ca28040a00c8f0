/*
 * Clears the cards through the hand's window manager as the state begins.
 */
#include "stage/phase/Seq_GameEnd.h"

#include "cards/hand/GHandWindows.h"

namespace Phase {

void Seq_GameEnd::OnStateBegin() {
  GHandWindows::Get().DestroyDeckCard();
  GHandWindows::Get().DestroyHandsCard();
}

}  // namespace Phase
