#include "ui/widgets/UIWidgetComponentTypes.h"

#include "ui/widgets/UIPopupComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapContent.h"
#include "ui/widgets/GRelativeDepthCalculator.h"
#include "ui/widgets/GUIAccountInfo.h"
#include "ui/widgets/GUIAccountInfoWindow.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIAnimation.h"
#include "ui/widgets/GUIAttribute.h"
#include "ui/widgets/GUIBag.h"
#include "ui/widgets/GUIResult_Window.h"
#include "ui/widgets/GUIWindowGUIEffect.h"
#include "ui/widgets/GUIWindowGUIEffectTopMost.h"
#include "ui/widgets/GUIBattleInvite.h"
#include "ui/widgets/GUIMemberShipPopupWindow.h"
#include "ui/widgets/GUIMemberShipWindow.h"
#include "ui/widgets/GUIGraphCtrlRank.h"
#include "ui/widgets/GUIPolygons.h"
#include "ui/widgets/GUIConsoleWindow.h"
#include "ui/widgets/GUIConsoleWindow_ScrollViewButtonItem.h"
#include "ui/widgets/GUIConsoleWindow_ScrollViewItem.h"
#include "ui/widgets/GUIClipWidget.h"
#include "ui/widgets/GUILongTapUseGuide.h"
#include "ui/widgets/GUIWidgetResizer.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/GUIAvatarHPGage.h"
#include "ui/widgets/GUIGoldFlow.h"
#include "ui/widgets/GUIMenuTapChange_Manager.h"
#include "ui/widgets/GUIMenuTap_UIString.h"
#include "ui/widgets/GUIMenuWndBase.h"
#include "ui/widgets/GUIPageChanger.h"
#include "ui/widgets/GUIProgressBar.h"
#include "ui/widgets/GUITabCtrl.h"
#include "ui/widgets/GUITabItem.h"
#include "ui/widgets/GButtonFunction.h"
#include "ui/widgets/GUIAnchor.h"
#include "ui/widgets/GUIAreaMapTextureInfo.h"
#include "ui/widgets/GUIButtonChange.h"
#include "ui/widgets/GUIButtonChangeMemberShip.h"
#include "ui/widgets/GUIButtonCtrl.h"
#include "ui/widgets/GUIButtonOnOffBase.h"
#include "ui/widgets/GUIButtonSwap.h"
#include "ui/widgets/GUICheckCtrl.h"
#include "ui/widgets/GUIComboboxCtrl.h"
#include "ui/widgets/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIFPS.h"
#include "ui/widgets/GUIMainOptionToggle.h"
#include "ui/widgets/GUIManySprBtns.h"
#include "ui/widgets/GUIMultiLabel.h"
#include "ui/widgets/GUINewMark.h"
#include "ui/widgets/GUIRadioCtrl.h"
#include "ui/widgets/GUIRadioItem.h"
#include "ui/widgets/GUISceneInfo.h"
#include "ui/widgets/GUISwapLabel.h"
#include "ui/widgets/GUISwitchGameObject.h"
#include "ui/widgets/GUICtrl_Base.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/GUIImgDownloader.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIScrollView.h"
#include "ui/widgets/GUIScrollViewItemBase.h"
#include "ui/widgets/GUI_Scroller.h"

namespace {

void RegisterButtonComponentTypes() {
  using BC = GUIButtonChange;
  engine::RegisterComponent<BC>("GUIButtonChange")
      .Field("m_eButtonIdx", &BC::m_eButtonIdx)
      .Field("m_BtnOn", &BC::m_BtnOn)
      .Field("m_BtnOff", &BC::m_BtnOff)
      .Field("m_bOn", &BC::m_bOn);
  engine::RegisterComponent<GUIButtonChangeMemberShip>("GUIButtonChangeMemberShip")
      .Base("GUIButtonChange")
      .Field("m_AnimObj", &GUIButtonChangeMemberShip::m_AnimObj);
  engine::RegisterComponent<GUIButtonOnOffBase>("GUIButtonOnOffBase")
      .Field("On", &GUIButtonOnOffBase::On)
      .Field("Off", &GUIButtonOnOffBase::Off)
      .Method("SetOn", &GUIButtonOnOffBase::SetOn)
      .Method("SetOff", &GUIButtonOnOffBase::SetOff);
  engine::RegisterComponent<GUIButtonSwap>("GUIButtonSwap")
      .Field("On", &GUIButtonSwap::On)
      .Field("Off", &GUIButtonSwap::Off);
  engine::RegisterComponent<GUIMainOptionBtn>("GUIMainOptionBtn")
      .Field("On", &GUIMainOptionBtn::On)
      .Field("Off", &GUIMainOptionBtn::Off)
      .Method("OnBtn", &GUIMainOptionBtn::OnBtn)
      .Method("OffBtn", &GUIMainOptionBtn::OffBtn);
  engine::RegisterComponent<GUIMainOptionToggle>("GUIMainOptionToggle").Base("GUIMainOptionBtn");
  engine::RegisterComponent<GUIButtonCtrl>("GUIButtonCtrl").Field("m_Button", &GUIButtonCtrl::m_Button);
  using DS = GUIDoubleSprBtn;
  engine::RegisterComponent<DS>("GUIDoubleSprBtn")
      .Field("m_SprActive", &DS::m_SprActive)
      .Field("m_SprDisable", &DS::m_SprDisable)
      .Field("m_MainTex", &DS::m_MainTex)
      .Field("m_SubTex", &DS::m_SubTex)
      .Field("m_Acitve", &DS::m_Acitve);
  engine::RegisterComponent<GUIManySprBtns>("GUIManySprBtns").Field("m_Datas", &GUIManySprBtns::m_Datas);
  engine::RegisterComponent<GButtonFunction>("GButtonFunction");
  engine::RegisterComponent<GUICheckCtrl>("GUICheckCtrl")
      .Field("m_stateON", &GUICheckCtrl::m_stateON)
      .Field("m_stateOFF", &GUICheckCtrl::m_stateOFF)
      .Field("m_bState", &GUICheckCtrl::m_bState);
  engine::RegisterComponent<GUIRadioCtrl>("GUIRadioCtrl").Method("Initialize", &GUIRadioCtrl::Initialize);
  engine::RegisterComponent<GUIRadioItem>("GUIRadioItem")
      .Field("m_stateON", &GUIRadioItem::m_stateON)
      .Field("m_stateOFF", &GUIRadioItem::m_stateOFF);
  engine::RegisterComponent<GUIComboboxCtrl>("GUIComboboxCtrl")
      .Base("GUIWndBase")
      .Field("m_objContent", &GUIComboboxCtrl::m_objContent);
}

void RegisterSmallWidgetComponentTypes() {
  engine::RegisterComponent<GUIAnchor>("GUIAnchor")
      .Field("Side", &GUIAnchor::Side)
      .Field("m_RelativeOffset", &GUIAnchor::m_RelativeOffset);
  engine::RegisterComponent<GUIAreaMapTextureInfo>("GUIAreaMapTextureInfo")
      .Field("AreaMapTextures", &GUIAreaMapTextureInfo::AreaMapTextures);
  engine::RegisterComponent<GUIFPS>("GUIFPS").Base("GUIWndBase");
  engine::RegisterComponent<GUIMultiLabel>("GUIMultiLabel").Field("m_UIData", &GUIMultiLabel::m_UIData);
  engine::RegisterComponent<GUINewMark>("GUINewMark")
      .Field("New", &GUINewMark::New)
      .Method("SetOn", &GUINewMark::SetOn)
      .Method("SetOff", &GUINewMark::SetOff);
  engine::RegisterComponent<GUISceneInfo>("GUISceneInfo").Field("lstPrefabInfo", &GUISceneInfo::lstPrefabInfo);
  engine::RegisterComponent<GUISwitchGameObject>("GUISwitchGameObject")
      .Field("Target", &GUISwitchGameObject::Target)
      .Method("Change", &GUISwitchGameObject::Change);
  engine::RegisterComponent<GUISwapLabel>("GUISwapLabel").Field("BonusTitle", &GUISwapLabel::BonusTitle);
}

void RegisterPagingComponentTypes() {
  engine::RegisterComponent<GUITabCtrl>("GUITabCtrl").Base("GUIWndBase");
  engine::RegisterComponent<GUITabItem>("GUITabItem")
      .Field("m_listContent", &GUITabItem::m_listContent)
      .Field("m_stateON", &GUITabItem::m_stateON)
      .Field("m_stateOFF", &GUITabItem::m_stateOFF);
  using M = GUIMenuWndBase;
  engine::RegisterComponent<M>("GUIMenuWndBase")
      .Base("GUIWndBase")
      .Field("m_UIDatas", &M::m_UIDatas)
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
  using T = GUIMenuTap_Base;
  engine::RegisterComponent<T>("GUIMenuTap_Base")
      .Field("m_Btn", &T::m_Btn)
      .Field("m_DeActive", &T::m_DeActive)
      .Method("On_Click", &T::On_Click);
  engine::RegisterComponent<GUIMenuTap_UIString>("GUIMenuTap_UIString").Base("GUIMenuTap_Base");
  engine::RegisterComponent<GUIMenuTap_Manager>("GUIMenuTap_Manager")
      .Field("m_UISlots", &GUIMenuTap_Manager::m_UISlots);
  engine::RegisterComponent<GUIMenuTapChange_Manager>("GUIMenuTapChange_Manager")
      .Base("GUIMenuTap_Manager")
      .Field("m_PageChanger", &GUIMenuTapChange_Manager::m_PageChanger);
  using P = GUIPageChanger;
  engine::RegisterComponent<P>("GUIPageChanger")
      .Field("ViewUICount", &P::ViewUICount)
      .Field("m_PageCount", &P::m_PageCount)
      .Field("m_LeftOn", &P::m_LeftOn)
      .Field("m_LeftOff", &P::m_LeftOff)
      .Field("m_RightOn", &P::m_RightOn)
      .Field("m_RightOff", &P::m_RightOff)
      .Method("MoveRight", &P::MoveRight)
      .Method("MoveLeft", &P::MoveLeft);
}

void RegisterFadeComponentTypes() {
  engine::RegisterComponent<GUILongTapUseGuide>("GUILongTapUseGuide")
      .Method("FadeIn", &GUILongTapUseGuide::FadeIn)
      .Method("FadeOut", &GUILongTapUseGuide::FadeOut);
  engine::RegisterComponent<GUIWidgetResizer>("GUIWidgetResizer");
  engine::RegisterComponent<GUIClipWidget>("GUIClipWidget").Field("m_listTargets", &GUIClipWidget::m_listTargets);
}

void RegisterConsoleComponentTypes() {
  engine::RegisterComponent<GUIConsoleWindow>("GUIConsoleWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIConsoleWindow_ScrollViewItem>("GUIConsoleWindow_ScrollViewItem")
      .Base("GUIScrollViewItemBase")
      .Field("text", &GUIConsoleWindow_ScrollViewItem::text);
  using B = GUIConsoleWindow_ScrollViewButtonItem;
  engine::RegisterComponent<B>("GUIConsoleWindow_ScrollViewButtonItem")
      .Base("GUIScrollViewItemBase")
      .Field("btnText", &B::btnText)
      .Field("sprON", &B::sprON)
      .Field("sprOFF", &B::sprOFF)
      .Field("isRadioButton", &B::isRadioButton)
      .Field("isCheckButton", &B::isCheckButton)
      .Method("OnBtnClick", &B::OnBtnClick);
}

void RegisterChartComponentTypes() {
  engine::RegisterComponent<GUIPolygons>("GUIPolygons").Base("Sprite").Field("m_listWeight", &GUIPolygons::m_listWeight);
  using I = GUIGraphItem;
  engine::RegisterComponent<I>("GUIGraphItem")
      .Field("m_GraphType", &I::m_GraphType)
      .Field("m_Bottom", &I::m_Bottom)
      .Field("m_Top", &I::m_Top)
      .Field("MaxHeight", &I::MaxHeight);
  engine::RegisterComponent<GUIGraphCtrl>("GUIGraphCtrl").Field("m_ListGraph", &GUIGraphCtrl::m_ListGraph);
  using R = GUIGraphCtrlRank;
  engine::RegisterComponent<R>("GUIGraphCtrlRank")
      .Base("GUIGraphCtrl")
      .Field("m_Camera", &R::m_Camera)
      .Field("NowRank", &R::NowRank)
      .Field("TotalUser", &R::TotalUser)
      .Field("LastWeekRank", &R::LastWeekRank)
      .Field("LabelRootTrans", &R::LabelRootTrans)
      .Field("LeftTop", &R::LeftTop)
      .Field("MidTop", &R::MidTop)
      .Field("RightTop", &R::RightTop);
}

void RegisterFrameComponentTypes() {
  using B = GUIBattleInvite;
  engine::RegisterComponent<B>("GUIBattleInvite")
      .Base("GUIWndBase")
      .Field("m_Gage", &B::m_Gage)
      .Field("m_Time", &B::m_Time)
      .Field("m_Context", &B::m_Context)
      .Method("OnAccept", &B::OnAccept)
      .Method("Decline", &B::Decline);
  engine::RegisterComponent<GUIMemberShipWindow>("GUIMemberShipWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIMemberShipPopupWindow>("GUIMemberShipPopupWindow").Base("GUIWndBase");
}

void RegisterEffectShellComponentTypes() {
  engine::RegisterComponent<GUIWindowGUIEffect>("GUIWindowGUIEffect").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowGUIEffectTop>("GUIWindowGUIEffectTop").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowGUIEffectTopMost>("GUIWindowGUIEffectTopMost").Base("GUIWndBase");
  using R = GUIResult_Window;
  engine::RegisterComponent<R>("GUIResult_Window")
      .Base("GUIWndBase")
      .Field("m_Title", &R::m_Title)
      .Field("m_SubTitles", &R::m_SubTitles)
      .Field("m_Explain", &R::m_Explain)
      .Field("m_BGWidget", &R::m_BGWidget)
      .Field("m_FrontWidget", &R::m_FrontWidget)
      .Field("m_ResPopUp", &R::m_ResPopUp)
      .Field("m_CanBackWaitTime", &R::m_CanBackWaitTime)
      .Method("On_Back", &R::On_Back);
  engine::RegisterComponent<GUIAnimation>("GUIAnimation")
      .Field("Obj", &GUIAnimation::Obj)
      .Method("OnCloseUI", &GUIAnimation::OnCloseUI);
  engine::RegisterComponent<GUIActiveMgr>("GUIActiveMgr").Field("m_Data", &GUIActiveMgr::m_Data);
  engine::RegisterComponent<GUIAccountInfoWindow>("GUIAccountInfoWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIAccountInfo>("GUIAccountInfo").Base("GUIWndBase").Method("OnClose", &GUIAccountInfo::OnClose);
  engine::RegisterComponent<GUIAttribute>("GUIAttribute").Base("GUIWndBase");
  engine::RegisterComponent<GUIBag>("GUIBag").Base("GUIWndBase");
}

void RegisterBarComponentTypes() {
  using G = GUIGageBase;
  engine::RegisterComponent<G>("GUIGageBase")
      .Field("m_SprBG", &G::m_SprBG)
      .Field("m_SprGage", &G::m_SprGage)
      .Field("m_SprGageBack", &G::m_SprGageBack)
      .Field("m_WidgetGage", &G::m_WidgetGage)
      .Field("FullWidthSize", &G::FullWidthSize)
      .Field("FullHeightSize", &G::FullHeightSize);
  engine::RegisterComponent<GUIAvatarHPGage>("GUIAvatarHPGage")
      .Base("GUIGageBase")
      .Field("m_GText", &GUIAvatarHPGage::m_GText);
  engine::RegisterComponent<GUIProgressBar>("GUIProgressBar")
      .Field("m_Text", &GUIProgressBar::m_Text)
      .Field("m_Sprite", &GUIProgressBar::m_Sprite);
  engine::RegisterComponent<GUIGoldFlow>("GUIGoldFlow").Field("m_Duration", &GUIGoldFlow::m_Duration);
  engine::RegisterComponent<GUIAmountDisplay>("GUIAmountDisplay")
      .Field("m_LabelCountCur", &GUIAmountDisplay::m_LabelCountCur)
      .Field("m_LabelCountMax", &GUIAmountDisplay::m_LabelCountMax)
      .Field("m_LabelCountNotEnough", &GUIAmountDisplay::m_LabelCountNotEnough);
}

}  // namespace

void RegisterUIWidgetComponentTypes() {
  RegisterUIPopupComponentTypes();
  engine::RegisterComponent<GUIKavraFont>("GUIKavraFont")
      .Field("m_typeUIString", &GUIKavraFont::m_typeUIString)
      .Method("SetDefaultUIString", &GUIKavraFont::SetDefaultUIString);
  using Ctrl = GUICtrl_Base;
  engine::RegisterComponent<Ctrl>("GUICtrl_Base")
      .Field("m_LongTapTime", &Ctrl::m_LongTapTime)
      .Field("ScaleRatio", &Ctrl::ScaleRatio)
      .Field("ScaleInTime", &Ctrl::ScaleInTime)
      .Field("ScaleOutTime", &Ctrl::ScaleOutTime)
      .Field("ScaleTarget", &Ctrl::ScaleTarget)
      .Field("m_Type", &Ctrl::m_Type);
  engine::RegisterComponent<GUIIconSimpleCtrl>("GUIIconSimpleCtrl")
      .Base("GUICtrl_Base")
      .Field("m_CanClicked", &GUIIconSimpleCtrl::m_CanClicked);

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
  engine::RegisterComponent<Item>("GUIScrollViewItemBase")
      .Method("OnAlloc", &Item::OnAlloc)
      .Method("OnFree", &Item::OnFree);
  engine::RegisterComponent<GUIScrollViewItem_ItemSlot>("GUIScrollViewItem_ItemSlot").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUIScrollViewItem_MsnSlot>("GUIScrollViewItem_MsnSlot").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUIScrollViewItemEmpty>("GUIScrollViewItemEmpty").Base("GUIScrollViewItemBase");

  using S = GUIScrollView;
  engine::RegisterComponent<S>("GUIScrollView")
      .Base("GUIWndBase")
      .Field("m_Wrap", &S::m_Wrap)
      .Field("m_Grid", &S::m_Grid)
      .Field("m_ScrollViewItem", &S::m_ScrollViewItem)
      .Property("MultipleColumn", &S::MultipleColumn, &S::SetMultipleColumn)
      .Property("AscendingOrder", &S::AscendingOrder, &S::SetAscendingOrder)
      .Property("Axis", &S::Axis, &S::SetAxis)
      .Property("PullContentIntoClipArea", &S::PullContentIntoClipArea, &S::SetPullContentIntoClipArea);
  engine::RegisterComponent<GUI_Scroller>("GUI_Scroller")
      .Base("GUIWndBase")
      .Field("m_ScrollView", &GUI_Scroller::m_ScrollView)
      .Field("m_Scroll", &GUI_Scroller::m_Scroll)
      .Field("m_Grid", &GUI_Scroller::m_Grid);
  engine::RegisterComponent<GUIImgDownloader>("GUIImgDownloader")
      .Base("GUIWndBase")
      .Property("URL", &GUIImgDownloader::URL, &GUIImgDownloader::SetURL);
  engine::RegisterComponent<GRelativeDepthCalculator>("GRelativeDepthCalculator")
      .Method("CalcDepth", &GRelativeDepthCalculator::CalcDepth);
}
