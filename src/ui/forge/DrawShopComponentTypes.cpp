/*
 * Makes the draw and shop windows known to the object templates, one chained statement per
 * component type. RegisterComponent ties a C++ class to a text name, Base adds the name of its
 * base type, and Method ties a text name to a member function. The work is done in a single
 * function that keeps no state of its own and only fills the engine's registry. The names are
 * plain strings, so a change to a C++ class or method name does not carry over to them, and
 * templates that use the old text depend on it staying the same.
 */
#include "ui/forge/DrawShopComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/Widget.h"
#include "ui/forge/GUIGeneralShop_Banner.h"
#include "ui/forge/GUINpcShopWindow.h"
#include "ui/forge/GUINpcShop_NpcState.h"
#include "ui/forge/GUIPopupRandomBox.h"
#include "ui/forge/GUIRandomCardStep1.h"
#include "ui/forge/GUIRandomCardStep3.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/forge/GUIRandomItemResult.h"
#include "ui/forge/GUIShopPopUpWindow.h"
#include "ui/forge/GUIShopWindow.h"
#include "ui/forge/GUIWndCompareCardPackPopup.h"
#include "ui/forge/GUIWndMemberShip.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/widgets/account/GUIButtonChangeMemberShip.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"
#include "ui/widgets/gauge/GUIProgressBar.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "engine/anim/Animation.h"
#include "ui/items/GUIItemSlot.h"

// Each class has to be fully declared here and each listed method accessible, since the template
// arguments and member pointers are resolved at compile time; a new entry therefore needs its
// header included above.
void RegisterDrawShopComponentTypes() {
  // The box popup and its shells.
  engine::RegisterComponent<GUIPopupRandomBox>("GUIPopupRandomBox")
      .Base("GUIWndBase")
      .Method("Open", &GUIPopupRandomBox::Open)
      .Method("Sell", &GUIPopupRandomBox::Sell)
      .Method("CloseButton", &GUIPopupRandomBox::CloseButton);
  // The two shells add no method names of their own; the names Open, Sell and CloseButton belong
  // to GUIPopupRandomBox.
  engine::RegisterComponent<GUIWndRandomBoxLeft>("GUIWndRandomBoxLeft").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndRandomBoxRight>("GUIWndRandomBoxRight").Base("GUIWndBase");
  // The card-pack reveal.
  engine::RegisterComponent<GUIRandomCardStep1>("GUIRandomCardStep1")
      .Base("GUIWndBase")
      .Method("ClickCard", &GUIRandomCardStep1::ClickCard);
  engine::RegisterComponent<GUIWndRandomCardStep1>("GUIWndRandomCardStep1").Base("GUIWndBase");
  // The middle step exposes OnCompleteEffect and no click handler, unlike the steps before and
  // after it.
  engine::RegisterComponent<GUIRandomCardStep2>("GUIRandomCardStep2")
      .Base("GUIWndBase")
      .Method("OnCompleteEffect", &GUIRandomCardStep2::OnCompleteEffect);
  engine::RegisterComponent<GUIWndRandomCardStep2>("GUIWndRandomCardStep2").Base("GUIWndBase");
  // The strings are lookup keys and must match the templates letter for letter, so "ContirmButton"
  // and "On_ShopingAgain" keep their spelling even if the C++ methods are renamed.
  engine::RegisterComponent<GUIRandomCardStep3>("GUIRandomCardStep3")
      .Base("GUIWndBase")
      .Method("ContirmButton", &GUIRandomCardStep3::ContirmButton)
      .Method("ClickEvent", &GUIRandomCardStep3::ClickEvent)
      .Method("OpenOneTime", &GUIRandomCardStep3::OpenOneTime)
      .Method("RetryOpen", &GUIRandomCardStep3::RetryOpen)
      .Method("On_ShopingAgain", &GUIRandomCardStep3::On_ShopingAgain)
      .Method("OnClickEquip", &GUIRandomCardStep3::OnClickEquip);
  engine::RegisterComponent<GUIWndRandomCardStep3>("GUIWndRandomCardStep3").Base("GUIWndBase");
  // The item-box reveal.
  engine::RegisterComponent<GUIRandomItemOpen>("GUIRandomItemOpen")
      .Base("GUIWndBase")
      .Method("Openimmediately", &GUIRandomItemOpen::Openimmediately);
  engine::RegisterComponent<GUIWndRandomItemOpen>("GUIWndRandomItemOpen").Base("GUIWndBase");
  // Method names are given per component, so "ContirmButton" and "On_ShopingAgain" can appear here
  // as well as on GUIRandomCardStep3. The retry key differs, "OnRetryOpen" here and "RetryOpen"
  // there, so a binding cannot be copied from one result screen to the other unchanged.
  engine::RegisterComponent<GUIRandomItemResult>("GUIRandomItemResult")
      .Base("GUIWndBase")
      .Method("ContirmButton", &GUIRandomItemResult::ContirmButton)
      .Method("OnRetryOpen", &GUIRandomItemResult::OnRetryOpen)
      .Method("On_ShopingAgain", &GUIRandomItemResult::On_ShopingAgain);
  engine::RegisterComponent<GUIWndRandomItemResult>("GUIWndRandomItemResult").Base("GUIWndBase");
  // The new-pack popups.
  engine::RegisterComponent<GUINewCardPackComaparePopup>("GUINewCardPackComaparePopup")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUINewCardPackComaparePopup::OnConfirm)
      .Method("OnCancel", &GUINewCardPackComaparePopup::OnCancel);
  engine::RegisterComponent<GUIWndCompareCardPackPopup>("GUIWndCompareCardPackPopup").Base("GUIWndBase");
  // The general shop and its purchase popup.
  engine::RegisterComponent<GUIGeneralShop_ADBar>("GUIGeneralShop_ADBar")
      .Method("On_Click", &GUIGeneralShop_ADBar::On_Click);
  // Has neither a base name nor methods: the entry exists so that a template can name the type.
  engine::RegisterComponent<GUIGeneralShop_Banner>("GUIGeneralShop_Banner");
  // A list row, so its base is the scroll view's item type and not GUIWndBase.
  engine::RegisterComponent<GUIGeneralShop_HitSlot>("GUIGeneralShop_HitSlot")
      .Base("GUIScrollViewItemBase")
      .Method("On_Buy", &GUIGeneralShop_HitSlot::On_Buy)
      .Method("On_FreeBuy", &GUIGeneralShop_HitSlot::On_FreeBuy)
      .Method("MoveStore", &GUIGeneralShop_HitSlot::MoveStore);
  engine::RegisterComponent<GUIShopWindow>("GUIShopWindow").Base("GUIWndBase");
  // The popup itself carries the button methods, while GUIShopPopUpWindow below is registered with
  // its base alone.
  engine::RegisterComponent<GUIGeneralShop_PopUp>("GUIGeneralShop_PopUp")
      .Base("GUIWndBase")
      .Method("On_Buy", &GUIGeneralShop_PopUp::On_Buy)
      .Method("On_UseMileage", &GUIGeneralShop_PopUp::On_UseMileage)
      .Method("On_InApp", &GUIGeneralShop_PopUp::On_InApp)
      .Method("On_Close", &GUIGeneralShop_PopUp::On_Close);
  engine::RegisterComponent<GUIShopPopUpWindow>("GUIShopPopUpWindow").Base("GUIWndBase");
  // The NPC shops.
  engine::RegisterComponent<GUINpcShop_BaseFrm>("GUINpcShop_BaseFrm").Base("GUIStateMessenger");
  engine::RegisterComponent<GUINpcShop_NpcState>("GUINpcShop_NpcState");
  // The rows free their icons on the pool's "OnFree" of their list-row base.
  engine::RegisterComponent<GUINpcShop_SecretSlot>("GUINpcShop_SecretSlot")
      .Base("GUIScrollViewItemBase")
      .Method("On_Buy", &GUINpcShop_SecretSlot::On_Buy);
  // All three NPC shop rows use the key "On_Buy", each bound to the method of its own class, so
  // the row's type decides which purchase runs.
  engine::RegisterComponent<GUINpcShop_LegacySlot>("GUINpcShop_LegacySlot")
      .Base("GUIScrollViewItemBase")
      .Method("On_Buy", &GUINpcShop_LegacySlot::On_Buy);
  engine::RegisterComponent<GUINpcShop_AdamantiumSlot>("GUINpcShop_AdamantiumSlot")
      .Base("GUIScrollViewItemBase")
      .Method("On_Buy", &GUINpcShop_AdamantiumSlot::On_Buy);
  // The three NPC shops are separate window types with separate names, so a further shop needs its
  // own row and window entries.
  engine::RegisterComponent<GUINpcShopLegacyWindow>("GUINpcShopLegacyWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUINpcShopSecretWindow>("GUINpcShopSecretWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUINpcShopAdamantiumWindow>("GUINpcShopAdamantiumWindow").Base("GUIWndBase");
  // The membership screen and its grade-up popup.
  engine::RegisterComponent<GUIWndMemberShip>("GUIWndMemberShip").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndMemberShipPopup>("GUIWndMemberShipPopup").Base("GUIWndBase");
}
