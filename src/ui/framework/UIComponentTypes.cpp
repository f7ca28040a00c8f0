/*
 * Ties the framework's component classes to string names in one function, so a class and its text
 * name meet only through the rows here. Some rows also name a base entry, and some list handlers
 * as pairs of a text name and a member function. Window parts such as GUIEffect point at the
 * "GUIWndBase" entry and list no notification handlers of their own. The strings are matched at
 * run time, so renaming a class or a method in C++ leaves its text name unchanged.
 */
#include "ui/framework/UIComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/framework/ease/GEaseMoveMgr.h"
#include "ui/framework/GUIEffect.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/framework/fade/GUIFadeOut.h"
#include "masterdata/store/GGameStringTagFormat.h"
#include "ui/framework/render3d/GUI3dLight.h"
#include "ui/framework/render3d/GUI3dRenderCamera.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/GScrollBar.h"
#include "ui/framework/GUIFlipper.h"
#include "ui/framework/GToolTipText.h"
#include "ui/framework/GUIFxComponent.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/GUINotifyMsgDispatcher.h"
#include "ui/framework/UILoadingBase.h"
#include "ui/framework/GUIPoolMgr.h"
#ifdef CLIENT_DEVELOPER_TOOLS
#include "ui/framework/devtools/GUI_DialogNpcTest.h"
#endif
#include "ui/framework/GUITabItem.h"

void RegisterUIComponentTypes() {
  // The window part base: interface notifications call its callbacks by name
  // ("on" + the notification's kind, GUIWndBase::NotifyMsgDispense).
  using W = GUIWndBase;
  // Each text name must equal "on" plus the enumerator's name in eNOTIFY_MSG: Click gives
  // "onClick", ChangeSelectedTabItem gives "onChangeSelectedTabItem". The kinds 0 to 13 have a row
  // here, and Max has none. A new kind needs its own row.
  engine::RegisterComponent<W>("GUIWndBase")
      .Method("onSelect", &W::onSelect)
      .Method("onPress", &W::onPress)
      .Method("onClick", &W::onClick)
      .Method("onDoubleClick", &W::onDoubleClick)
      .Method("onToolTip", &W::onToolTip)
      .Method("onKey", &W::onKey)
      .Method("onDrop", &W::onDrop)
      .Method("onDrag", &W::onDrag)
      .Method("onDragStart", &W::onDragStart)
      .Method("onDragOver", &W::onDragOver)
      .Method("onDragOut", &W::onDragOut)
      .Method("onDragEnd", &W::onDragEnd)
      .Method("onChange", &W::onChange)
      .Method("onChangeSelectedTabItem", &W::onChangeSelectedTabItem);
  engine::RegisterComponent<GUIFlipper>("GUIFlipper");
  engine::RegisterComponent<GUIMgr>("GUIMgr");
  // The base is given as text and has to repeat the name registered above letter for letter; the
  // compiler does not check it.
  engine::RegisterComponent<GUIEffect>("GUIEffect").Base("GUIWndBase");
  engine::RegisterComponent<GUIFontAnimation>("GUIFontAnimation");
  engine::RegisterComponent<GUIFadeOut>("GUIFadeOut").Base("GUIWndBase");
  engine::RegisterComponent<GGameStringFormatTest>("GGameStringFormatTest");
  engine::RegisterComponent<GUIPoolMgr>("GUIPoolMgr");
  engine::RegisterComponent<GUIFxMgr>("GUIFxMgr");
  engine::RegisterComponent<GEaseMoveMgr>("GEaseMoveMgr");
  engine::RegisterComponent<GUIFxComponent>("GUIFxComponent");
  engine::RegisterComponent<GUINotifyMsgDispatcher>("GUINotifyMsgDispatcher");
  // This entry names no base, so it lists its own handlers, and just for four of the kinds: click,
  // press, select and change.
  engine::RegisterComponent<GUINotifyMsgSender>("GUINotifyMsgSender")
      .Method("onClick", &GUINotifyMsgSender::onClick)
      .Method("onPress", &GUINotifyMsgSender::onPress)
      .Method("onSelect", &GUINotifyMsgSender::onSelect)
      .Method("onChange", &GUINotifyMsgSender::onChange);
  engine::RegisterComponent<GUITouchPlay>("GUITouchPlay");
  engine::RegisterComponent<GToolTipText>("GToolTipText");
  engine::RegisterComponent<GDebugConsole>("GDebugConsole");
  engine::RegisterComponent<GScrollBar>("GScrollBar");
  // There is no Base call because UILoadingBase has no entry to point at; its two duration fields
  // come in through the class description.
  engine::RegisterComponent<UILoadingPageNone>("UILoadingPageNone");
  // 3D pictures in windows.
  engine::RegisterComponent<GUI3dRenderMgr>("GUI3dRenderMgr");
  engine::RegisterComponent<GUI3dRenderCamera>("GUI3dRenderCamera");
  engine::RegisterComponent<GUI3dUITexture>("GUI3dUITexture").Base("GUIWndBase");
  engine::RegisterComponent<GUI3dLight>("GUI3dLight");
#ifdef CLIENT_DEVELOPER_TOOLS
  // The guard must match the one around the include above, which brings in the class declaration.
  engine::RegisterComponent<GUI_DialogNpcTest>("GUI_DialogNpcTest")
      .Base("GUIWndBase")
      .Method("On_Apply", &GUI_DialogNpcTest::On_Apply)
      .Method("On_Back", &GUI_DialogNpcTest::On_Back);
#endif
}
