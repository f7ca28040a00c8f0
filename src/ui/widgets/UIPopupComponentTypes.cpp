#include "ui/widgets/UIPopupComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GPacketWaitUi.h"
#include "ui/widgets/GUIMessageBox.h"
#include "ui/widgets/GUISystemMessageBox.h"
#include "ui/widgets/GWndToolTipBase.h"
#include "ui/widgets/GWndToolTip_HudGoods.h"
#include "ui/widgets/GWndToolTip_OnlyText.h"
#include "engine/widgets/RichTextLabel.h"

void RegisterUIPopupComponentTypes() {
  using M = GUIMessageBox;
  engine::RegisterComponent<M>("GUIMessageBox")
      .Base("GUIWndBase")
      .Field("Notice", &M::Notice)
      .Field("Text", &M::Text)
      .Field("OnlyOKButton", &M::OnlyOKButton)
      .Field("OKButton", &M::OKButton)
      .Field("CancelButton", &M::CancelButton)
      .Field("MessageBoxFrame", &M::MessageBoxFrame)
      .Field("MessageBoxBG", &M::MessageBoxBG)
      .Method("OnlyOK", &M::OnlyOK)
      .Method("OK", &M::OK)
      .Method("Cancel", &M::Cancel);
  using S = GUISystemMessageBox;
  engine::RegisterComponent<S>("GUISystemMessageBox")
      .Base("GUIWndBase")
      .Field("BasicBG", &S::BasicBG)
      .Field("label", &S::label)
      .Field("tween", &S::tween)
      .Field("Sprite_TopLine", &S::Sprite_TopLine)
      .Field("Sprite_BotLine", &S::Sprite_BotLine)
      .Field("Sprite_BG", &S::Sprite_BG);
  engine::RegisterComponent<GPacketWaitUi>("GPacketWaitUi")
      .Base("GUIWndBase")
      .Field("m_LabelMessage", &GPacketWaitUi::m_LabelMessage)
      .Field("m_Circle", &GPacketWaitUi::m_Circle)
      .Field("m_Speed", &GPacketWaitUi::m_Speed);
  engine::RegisterComponent<GWndToolTipBase>("GWndToolTipBase")
      .Base("GUIWndBase")
      .Field("m_objTarget", &GWndToolTipBase::m_objTarget)
      .Field("m_ContentRoot", &GWndToolTipBase::m_ContentRoot)
      .Property("CloseTooltip_TouchUpEvent", &GWndToolTipBase::CloseTooltip_TouchUpEvent,
                &GWndToolTipBase::SetCloseTooltip_TouchUpEvent)
      .Property("CloseTooltip_DontHover", &GWndToolTipBase::CloseTooltip_DontHover,
                &GWndToolTipBase::SetCloseTooltip_DontHover);
  engine::RegisterComponent<GWndToolTip_OnlyText>("GWndToolTip_OnlyText")
      .Base("GWndToolTipBase")
      .Field("m_Html", &GWndToolTip_OnlyText::m_Html)
      .Property("MaxWidth", &GWndToolTip_OnlyText::MaxWidth, &GWndToolTip_OnlyText::SetMaxWidth);
  using H = GWndToolTip_HudGoods;
  engine::RegisterComponent<H>("GWndToolTip_HudGoods")
      .Base("GUIWndBase")
      .Field("m_GoodsName", &H::m_GoodsName)
      .Field("m_GoodsValue", &H::m_GoodsValue)
      .Field("m_GoodsDesc", &H::m_GoodsDesc)
      .Field("m_BasePos", &H::m_BasePos);
}
