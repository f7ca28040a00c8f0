/*
 * Registers the item UI's component classes with the engine under text names, all in one function.
 * An entry ties a C++ class to a name and may add the name of a base entry and member functions
 * that can be found by name. The compiler checks the classes and member pointers but not the
 * strings, so a renamed class still compiles with its old name and the two have to be kept in step
 * by hand. The function has to run before any of these names is looked up.
 */
#include "ui/items/ItemComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/social/GUIPlayerDispInfo.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIEquipment.h"
#include "ui/items/GUIEquipmentStatDetail.h"
#include "ui/items/GUIISimpleSlot.h"
#include "ui/items/GUIInventorySlot.h"
#include "ui/items/GUIItemDividePress.h"
#include "ui/items/GUIInventoryWindow.h"
#include "ui/items/GUIItemSimplePopup.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIMaterialInfo.h"
#include "ui/items/GUIMaterialSlot.h"
#include "ui/items/GUIOptionTexts.h"
#include "ui/items/GUIPopupBase.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIPopupEquip.h"
#include "ui/items/GUIPopupItemBaseInfo.h"
#include "ui/items/GUIPopupOptionText.h"
#include "ui/items/GUIPopupForgeInfo.h"
#include "ui/items/GUIPopupItemDivide.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/items/GUIItemSort.h"
#include "ui/items/GUIStoreHouse.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/items/GUIWndCompareNewItemPopup.h"
#include "ui/items/GUIWndItemPopup.h"
#include "ui/items/PopupOptionRows.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/GUISwitchGameObject.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/items/GUIMiniPopupVPWindow.h"
#include "ui/items/GUIMiniPopupWindow.h"
#include "ui/items/GUIWindowItemSimplePopup.h"
#include "ui/items/GUIWindowPopupItemDivide.h"

// A chain ends at its semicolon, and its Base and Method calls belong to the class that opens it.
// A new handler therefore goes inside the chain of its own class, as a name together with a
// pointer to the member function.
void RegisterItemComponentTypes() {
  // Item slots.
  engine::RegisterComponent<GUIItemSlot>("GUIItemSlot")
      .Base("GUIScrollViewItemBase")
      .Method("SlotAction", &GUIItemSlot::SlotAction);
  // Adds no handler of its own. SlotAction is listed once, on GUIItemSlot, and the Base string is
  // this entry's tie to it.
  engine::RegisterComponent<GUICharSlot>("GUICharSlot").Base("GUIItemSlot");
  engine::RegisterComponent<GUIContentSlot>("GUIContentSlot").Base("GUIItemSlot");
  // The base names run from GUIInventorySlot over GUIContentSlot and GUIItemSlot to
  // GUIScrollViewItemBase. Renaming a link means changing its own entry and each Base string that
  // mentions it; "GUIItemSlot" is used as a base twice above.
  engine::RegisterComponent<GUIInventorySlot>("GUIInventorySlot")
      .Base("GUIContentSlot")
      .Method("Click", &GUIInventorySlot::Click);
  engine::RegisterComponent<GUIInventoryWindow>("GUIInventoryWindow");
  // The handler is On_Click here, Click on GUIInventorySlot and SlotAction on GUIItemSlot, so a
  // handler name has to be looked up together with the right class.
  engine::RegisterComponent<GUIISimpleSlot>("GUIISimpleSlot").Method("On_Click", &GUIISimpleSlot::On_Click);

  // Small popups and material widgets.
  engine::RegisterComponent<GUIItemSimplePopup>("GUIItemSimplePopup")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIItemSimplePopup::OnExit);
  // Confirm and cancel belong to the content part, not to GUIWindowPopupItemDivide, whose own
  // entry further down lists no methods. That window finds this part among its children and hands
  // it the callback.
  engine::RegisterComponent<GUIPopupItemDivide>("GUIPopupItemDivide")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUIPopupItemDivide::OnConfirm)
      .Method("OnCancel", &GUIPopupItemDivide::OnCancel);
  engine::RegisterComponent<GUIItemDividePress>("GUIItemDividePress").Base("GUIWndBase");
  // The item information popup, its base block and its option column.
  engine::RegisterComponent<GUIPopupBase>("GUIPopupBase")
      .Base("GUIWndBase")
      .Method("CloseButton", &GUIPopupBase::CloseButton);
  // GUIWndItemPopupShell searches its children for this class and binds each one it finds to its
  // popup holder. The close button is listed on the base entry, GUIPopupBase.
  engine::RegisterComponent<GUIPopupEquip>("GUIPopupEquip").Base("GUIPopupBase");
  engine::RegisterComponent<GUIPopupItem>("GUIPopupItem").Base("GUIWndBase");
  // From here to PopupAwaken the entries give a name only, with no base and no handler, so a
  // handler added to one of these classes also needs a Method call here before it can be found by
  // name.
  engine::RegisterComponent<GUIPopupItemBaseInfo>("GUIPopupItemBaseInfo");
  engine::RegisterComponent<GUIPopupOptionText>("GUIPopupOptionText");
  engine::RegisterComponent<PopupBaseInfo>("PopupBaseInfo");
  engine::RegisterComponent<PopupItemSroty>("PopupItemSroty");
  engine::RegisterComponent<PopupSetOption>("PopupSetOption");
  engine::RegisterComponent<PopupSetSprite>("PopupSetSprite");
  engine::RegisterComponent<PopupSpecialOption>("PopupSpecialOption");
  engine::RegisterComponent<PopupExpireTime>("PopupExpireTime");
  engine::RegisterComponent<PopupStakable>("PopupStakable");
  engine::RegisterComponent<PopupAwaken>("PopupAwaken");

  // The item popup's button bar and its panels.
  engine::RegisterComponent<GUIPopupButtonCtrl>("GUIPopupButtonCtrl")
      .Method("LeftButton", &GUIPopupButtonCtrl::LeftButton)
      .Method("CenterButton", &GUIPopupButtonCtrl::CenterButton)
      .Method("RightButton", &GUIPopupButtonCtrl::RightButton);
  // Each action of the forge panel is a separate handler without a shared dispatcher, so a further
  // action needs its own function and its own line here.
  engine::RegisterComponent<GUIPopupForgeInfo>("GUIPopupForgeInfo")
      .Method("Reinforce", &GUIPopupForgeInfo::Reinforce)
      .Method("Promotion", &GUIPopupForgeInfo::Promotion)
      .Method("Pierce", &GUIPopupForgeInfo::Pierce)
      .Method("Carving", &GUIPopupForgeInfo::Carving)
      .Method("Extract", &GUIPopupForgeInfo::Extract)
      .Method("ChangeSchool", &GUIPopupForgeInfo::ChangeSchool);
  engine::RegisterComponent<GUIPopupProtect>("GUIPopupProtect").Method("Protect", &GUIPopupProtect::Protect);
  engine::RegisterComponent<GUIPopupEquipSet>("GUIPopupEquipSet");
  engine::RegisterComponent<GUIPopupCarving>("GUIPopupCarving");

  // Only the two buttons are listed. CloseThis is left to C++ callers because it frees the card
  // without removing it from the window's stack; CancelButton goes through CloseWindow, which pops
  // the entry first.
  engine::RegisterComponent<GUINewItemComaparePopup>("GUINewItemComaparePopup")
      .Base("GUIWndBase")
      .Method("ConfirmButton", &GUINewItemComaparePopup::ConfirmButton)
      .Method("CancelButton", &GUINewItemComaparePopup::CancelButton);
  // The storage page and the character window's tab bar.
  engine::RegisterComponent<GUIItemSort>("GUIItemSort").Base("GUISlot_Slider");
  // The page-wide handlers are listed here, while those of the bag side and the store side follow
  // in entries of their own.
  engine::RegisterComponent<GUIStoreHouse>("GUIStoreHouse")
      .Base("GUIWndBase")
      .Method("OnWeapon", &GUIStoreHouse::OnWeapon)
      .Method("OnDefence", &GUIStoreHouse::OnDefence)
      .Method("OnAccessory", &GUIStoreHouse::OnAccessory)
      .Method("OnAvatar", &GUIStoreHouse::OnAvatar)
      .Method("OnConsumable", &GUIStoreHouse::OnConsumable)
      .Method("OnChangeSelectMode", &GUIStoreHouse::OnChangeSelectMode)
      .Method("OnChangeDeselectMode", &GUIStoreHouse::OnChangeDeselectMode)
      .Method("SendButton", &GUIStoreHouse::SendButton)
      .Method("SwitchButton", &GUIStoreHouse::SwitchButton);
  // SelectItemToStore and Final appear under the same names in the next entry, but each pointer is
  // bound to its own class. The slot handlers differ in name too: OnAddSlot here, AddSlot there.
  engine::RegisterComponent<GUIStoreHouseBag>("GUIStoreHouseBag")
      .Method("OnAddSlot", &GUIStoreHouseBag::OnAddSlot)
      .Method("SelectItemToStore", &GUIStoreHouseBag::SelectItemToStore)
      .Method("Final", &GUIStoreHouseBag::Final);
  engine::RegisterComponent<GUIStoreHouseStore>("GUIStoreHouseStore")
      .Method("AddSlot", &GUIStoreHouseStore::AddSlot)
      .Method("SelectItemToStore", &GUIStoreHouseStore::SelectItemToStore)
      .Method("Final", &GUIStoreHouseStore::Final);
  // The equipment page.
  using View = GUICharEquipInfoBase;
  // View shortens only the C++ type. The registered string must stay the full class name, since an
  // alias does not exist at run time.
  engine::RegisterComponent<View>("GUICharEquipInfoBase")
      .Base("GUIWndBase")
      .Method("OnShowDetailBox", &View::OnShowDetailBox)
      .Method("EquipSet1", &View::EquipSet1)
      .Method("EquipSet2", &View::EquipSet2)
      .Method("EquipSet3", &View::EquipSet3)
      .Method("EquipSet4", &View::EquipSet4);
  // EquipSet1 to EquipSet4 and OnShowDetailBox repeat names from the entry above with this class's
  // own functions. "Defnece" is spelt the same in the string and in the function, and a lookup has
  // to use exactly that spelling.
  engine::RegisterComponent<GUIEquipment>("GUIEquipment")
      .Base("GUIWndBase")
      .Method("Weapon", &GUIEquipment::Weapon)
      .Method("Defnece", &GUIEquipment::Defnece)
      .Method("Accessory", &GUIEquipment::Accessory)
      .Method("Avatar", &GUIEquipment::Avatar)
      .Method("Consumable", &GUIEquipment::Consumable)
      .Method("VIPShop", &GUIEquipment::VIPShop)
      .Method("EquipSet1", &GUIEquipment::EquipSet1)
      .Method("EquipSet2", &GUIEquipment::EquipSet2)
      .Method("EquipSet3", &GUIEquipment::EquipSet3)
      .Method("EquipSet4", &GUIEquipment::EquipSet4)
      .Method("OnAutoEquip", &GUIEquipment::OnAutoEquip)
      .Method("Sell", &GUIEquipment::Sell)
      .Method("SellNow", &GUIEquipment::SellNow)
      .Method("SellCancel", &GUIEquipment::SellCancel)
      .Method("OnAddSlot", &GUIEquipment::OnAddSlot)
      .Method("OnShowDetailBox", &GUIEquipment::OnShowDetailBox);
  // By name for the windows that cannot name the class (tutorial conditions).
  engine::RegisterComponent<GUIWndEquipment>("GUIWndEquipment").Base("GUIWndBase");
  engine::RegisterComponent<GUIEquipInfo>("GUIEquipInfo");
  engine::RegisterComponent<GUIEquipSetCtrl>("GUIEquipSetCtrl");
  // Opened by class name (the level select's "stronger" shortcut).
  engine::RegisterComponent<GUIWndCharacterFlag>("GUIWndCharacterFlag");
  // Windows the road scripts and the tutorials wait for by name.
  engine::RegisterComponent<GUIWndStore>("GUIWndStore");
  // ShowItems opens this window by its type, so the name matters for finding it by text and not
  // for that show.
  engine::RegisterComponent<GUIWndCompareNewItemPopup>("GUIWndCompareNewItemPopup");
  engine::RegisterComponent<GUIWndItemRightPopup>("GUIWndItemRightPopup");
  // Equip, Rank and Store each show the owning GUIWndCharacterFlag again with another content, and
  // Back passes on to the owner's onBack. Title has an empty body, so its name resolves to a call
  // that does nothing.
  engine::RegisterComponent<GUICharacterFlag>("GUICharacterFlag")
      .Base("GUIWndBase")
      .Method("Equip", &GUICharacterFlag::Equip)
      .Method("Rank", &GUICharacterFlag::Rank)
      .Method("Store", &GUICharacterFlag::Store)
      .Method("Title", &GUICharacterFlag::Title)
      .Method("Back", &GUICharacterFlag::Back);

  // The stat detail window.
  engine::RegisterComponent<GUIEquipmentStatDetail>("GUIEquipmentStatDetail")
      .Base("GUIWndBase")
      .Method("SwitchMenuLeft", &GUIEquipmentStatDetail::SwitchMenuLeft)
      .Method("SwitchMenuRight", &GUIEquipmentStatDetail::SwitchMenuRight)
      .Method("End", &GUIEquipmentStatDetail::End);
  engine::RegisterComponent<GUIUserOption>("GUIUserOption");

  engine::RegisterComponent<GUIMaterialInfo>("GUIMaterialInfo");
  engine::RegisterComponent<GUIMaterialSlot>("GUIMaterialSlot");
  // The windows, by class name (GUIMgr::ShowUIByName opens each).
  engine::RegisterComponent<GUIMiniPopupVPWindow>("GUIMiniPopupVPWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIMiniPopupWindow>("GUIMiniPopupWindow").Base("GUIWndBase");
  // The window entries in this group list no handlers: touches and the back key reach this window
  // through its virtual overrides onClick and onBack, which need no registered name.
  engine::RegisterComponent<GUIWindowItemSimplePopup>("GUIWindowItemSimplePopup").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowPopupItemDivide>("GUIWindowPopupItemDivide").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowStatDetail>("GUIWindowStatDetail").Base("GUIWndBase");
  // The two item popup shells differ only in the default position their constructors pass on.
  // Their common class GUIWndItemPopupShell has a protected constructor that needs that position,
  // and it gets no entry of its own.
  engine::RegisterComponent<GUIWndItemLeftPopup>("GUIWndItemLeftPopup").Base("GUIWndBase");
}
