#include "ui/cards/GUICard_CreateCtrl.h"

#include "core/GSeams.h"
#include "ui/cards/GUICardDeck_CommonCard.h"

void GUICard_CreateCtrl::On_Click() {
  if (HasFlags(m_Type, UISlotFlag::BaseMovement)) Base_OnClick();
  if (!HasFlags(m_Type, UISlotFlag::ClickHitable)) return;
  ClickAction();
  if (m_OnClickAct) TweenKill();
}

void GUICard_CreateCtrl::ClickAction() {
  if (const GUICardDeck_CommonCard* owner = m_Owner.Get()) GSeams::CardWindows().ShowReady(owner->GetTableID());
}
