#include "ui/cards/CardWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/GUICard_CreateCtrl.h"
#include "ui/cards/GUICard_EditCtrl.h"
#include "ui/cards/GUICard_SlotCtrl.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/cards/GUISlotForSlider.h"
#include "ui/cards/GUISlotSelecter_Popup.h"
#include "ui/cards/GUISlot_Slider.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIKavraFont.h"

void RegisterCardWindowComponentTypes() {
  // Card faces and their touch controls.
  engine::RegisterComponent<GUICard_Base>("GUICard_Base").Method("OnFree", &GUICard_Base::OnFree);
  engine::RegisterComponent<GUICardDeck_CommonCard>("GUICardDeck_CommonCard")
      .Base("GUICard_Base")
      .Method("OnShowDetail", &GUICardDeck_CommonCard::OnShowDetail)
      .Method("InitScroll", &GUICardDeck_CommonCard::InitScroll)
      .Method("ShowFx", &GUICardDeck_CommonCard::ShowFx)
      .Method("HideFx", &GUICardDeck_CommonCard::HideFx);
  engine::RegisterComponent<GUICard_SlotCtrl>("GUICard_SlotCtrl").Base("GUICtrl_Base");
  engine::RegisterComponent<GUICard_EditCtrl>("GUICard_EditCtrl").Base("GUICard_SlotCtrl");
  engine::RegisterComponent<GUICard_CreateCtrl>("GUICard_CreateCtrl").Base("GUICard_SlotCtrl");

  // The slot slider, its buttons and its choice popup.
  engine::RegisterComponent<GUISlot_Slider>("GUISlot_Slider");
  engine::RegisterComponent<GUISlotSelecter>("GUISlotSelecter").Base("GUISlot_Slider");
  engine::RegisterComponent<GUISlotCardSorter>("GUISlotCardSorter").Base("GUISlot_Slider");
  engine::RegisterComponent<GUISlotForSlider>("GUISlotForSlider").Method("On_Click", &GUISlotForSlider::On_Click);
  engine::RegisterComponent<GUISlotForSimple>("GUISlotForSimple").Base("GUISlotForSlider");
  engine::RegisterComponent<GUISlotSelecter_Popup>("GUISlotSelecter_Popup").Base("GUIWndBase");
  engine::RegisterComponent<GUISlotSelecter_PopupWindow>("GUISlotSelecter_PopupWindow").Base("GUIWndBase");
}
