#pragma once
// The control of deck-editor cards (Edit and Inventory): a tap always opens
// the card zoom, where the card goes into the default deck or out of it.

#include "ui/cards/GUICard_SlotCtrl.h"

class GUICard_EditCtrl : public GUICard_SlotCtrl {
 public:
  void On_Click() override;
};
