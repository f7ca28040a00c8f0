#include "ui/cards/GUICard_CreateCtrl.h"

#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"

void GUICard_CreateCtrl::On_Click() {
  if (HasFlags(m_Type, UISlotFlag::BaseMovement)) Base_OnClick();
  if (!HasFlags(m_Type, UISlotFlag::ClickHitable)) return;
  // The action may rebuild the list this control belongs to: nothing of it
  // is touched after the action.
  if (m_OnClickAct) TweenKill();
  ClickAction();
}

void GUICard_CreateCtrl::ClickAction() {
  if (const GUICardDeck_CommonCard* owner = m_Owner.Get()) GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(owner->GetTableID());
}
