/*
 * Fills the engine's component registry with the popup, wait and tooltip classes, tying each C++
 * type to a name. The chained calls add the name of the base and the methods or properties to be
 * reached by name. Renaming a C++ class does not change its string, and by-name callers depend on
 * the string, so a change to one must be followed through to them.
 */
#include "ui/widgets/UIPopupComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/packetwait/GPacketWaitUi.h"
#include "ui/widgets/msgbox/GUIMessageBox.h"
#include "ui/widgets/msgbox/GUIMsgBox.h"
#include "ui/widgets/msgbox/GUISystemMessageBox.h"
#include "ui/framework/GWndToolTipBase.h"
#include "ui/widgets/tooltip/GWndToolTip_HudGoods.h"
#include "ui/widgets/tooltip/GWndToolTip_OnlyText.h"
#include "engine/widgets/RichTextLabel.h"
#include "ui/widgets/packetwait/GPacketWaitWindow.h"
#include "ui/framework/GUIToolTipWindow.h"
#include "ui/widgets/msgbox/GUIWindowSystemMessageBox.h"

void RegisterUIPopupComponentTypes() {
  // The message box window, which the road scripts wait for by name.
  engine::RegisterComponent<GUIMsgBox>("GUIMsgBox");
  using M = GUIMessageBox;
  // Three methods are published by name; a further handler that must be found that way needs its
  // own line.
  engine::RegisterComponent<M>("GUIMessageBox")
      .Base("GUIWndBase")
      .Method("OnlyOK", &M::OnlyOK)
      .Method("OK", &M::OK)
      .Method("Cancel", &M::Cancel);
  engine::RegisterComponent<GUISystemMessageBox>("GUISystemMessageBox").Base("GUIWndBase");
  engine::RegisterComponent<GPacketWaitUi>("GPacketWaitUi").Base("GUIWndBase");
  // A property ties a getter and a setter to one name, so both must deal in the same value.
  engine::RegisterComponent<GWndToolTipBase>("GWndToolTipBase")
      .Base("GUIWndBase")
      .Property("CloseTooltip_TouchUpEvent", &GWndToolTipBase::CloseTooltip_TouchUpEvent,
                &GWndToolTipBase::SetCloseTooltip_TouchUpEvent)
      .Property("CloseTooltip_DontHover", &GWndToolTipBase::CloseTooltip_DontHover,
                &GWndToolTipBase::SetCloseTooltip_DontHover);
  // Names the tooltip base registered just above and adds only its own width.
  engine::RegisterComponent<GWndToolTip_OnlyText>("GWndToolTip_OnlyText")
      .Base("GWndToolTipBase")
      .Property("MaxWidth", &GWndToolTip_OnlyText::MaxWidth, &GWndToolTip_OnlyText::SetMaxWidth);
  // Sits directly under GUIWndBase, so its chain here does not pass through GWndToolTipBase as the
  // text tooltip's does.
  engine::RegisterComponent<GWndToolTip_HudGoods>("GWndToolTip_HudGoods").Base("GUIWndBase");
  // The windows, by class name (GUIMgr::ShowUIByName opens each).
  engine::RegisterComponent<GPacketWaitWindow>("GPacketWaitWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIToolTipWindow>("GUIToolTipWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowSystemMessageBox>("GUIWindowSystemMessageBox").Base("GUIWndBase");
}
