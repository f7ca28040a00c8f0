#include "ui/cards/CardWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICardDeck_ResultInfo.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/GUICard_CreateCtrl.h"
#include "ui/cards/GUICard_EditCtrl.h"
#include "ui/cards/GUICard_SlotCtrl.h"
#include "ui/cards/GUICard_ScrollSlotBase.h"
#include "ui/cards/GUICard_Scroller.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/cards/GUICard_SupplierbyScroll.h"
#include "ui/cards/GUISimpleSlotExtend.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/cards/GUISlotMemberSelecter.h"
#include "ui/cards/GUISlotForSlider.h"
#include "ui/cards/GUISlotSelecter_Popup.h"
#include "ui/cards/GUISlot_Slider.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPageChanger.h"
#include "ui/widgets/GUIScrollView.h"
#include "startup/GPrefabPathCollector.h"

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

  // The card suppliers of the fixed slots.
  engine::RegisterComponent<GUICard_Supplier>("GUICard_Supplier");
  engine::RegisterComponent<GUICard_SupplierbyOnePage>("GUICard_SupplierbyOnePage").Base("GUICard_Supplier");
  engine::RegisterComponent<GUICard_SupplierbyPage>("GUICard_SupplierbyPage")
      .Base("GUICard_Supplier")
      .Method("MoveRight", &GUICard_SupplierbyPage::MoveRight)
      .Method("MoveLeft", &GUICard_SupplierbyPage::MoveLeft);
  engine::RegisterComponent<GUICard_SupplierbyTableShow>("GUICard_SupplierbyTableShow").Base("GUICard_Supplier");
  // The recycling card lists: their suppliers, the scroller and the card items.
  engine::RegisterComponent<GUICard_SupplierbyScroll>("GUICard_SupplierbyScroll").Base("GUICard_Supplier");
  engine::RegisterComponent<GUICard_SupplierbySelectedScroll>("GUICard_SupplierbySelectedScroll")
      .Base("GUICard_SupplierbyScroll");
  engine::RegisterComponent<GUICard_Scroller>("GUICard_Scroller");
  engine::RegisterComponent<GUICard_ScrollSlotBase>("GUICard_ScrollSlotBase").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUICard_EditSlot>("GUICard_EditSlot")
      .Base("GUICard_ScrollSlotBase")
      .Method("OnClick", &GUICard_EditSlot::OnClick);
  // The card-result panel of the result screens.
  engine::RegisterComponent<GUICardDeck_ResultInfoSlot>("GUICardDeck_ResultInfoSlot");
  engine::RegisterComponent<GUICardDeck_ResultInfo>("GUICardDeck_ResultInfo");
  // The simple slot with the boss lock.
  engine::RegisterComponent<GUISimpleSlotExtend>("GUISimpleSlotExtend").Base("GUIISimpleSlot");

  // The slot slider, its buttons and its choice popup.
  engine::RegisterComponent<GUISlot_Slider>("GUISlot_Slider");
  engine::RegisterComponent<GUISlotSelecter>("GUISlotSelecter").Base("GUISlot_Slider");
  engine::RegisterComponent<GUISlotCardSorter>("GUISlotCardSorter").Base("GUISlot_Slider");
  engine::RegisterComponent<GUISlotMemberSelecter>("GUISlotMemberSelecter").Base("GUISlot_Slider");
  engine::RegisterComponent<GUISlotForSlider>("GUISlotForSlider").Method("On_Click", &GUISlotForSlider::On_Click);
  engine::RegisterComponent<GUISlotForSimple>("GUISlotForSimple").Base("GUISlotForSlider");
  engine::RegisterComponent<GUISlotForEntryMember>("GUISlotForEntryMember").Base("GUISlotForSlider");
  engine::RegisterComponent<GUISlotSelecter_Popup>("GUISlotSelecter_Popup").Base("GUIWndBase");
  engine::RegisterComponent<GUISlotSelecter_PopupWindow>("GUISlotSelecter_PopupWindow").Base("GUIWndBase");
}
