#include "ui/widgets/UIWidgetComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapContent.h"
#include "ui/widgets/GRelativeDepthCalculator.h"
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

}  // namespace

void RegisterUIWidgetComponentTypes() {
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

  RegisterButtonComponentTypes();
  RegisterSmallWidgetComponentTypes();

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
