#pragma once
// The control of card-making cards (OnlyShowbyMDB, a table card): a tap opens
// the making page of the open card-making window; the click callback is not
// called.

#include "ui/cards/GUICard_SlotCtrl.h"

class GUICard_CreateCtrl : public GUICard_SlotCtrl {
 public:
  void On_Click() override;
  void ClickAction() override;
};
