/*
 * Runs OnShowDetail on a tap if GCardDeckMgr finds the owner's id, after Base_OnClick when
 * BaseMovement is set.
 */
#include "ui/cards/GUICard_EditCtrl.h"

#include "cards/collection/GCardDeckMgr.h"
#include "ui/cards/GUICardDeck_CommonCard.h"

void GUICard_EditCtrl::On_Click() {
  const GUICardDeck_CommonCard* owner = m_Owner.Get();
  if (!owner || !GCardDeckMgr::Get()->Card_Find(owner->GetID())) return;
  if (HasFlags(m_Type, UISlotFlag::BaseMovement)) Base_OnClick();
  OnShowDetail();
}
