#include "stage/phase/Seq_GameEnd.h"

#include "cards/hand/GUICardMgr.h"

namespace Phase {

void Seq_GameEnd::OnStateBegin() {
  if (GUICardMgr* hand = CardHand()) hand->DestroyDeckCard();
  if (GUICardMgr* hand = CardHand()) hand->DestroyHandsCard();
}

}  // namespace Phase
