/*
 * Registers the card interface's component classes with the engine under their class names, so
 * that windows and parts can be asked for by a string. Each registration can add the name of a
 * base class and a set of methods callable by name. A base that is registered in this function
 * comes before the classes that refer to it; others, such as GUIWndBase, are only named here. The
 * growth components are added through their own function near the end.
 */
#include "ui/cards/CardWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/cards/GUICardDeck_CardsListPage.h"
#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/GUICardDeck_Zoom.h"
#include "ui/cards/GUICard_Inventory.h"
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
#include "ui/cards/growth/GrowthComponentTypes.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"
#include "engine/widgets/Grid.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPageChanger.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "startup/GPrefabPathCollector.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"

// The member pointers are checked by the compiler, but the strings beside them are not. When a
// class or method is renamed, its string has to be changed only together with whatever asks for it
// by name.
void RegisterCardWindowComponentTypes() {
  // Card faces and their touch controls.
  engine::RegisterComponent<GUICard_Base>("GUICard_Base").Method("OnFree", &GUICard_Base::OnFree);
  engine::RegisterComponent<GUIEffectFront>("GUIEffectFront").Base("GUIWndBase");
  // Asked for by class name by the stage entry (no automatic entry while it is open).
  engine::RegisterComponent<GUICardDeck_MainWindow>("GUICardDeck_MainWindow");
  // Windows the road scripts wait for by name.
  engine::RegisterComponent<GUICardDeck_EditWindow>("GUICardDeck_EditWindow");
  // The enchant windows and the zoom inventory window are registered by name alone, with neither a
  // base nor methods, so they offer nothing more here than being found.
  engine::RegisterComponent<GUICardDeck_CardEnchantWindow>("GUICardDeck_CardEnchantWindow");
  engine::RegisterComponent<GUICardDeck_CardEnchantResWindow>("GUICardDeck_CardEnchantResWindow");
  engine::RegisterComponent<GUICardDeck_CardZoomInventoryWindow>("GUICardDeck_CardZoomInventoryWindow");
  // OnFree is not listed again, as it belongs to GUICard_Base; the Base name is what ties this
  // class to it. The methods below are those the common card adds.
  engine::RegisterComponent<GUICardDeck_CommonCard>("GUICardDeck_CommonCard")
      .Base("GUICard_Base")
      .Method("OnShowDetail", &GUICardDeck_CommonCard::OnShowDetail)
      .Method("InitScroll", &GUICardDeck_CommonCard::InitScroll)
      .Method("ShowFx", &GUICardDeck_CommonCard::ShowFx)
      .Method("HideFx", &GUICardDeck_CommonCard::HideFx);
  engine::RegisterComponent<GUICard_SlotCtrl>("GUICard_SlotCtrl").Base("GUICtrl_Base");
  // The edit and create controls both sit on GUICard_SlotCtrl, which itself names GUICtrl_Base, so
  // a base chain can be more than one step long.
  engine::RegisterComponent<GUICard_EditCtrl>("GUICard_EditCtrl").Base("GUICard_SlotCtrl");
  engine::RegisterComponent<GUICard_CreateCtrl>("GUICard_CreateCtrl").Base("GUICard_SlotCtrl");

  // The card suppliers of the fixed slots.
  engine::RegisterComponent<GUICard_Supplier>("GUICard_Supplier");
  engine::RegisterComponent<GUICard_SupplierbyOnePage>("GUICard_SupplierbyOnePage").Base("GUICard_Supplier");
  // Among the suppliers registered here this is the only one with methods callable by name: it has
  // pages to turn, and each direction is a separate call.
  engine::RegisterComponent<GUICard_SupplierbyPage>("GUICard_SupplierbyPage")
      .Base("GUICard_Supplier")
      .Method("MoveRight", &GUICard_SupplierbyPage::MoveRight)
      .Method("MoveLeft", &GUICard_SupplierbyPage::MoveLeft);
  engine::RegisterComponent<GUICard_SupplierbyTableShow>("GUICard_SupplierbyTableShow").Base("GUICard_Supplier");
  // The recycling card lists: their suppliers, the scroller and the card items.
  engine::RegisterComponent<GUICard_SupplierbyScroll>("GUICard_SupplierbyScroll").Base("GUICard_Supplier");
  // Names the scroll supplier as its base and not GUICard_Supplier, which it reaches one step
  // further up: selected scroll, scroll, supplier.
  engine::RegisterComponent<GUICard_SupplierbySelectedScroll>("GUICard_SupplierbySelectedScroll")
      .Base("GUICard_SupplierbyScroll");
  engine::RegisterComponent<GUICard_Scroller>("GUICard_Scroller");
  engine::RegisterComponent<GUICard_ScrollSlotBase>("GUICard_ScrollSlotBase").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUICard_EditSlot>("GUICard_EditSlot")
      .Base("GUICard_ScrollSlotBase")
      .Method("OnClick", &GUICard_EditSlot::OnClick);
  // The method name here is ClickAction, while GUICard_EditSlot just above uses OnClick. Both
  // items share a base that has no click method registered, so a caller has to use the name that
  // fits the item.
  engine::RegisterComponent<GUICardDeck_CardCreateScrollItem>("GUICardDeck_CardCreateScrollItem")
      .Base("GUICard_ScrollSlotBase")
      .Method("ClickAction", &GUICardDeck_CardCreateScrollItem::ClickAction);
  engine::RegisterComponent<GUICard_ScrollerbyTable>("GUICard_ScrollerbyTable").Base("GUICard_Scroller");
  // The card lists, the deck panel and the paged list.
  engine::RegisterComponent<GUICardDeck_CardsListScroll>("GUICardDeck_CardsListScroll")
      .Base("GUIWndBase")
      .Method("On_Option", &GUICardDeck_CardsListScroll::On_Option);
  // On_Option comes from GUICardDeck_CardsListScroll and is not repeated. With it, the edit list
  // has five named methods: the one from the base and the four added here.
  engine::RegisterComponent<GUICardDeck_CardsEditScroll>("GUICardDeck_CardsEditScroll")
      .Base("GUICardDeck_CardsListScroll")
      .Method("OnAwaken", &GUICardDeck_CardsEditScroll::OnAwaken)
      .Method("OnSynthesis", &GUICardDeck_CardsEditScroll::OnSynthesis)
      .Method("OnAutoEquip", &GUICardDeck_CardsEditScroll::OnAutoEquip)
      .Method("OnAddSlot", &GUICardDeck_CardsEditScroll::OnAddSlot);
  // Another child of the scrolling list. The four OnClick_ methods are registered one by one
  // because a name maps to a single member function; there is no shared handler that receives a
  // number.
  engine::RegisterComponent<GUICard_Inventory>("GUICard_Inventory")
      .Base("GUICardDeck_CardsListScroll")
      .Method("OnClick_One", &GUICard_Inventory::OnClick_One)
      .Method("OnClick_Two", &GUICard_Inventory::OnClick_Two)
      .Method("OnClick_Three", &GUICard_Inventory::OnClick_Three)
      .Method("OnClick_Four", &GUICard_Inventory::OnClick_Four)
      .Method("OnSortClick", &GUICard_Inventory::OnSortClick)
      .Method("OnCloseHelp", &GUICard_Inventory::OnCloseHelp);
  // The paged list names GUIWndBase as its base, not the scrolling list, so it has to register its
  // own On_Option. Its move methods are spelled On_MoveRight and On_MoveLeft, unlike MoveRight and
  // MoveLeft on GUICard_SupplierbyPage, and the strings are not interchangeable.
  engine::RegisterComponent<GUICardDeck_CardsListPage>("GUICardDeck_CardsListPage")
      .Base("GUIWndBase")
      .Method("On_MoveRight", &GUICardDeck_CardsListPage::On_MoveRight)
      .Method("On_MoveLeft", &GUICardDeck_CardsListPage::On_MoveLeft)
      .Method("On_Option", &GUICardDeck_CardsListPage::On_Option);
  // The card menu's tab bar, the growth tabs' pages and the zoom parts.
  engine::RegisterComponent<GUICardDeck_Menu>("GUICardDeck_Menu").Base("GUIMenuWndBase");
  engine::RegisterComponent<GUICardDeck_Make>("GUICardDeck_Make");
  engine::RegisterComponent<GUICardDeck_SelectedCardsList>("GUICardDeck_SelectedCardsList").Base("GUIWndBase");
  // Root of the zoom family. The name close is lower case in both the string and the member,
  // unlike its neighbours, and must be asked for in that form.
  engine::RegisterComponent<GUICardDeck_Zoom>("GUICardDeck_Zoom")
      .Base("GUIWndBase")
      .Method("OnClick", &GUICardDeck_Zoom::OnClick)
      .Method("ZoomInCard", &GUICardDeck_Zoom::ZoomInCard)
      .Method("close", &GUICardDeck_Zoom::close);
  // Adds the actions that can be started from a zoomed card; viewing and closing stay with
  // GUICardDeck_Zoom.
  engine::RegisterComponent<GUICardDeck_ZoomMenu>("GUICardDeck_ZoomMenu")
      .Base("GUICardDeck_Zoom")
      .Method("OnEnchant", &GUICardDeck_ZoomMenu::OnEnchant)
      .Method("OnAwaken", &GUICardDeck_ZoomMenu::OnAwaken)
      .Method("OnSynthesis", &GUICardDeck_ZoomMenu::OnSynthesis)
      .Method("OnExtractHolyStone", &GUICardDeck_ZoomMenu::OnExtractHolyStone)
      .Method("OnExtractDarkStone", &GUICardDeck_ZoomMenu::OnExtractDarkStone)
      .Method("OnSell", &GUICardDeck_ZoomMenu::OnSell);
  // Third level of the zoom family. It adds four methods to the six of GUICardDeck_ZoomMenu and
  // the three of GUICardDeck_Zoom, so thirteen are registered along the chain. Removing a method
  // from a lower level therefore affects this class as well.
  engine::RegisterComponent<GUICardDeck_ZoomInventory>("GUICardDeck_ZoomInventory")
      .Base("GUICardDeck_ZoomMenu")
      .Method("OnEquip", &GUICardDeck_ZoomInventory::OnEquip)
      .Method("OnEquipClear", &GUICardDeck_ZoomInventory::OnEquipClear)
      .Method("OnProtect", &GUICardDeck_ZoomInventory::OnProtect)
      .Method("OnSelect", &GUICardDeck_ZoomInventory::OnSelect);
  // The deck selector and the confirm control.
  engine::RegisterComponent<GUICardDeck_DeckRadioCtrl>("GUICardDeck_DeckRadioCtrl").Base("GUIRadioCtrl");
  // The selector and its entries are two types, one on GUIRadioCtrl and one on GUIRadioItem, and
  // each needs its own registration.
  engine::RegisterComponent<GUICardDeck_RadioDeck>("GUICardDeck_RadioDeck").Base("GUIRadioItem");
  engine::RegisterComponent<GUICardDeck_ConfirmCtrl>("GUICardDeck_ConfirmCtrl")
      .Method("OnAccept", &GUICardDeck_ConfirmCtrl::OnAccept)
      .Method("OnDecline", &GUICardDeck_ConfirmCtrl::OnDecline);
  // The card-result panel of the result screens.
  engine::RegisterComponent<GUICardDeck_ResultInfoSlot>("GUICardDeck_ResultInfoSlot");
  engine::RegisterComponent<GUICardDeck_ResultInfo>("GUICardDeck_ResultInfo");
  // The simple slot with the boss lock.
  engine::RegisterComponent<GUISimpleSlotExtend>("GUISimpleSlotExtend").Base("GUIISimpleSlot");

  // The slot slider, its buttons and its choice popup.
  engine::RegisterComponent<GUISlot_Slider>("GUISlot_Slider");
  // The three classes from here on are siblings: each names GUISlot_Slider directly, so a method
  // registered on one of them would not belong to the other two.
  engine::RegisterComponent<GUISlotSelecter>("GUISlotSelecter").Base("GUISlot_Slider");
  engine::RegisterComponent<GUISlotCardSorter>("GUISlotCardSorter").Base("GUISlot_Slider");
  engine::RegisterComponent<GUISlotMemberSelecter>("GUISlotMemberSelecter").Base("GUISlot_Slider");
  // On_Click is registered once, on the common button class; the simple and entry-member buttons
  // below name that class as their base and add no methods.
  engine::RegisterComponent<GUISlotForSlider>("GUISlotForSlider").Method("On_Click", &GUISlotForSlider::On_Click);
  engine::RegisterComponent<GUISlotForSimple>("GUISlotForSimple").Base("GUISlotForSlider");
  engine::RegisterComponent<GUISlotForEntryMember>("GUISlotForEntryMember").Base("GUISlotForSlider");
  engine::RegisterComponent<GUISlotSelecter_Popup>("GUISlotSelecter_Popup").Base("GUIWndBase");
  // A separate class from GUISlotSelecter_Popup, although the names differ only by the ending;
  // both strings have to exist.
  engine::RegisterComponent<GUISlotSelecter_PopupWindow>("GUISlotSelecter_PopupWindow").Base("GUIWndBase");

  // Whoever calls this function gets the growth components too and does not have to register them
  // separately.
  RegisterGrowthComponentTypes();
  // The windows, by class name (GUIMgr::ShowUIByName opens each).
  engine::RegisterComponent<GUICardDeck_AwakenWindow>("GUICardDeck_AwakenWindow").Base("GUIWndBase");
  // The class is given twice, as a type and as a string. A misspelt string still compiles, but the
  // window could then not be found under its class name.
  engine::RegisterComponent<GUICardDeck_CardAwakeResWindow>("GUICardDeck_CardAwakeResWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_CardExtractDarkResWindow>("GUICardDeck_CardExtractDarkResWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_CardExtractHolyResWindow>("GUICardDeck_CardExtractHolyResWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_CardGenerateResWindow>("GUICardDeck_CardGenerateResWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_CardSynthesisResWindow>("GUICardDeck_CardSynthesisResWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_CardZoomWindow>("GUICardDeck_CardZoomWindow").Base("GUIWndBase");
  // This window and the two that follow carry the names of the list panels registered above plus
  // the ending Window. Panel and window are different classes, so asking for
  // GUICardDeck_CardsEditScroll does not give GUICardDeck_CardsEditScrollWindow.
  engine::RegisterComponent<GUICardDeck_CardsEditScrollWindow>("GUICardDeck_CardsEditScrollWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_CardsListPageWindow>("GUICardDeck_CardsListPageWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_CardsListScrollWindow>("GUICardDeck_CardsListScrollWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_ExtractHolyStoneWindow>("GUICardDeck_ExtractHolyStoneWindow").Base("GUIWndBase");
  // The list and ready windows are registered separately from GUICardDeck_CardGenerateResWindow
  // above, so each of the three can be asked for on its own.
  engine::RegisterComponent<GUICardDeck_GenerateListWindow>("GUICardDeck_GenerateListWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_GenerateReadyWindow>("GUICardDeck_GenerateReadyWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_MultiplyWindow>("GUICardDeck_MultiplyWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICardDeck_SellWindow>("GUICardDeck_SellWindow").Base("GUIWndBase");
}
