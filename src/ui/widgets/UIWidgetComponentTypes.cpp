#include "ui/widgets/UIWidgetComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapContent.h"
#include "ui/widgets/GRelativeDepthCalculator.h"
#include "ui/widgets/GUICtrl_Base.h"
#include "ui/widgets/GUIImgDownloader.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIScrollView.h"
#include "ui/widgets/GUIScrollViewItemBase.h"
#include "ui/widgets/GUI_Scroller.h"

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
