/*
 * Registers the general interface widgets with the engine under their class names, so that they
 * can be found by string. RegisterUIWidgetComponentTypes is the single way in: it runs the popup
 * registration, adds the basic types, calls the group functions of the unnamed namespace one by
 * one and ends with the scroll views and a few single types. A group function does nothing until
 * it is called there, so a new group needs both its definition and its call. The registry is the
 * only state touched, and the names, bases and method strings given here are what by-name lookups
 * depend on.
 */
#include "ui/widgets/UIWidgetComponentTypes.h"

#include "ui/widgets/UIPopupComponentTypes.h"
#include "ui/widgets/GUIPrefab_Base.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapContent.h"
#include "ui/widgets/GRelativeDepthCalculator.h"
#include "ui/widgets/account/GUIAccountInfo.h"
#include "ui/widgets/account/GUIAccountInfoWindow.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIAnimation.h"
#include "ui/widgets/attribute/GUIAttribute.h"
#include "ui/widgets/GUIBag.h"
#include "ui/widgets/GUIResult_Window.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "ui/widgets/GUIBattleInvite.h"
#include "ui/widgets/account/GUIMemberShipPopupWindow.h"
#include "ui/widgets/account/GUIMemberShipWindow.h"
#include "ui/widgets/graph/GUIGraphCtrlRank.h"
#include "ui/widgets/GUIPolygons.h"
#include "ui/widgets/console/GUIConsoleWindow.h"
#include "ui/widgets/console/GUIConsoleWindow_ScrollViewButtonItem.h"
#include "ui/widgets/console/GUIConsoleWindow_ScrollViewItem.h"
#include "ui/widgets/GUIClipWidget.h"
#include "ui/widgets/GUILongTapUseGuide.h"
#include "ui/widgets/GUIWidgetResizer.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/gauge/GUIAvatarHPGage.h"
#include "ui/widgets/GUIGoldFlow.h"
#include "ui/widgets/tabs/GUIMenuTapChange_Manager.h"
#include "ui/widgets/tabs/GUIMenuTap_UIString.h"
#include "ui/widgets/menu/GUIMenuWndBase.h"
#include "ui/widgets/GUIPageChanger.h"
#include "ui/widgets/gauge/GUIProgressBar.h"
#include "ui/framework/GUITabCtrl.h"
#include "ui/framework/GUITabItem.h"
#include "ui/widgets/GButtonFunction.h"
#include "ui/widgets/GRewardBase.h"
#include "ui/widgets/GUIAnchor.h"
#include "ui/widgets/GUIAreaMapTextureInfo.h"
#include "ui/widgets/button/GUIButtonChange.h"
#include "ui/widgets/account/GUIButtonChangeMemberShip.h"
#include "ui/widgets/button/GUIButtonCtrl.h"
#include "ui/widgets/button/GUIButtonOnOffBase.h"
#include "ui/widgets/button/GUIButtonSwap.h"
#include "ui/widgets/GUICheckCtrl.h"
#include "ui/widgets/GUIComboboxCtrl.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIFPS.h"
#include "ui/widgets/button/GUIMainOptionToggle.h"
#include "ui/widgets/button/GUIManySprBtns.h"
#include "ui/widgets/GUIMultiLabel.h"
#include "ui/widgets/GUINewMark.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "ui/widgets/tabs/GUIRadioItem.h"
#include "ui/widgets/GUISceneInfo.h"
#include "ui/widgets/GUISwapLabel.h"
#include "ui/widgets/GUISwitchGameObject.h"
#include "ui/widgets/GUICtrl_Base.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/texture/GUIImgDownloader.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"
#include "ui/widgets/scroll/GUI_Scroller.h"

namespace {

// Buttons, check boxes, radio items and the combo box. Where one type builds on another of the
// group, the base is registered first.
void RegisterButtonComponentTypes() {
  engine::RegisterComponent<GUIButtonChange>("GUIButtonChange");
  // The base is given as a string that the compiler does not check, so it must match the name
  // registered on the line above letter for letter.
  engine::RegisterComponent<GUIButtonChangeMemberShip>("GUIButtonChangeMemberShip").Base("GUIButtonChange");
  // SetOn and SetOff are registered as two methods without a shared toggle, so whoever calls by
  // name picks the state outright.
  engine::RegisterComponent<GUIButtonOnOffBase>("GUIButtonOnOffBase")
      .Method("SetOn", &GUIButtonOnOffBase::SetOn)
      .Method("SetOff", &GUIButtonOnOffBase::SetOff);
  engine::RegisterComponent<GUIButtonSwap>("GUIButtonSwap");
  engine::RegisterComponent<GUIMainOptionBtn>("GUIMainOptionBtn")
      .Method("OnBtn", &GUIMainOptionBtn::OnBtn)
      .Method("OffBtn", &GUIMainOptionBtn::OffBtn);
  // Adds no methods of its own; OnBtn and OffBtn are listed on the base it names.
  engine::RegisterComponent<GUIMainOptionToggle>("GUIMainOptionToggle").Base("GUIMainOptionBtn");
  engine::RegisterComponent<GUIButtonCtrl>("GUIButtonCtrl");
  engine::RegisterComponent<GUIDoubleSprBtn>("GUIDoubleSprBtn");
  engine::RegisterComponent<GUIManySprBtns>("GUIManySprBtns");
  engine::RegisterComponent<GButtonFunction>("GButtonFunction");
  engine::RegisterComponent<GUICheckCtrl>("GUICheckCtrl");
  // Initialize is published here, so the group can also be set up by a call through its name.
  engine::RegisterComponent<GUIRadioCtrl>("GUIRadioCtrl").Method("Initialize", &GUIRadioCtrl::Initialize);
  engine::RegisterComponent<GUIRadioItem>("GUIRadioItem");
  // The one type of this group that is a window, hence the GUIWndBase base.
  engine::RegisterComponent<GUIComboboxCtrl>("GUIComboboxCtrl").Base("GUIWndBase");
}

// Small standalone parts; apart from the frame rate window they name no base.
void RegisterSmallWidgetComponentTypes() {
  engine::RegisterComponent<GUIAnchor>("GUIAnchor");
  engine::RegisterComponent<GUIAreaMapTextureInfo>("GUIAreaMapTextureInfo");
  engine::RegisterComponent<GUIFPS>("GUIFPS").Base("GUIWndBase");
  engine::RegisterComponent<GUIMultiLabel>("GUIMultiLabel");
  engine::RegisterComponent<GUINewMark>("GUINewMark")
      .Method("SetOn", &GUINewMark::SetOn)
      .Method("SetOff", &GUINewMark::SetOff);
  // The list of template views is not named here: the class describes that field itself through
  // BOOST_DESCRIBE_CLASS.
  engine::RegisterComponent<GUISceneInfo>("GUISceneInfo");
  // Change is the only method published; ShowFirst and ShowSecond stay reachable from C++ but are
  // not registered by name.
  engine::RegisterComponent<GUISwitchGameObject>("GUISwitchGameObject").Method("Change", &GUISwitchGameObject::Change);
  engine::RegisterComponent<GUISwapLabel>("GUISwapLabel");
}

// Tabs, menus and page changing: the parts that move the player between views.
void RegisterPagingComponentTypes() {
  engine::RegisterComponent<GUITabCtrl>("GUITabCtrl").Base("GUIWndBase");
  // GUITabItem is reached here through ui/framework/GUITabItem.h, not through the header in the
  // widgets folder.
  engine::RegisterComponent<GUITabItem>("GUITabItem");
  using M = GUIMenuWndBase;
  // The ten click handlers are separate methods, one for each menu place, as a name alone picks
  // the place. The spelling On_ClickEigth is the same in the string and in the class; changing the
  // string alone would register a different name and leave callers of the present one without a
  // match.
  engine::RegisterComponent<M>("GUIMenuWndBase")
      .Base("GUIWndBase")
      .Method("On_ClickFirst", &M::On_ClickFirst)
      .Method("On_ClickSecond", &M::On_ClickSecond)
      .Method("On_ClickThird", &M::On_ClickThird)
      .Method("On_ClickFourth", &M::On_ClickFourth)
      .Method("On_ClickFifth", &M::On_ClickFifth)
      .Method("On_ClickSixth", &M::On_ClickSixth)
      .Method("On_ClickSeventh", &M::On_ClickSeventh)
      .Method("On_ClickEigth", &M::On_ClickEigth)
      .Method("On_ClickNinth", &M::On_ClickNinth)
      .Method("On_ClickTenth", &M::On_ClickTenth)
      .Method("On_Back", &M::On_Back);
  // On_Click is listed on the base alone; the string variant below names that base and adds
  // nothing.
  engine::RegisterComponent<GUIMenuTap_Base>("GUIMenuTap_Base").Method("On_Click", &GUIMenuTap_Base::On_Click);
  engine::RegisterComponent<GUIMenuTap_UIString>("GUIMenuTap_UIString").Base("GUIMenuTap_Base");
  engine::RegisterComponent<GUIMenuTap_Manager>("GUIMenuTap_Manager");
  // Names GUIMenuTap_Manager, registered just above, as its base.
  engine::RegisterComponent<GUIMenuTapChange_Manager>("GUIMenuTapChange_Manager").Base("GUIMenuTap_Manager");
  using P = GUIPageChanger;
  // The two directions are separate methods, so a call by name needs no argument to tell them
  // apart.
  engine::RegisterComponent<P>("GUIPageChanger")
      .Method("MoveRight", &P::MoveRight)
      .Method("MoveLeft", &P::MoveLeft);
}

// The long tap guide with its two fades, and the helpers that size or clip a widget.
void RegisterFadeComponentTypes() {
  engine::RegisterComponent<GUILongTapUseGuide>("GUILongTapUseGuide")
      .Method("FadeIn", &GUILongTapUseGuide::FadeIn)
      .Method("FadeOut", &GUILongTapUseGuide::FadeOut);
  // Registered by name only. The class finds its widget in Awake on its own object, and Resize is
  // not published, so it has to be called from C++.
  engine::RegisterComponent<GUIWidgetResizer>("GUIWidgetResizer");
  engine::RegisterComponent<GUIClipWidget>("GUIClipWidget");
}

// The console window and its two kinds of list rows.
void RegisterConsoleComponentTypes() {
  engine::RegisterComponent<GUIConsoleWindow>("GUIConsoleWindow").Base("GUIWndBase");
  // The base is named here before RegisterUIWidgetComponentTypes registers it further down, so
  // Base has to accept a name that may not be known yet. Keep that in mind before making it look
  // the name up at once.
  engine::RegisterComponent<GUIConsoleWindow_ScrollViewItem>("GUIConsoleWindow_ScrollViewItem")
      .Base("GUIScrollViewItemBase");
  using B = GUIConsoleWindow_ScrollViewButtonItem;
  // The row with a button differs from the plain row in this registration by its click method
  // alone.
  engine::RegisterComponent<B>("GUIConsoleWindow_ScrollViewButtonItem")
      .Base("GUIScrollViewItemBase")
      .Method("OnBtnClick", &B::OnBtnClick);
}

// Polygons and graphs; the ranked graph names the plain graph control as its base.
void RegisterChartComponentTypes() {
  // Built on the engine's sprite, which is not registered in this function but named by its
  // string.
  engine::RegisterComponent<GUIPolygons>("GUIPolygons").Base("Sprite");
  engine::RegisterComponent<GUIGraphItem>("GUIGraphItem");
  engine::RegisterComponent<GUIGraphCtrl>("GUIGraphCtrl");
  engine::RegisterComponent<GUIGraphCtrlRank>("GUIGraphCtrlRank").Base("GUIGraphCtrl");
}

// The battle invitation and the two membership windows, which all sit on GUIWndBase.
void RegisterFrameComponentTypes() {
  using B = GUIBattleInvite;
  // The strings follow the methods as they are: OnAccept has the prefix and Decline does not, so
  // callers must use exactly these two forms.
  engine::RegisterComponent<B>("GUIBattleInvite")
      .Base("GUIWndBase")
      .Method("OnAccept", &B::OnAccept)
      .Method("Decline", &B::Decline);
  engine::RegisterComponent<GUIMemberShipWindow>("GUIMemberShipWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIMemberShipPopupWindow>("GUIMemberShipPopupWindow").Base("GUIWndBase");
}

// The effect windows, the common result screen and a mixed set of account, attribute and bag
// windows.
void RegisterEffectShellComponentTypes() {
  engine::RegisterComponent<GUIWindowGUIEffect>("GUIWindowGUIEffect").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowGUIEffectTop>("GUIWindowGUIEffectTop").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowGUIEffectTopMost>("GUIWindowGUIEffectTopMost").Base("GUIWndBase");
  // On_Back is virtual, so a call through this member pointer runs the override of a derived
  // result screen. The base version closes the window.
  engine::RegisterComponent<GUIResult_Window>("GUIResult_Window")
      .Base("GUIWndBase")
      .Method("On_Back", &GUIResult_Window::On_Back);
  engine::RegisterComponent<GUIAnimation>("GUIAnimation").Method("OnCloseUI", &GUIAnimation::OnCloseUI);
  engine::RegisterComponent<GUIActiveMgr>("GUIActiveMgr");
  engine::RegisterComponent<GUIAccountInfoWindow>("GUIAccountInfoWindow").Base("GUIWndBase");
  // Base and Method chain on the same registration, so the window base and the close handler
  // belong to this one type.
  engine::RegisterComponent<GUIAccountInfo>("GUIAccountInfo").Base("GUIWndBase").Method("OnClose", &GUIAccountInfo::OnClose);
  engine::RegisterComponent<GUIAttribute>("GUIAttribute").Base("GUIWndBase");
  engine::RegisterComponent<GUIBag>("GUIBag").Base("GUIWndBase");
}

// Gauges, the progress bar and the number displays; the avatar's gauge names the common gauge
// registered before it.
void RegisterBarComponentTypes() {
  engine::RegisterComponent<GUIGageBase>("GUIGageBase");
  engine::RegisterComponent<GUIAvatarHPGage>("GUIAvatarHPGage").Base("GUIGageBase");
  engine::RegisterComponent<GUIProgressBar>("GUIProgressBar");
  engine::RegisterComponent<GUIGoldFlow>("GUIGoldFlow");
  engine::RegisterComponent<GUIAmountDisplay>("GUIAmountDisplay");
}

}  // namespace

// Call this once the engine can take registrations and before anything looks these types up by
// name. Types outside the groups are registered in place.
void RegisterUIWidgetComponentTypes() {
  RegisterUIPopupComponentTypes();
  engine::RegisterComponent<GUIPrefab_Base>("GUIPrefab_Base");
  engine::RegisterComponent<GUIObject_Switcher>("GUIObject_Switcher");
  // The default text can be set through a call by name, besides the SetText that C++ code uses.
  engine::RegisterComponent<GUIKavraFont>("GUIKavraFont")
      .Method("SetDefaultUIString", &GUIKavraFont::SetDefaultUIString);
  engine::RegisterComponent<GUICtrl_Base>("GUICtrl_Base");
  // Names the touchable control registered just above as its base.
  engine::RegisterComponent<GUIIconSimpleCtrl>("GUIIconSimpleCtrl").Base("GUICtrl_Base");

  // A group left out of this list would still compile, but its types would be missing from the
  // registry.
  RegisterButtonComponentTypes();
  RegisterSmallWidgetComponentTypes();
  RegisterPagingComponentTypes();
  RegisterBarComponentTypes();
  RegisterFadeComponentTypes();
  RegisterConsoleComponentTypes();
  RegisterChartComponentTypes();
  RegisterFrameComponentTypes();
  RegisterEffectShellComponentTypes();

  using Item = GUIScrollViewItemBase;
  // OnAlloc and OnFree are published on the base. The three item types below name it as their base
  // and list no methods, as do the console rows registered earlier.
  engine::RegisterComponent<Item>("GUIScrollViewItemBase")
      .Method("OnAlloc", &Item::OnAlloc)
      .Method("OnFree", &Item::OnFree);
  engine::RegisterComponent<GUIScrollViewItem_ItemSlot>("GUIScrollViewItem_ItemSlot").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUIScrollViewItem_MsnSlot>("GUIScrollViewItem_MsnSlot").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUIScrollViewItemEmpty>("GUIScrollViewItemEmpty").Base("GUIScrollViewItemBase");

  using S = GUIScrollView;
  // The four layout settings are properties and not plain fields, so a write by name goes through
  // the setter and whatever it does besides storing the value.
  engine::RegisterComponent<S>("GUIScrollView")
      .Base("GUIWndBase")
      .Property("MultipleColumn", &S::MultipleColumn, &S::SetMultipleColumn)
      .Property("AscendingOrder", &S::AscendingOrder, &S::SetAscendingOrder)
      .Property("Axis", &S::Axis, &S::SetAxis)
      .Property("PullContentIntoClipArea", &S::PullContentIntoClipArea, &S::SetPullContentIntoClipArea);
  engine::RegisterComponent<GUI_Scroller>("GUI_Scroller").Base("GUIWndBase");
  engine::RegisterComponent<GRewardBase>("GRewardBase").Base("GUIWndBase");
  // The address is a property, so setting it by name runs SetURL instead of writing a field.
  engine::RegisterComponent<GUIImgDownloader>("GUIImgDownloader")
      .Base("GUIWndBase")
      .Property("URL", &GUIImgDownloader::URL, &GUIImgDownloader::SetURL);
  // CalcDepth is published so that the depths can be worked out by a call through its name.
  engine::RegisterComponent<GRelativeDepthCalculator>("GRelativeDepthCalculator")
      .Method("CalcDepth", &GRelativeDepthCalculator::CalcDepth);
}
