/*
 * Registers the open field's classes under text names, from the field window and its HUD to the
 * top bar, hot time and blessings. Entries give a base by name and list methods that can be called
 * by name, where the type has them. RegisterHudComponentTypes calls the function late, after the
 * panel set and its own base entries. That matters for GUIHUD_OpenUnit, GUIHUD_OpenBase and
 * GUIHUD_OpenDialogWindow, whose bases GUIHUD_Unit, GUIHUD_Base and GUIDialogBaseWindow are
 * registered by those earlier steps.
 */
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/hud/bless/GUIBlessBuff_Frame.h"
#include "ui/hud/bless/GUIBlessBuff_Slot.h"
#include "ui/hud/bless/GUIBlessInfoWindow.h"
#include "ui/hud/GUIHUD_OpenBase.h"
#include "ui/hud/GUIHUD_OpenDialogWindow.h"
#include "ui/hud/battle/GUIHUD_BattleAura.h"
#include "ui/hud/GUIHUD_OpenUnit.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "ui/hud/hottime/GUIHotTime.h"
#include "ui/hud/hottime/GUIHotTimeInfoWindow.h"
#include "ui/hud/hottime/GUIHotTimeWindow.h"
#include "ui/hud/hottime/GUIHotTime_BlessFrm.h"
#include "ui/hud/hottime/GUIHotTime_Phase.h"
#include "ui/hud/hottime/GUIHotTime_Snippet.h"
#include "ui/hud/GUIJoyStick.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/GUIRotFxBtn.h"
#include "ui/hud/GUIStateMessenger.h"
#include "ui/hud/topbar/GUITopBar.h"
#include "ui/hud/topbar/GUITopBarOptionWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/hud/topbar/GUITopBar_Option.h"
#include "ui/hud/HudComponentTypes.h"
#include "ui/quest/GUIQuest_Title.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"

// A type whose base is also registered here belongs below that base, as GUIHUD_OpenAvatar is below
// GUIHUD_OpenUnit.
void RegisterOpenFieldComponentTypes() {
  // The talking-NPC panel.
  engine::RegisterComponent<GUIStateMessenger>("GUIStateMessenger")
      .Base("GUIWndBase")
      .Method("On_Click", &GUIStateMessenger::On_Click)
      .Method("OnChangeAnimation", &GUIStateMessenger::OnChangeAnimation);

  // The open field's window, its HUD part and the joystick.
  engine::RegisterComponent<GUIOpenFieldWindow>("GUIOpenFieldWindow").Base("GUIWndBase");
  // Binds no methods, so this entry offers none to call by name.
  engine::RegisterComponent<GUIJoyStick>("GUIJoyStick").Base("GUIWndBase");
  // Shares the GUIHUD_Unit root with the battle frames but skips GUIHUD_BattleUnit. OnInfomation
  // is spelled the same in the string and in the method, and the string is the name to use.
  engine::RegisterComponent<GUIHUD_OpenUnit>("GUIHUD_OpenUnit")
      .Base("GUIHUD_Unit")
      .Method("OnPortrait", &GUIHUD_OpenUnit::OnPortrait)
      .Method("OnInfomation", &GUIHUD_OpenUnit::OnInfomation)
      .Method("OnAura", &GUIHUD_OpenUnit::OnAura);
  // The chain by name is GUIHUD_OpenAvatar, GUIHUD_OpenUnit, GUIHUD_Unit, GUIWndBase; the three
  // handlers are listed once, on GUIHUD_OpenUnit.
  engine::RegisterComponent<GUIHUD_OpenAvatar>("GUIHUD_OpenAvatar").Base("GUIHUD_OpenUnit");
  // A new handler on this part has to be added to the list before it can be called by name. Each
  // string repeats its method's name exactly; pairing one with another handler, say
  // OnLeftTop_HotTime with OnLeftMenu_HotTime, would still compile and run the wrong method.
  engine::RegisterComponent<GUIHUD_OpenBase>("GUIHUD_OpenBase")
      .Base("GUIHUD_Base")
      .Method("OnMenuMainBtn", &GUIHUD_OpenBase::OnMenuMainBtn)
      .Method("OnRight_Mission", &GUIHUD_OpenBase::OnRight_Mission)
      .Method("OnRight_NominationGoods", &GUIHUD_OpenBase::OnRight_NominationGoods)
      .Method("OnRightBot_CharacterInfo", &GUIHUD_OpenBase::OnRightBot_CharacterInfo)
      .Method("OnRightBot_CardInfo", &GUIHUD_OpenBase::OnRightBot_CardInfo)
      .Method("OnRightBot_Forge", &GUIHUD_OpenBase::OnRightBot_Forge)
      .Method("OnRightBot_Shop", &GUIHUD_OpenBase::OnRightBot_Shop)
      .Method("OnRightBot_Challange", &GUIHUD_OpenBase::OnRightBot_Challange)
      .Method("OnRightBot_Adventure", &GUIHUD_OpenBase::OnRightBot_Adventure)
      .Method("OnLeftTop_HotTime", &GUIHUD_OpenBase::OnLeftTop_HotTime)
      .Method("OnLeftMenu_HotTime", &GUIHUD_OpenBase::OnLeftMenu_HotTime)
      .Method("OnLeftTop_Mvp", &GUIHUD_OpenBase::OnLeftTop_Mvp)
      .Method("OnLeftMenu_Attendance", &GUIHUD_OpenBase::OnLeftMenu_Attendance)
      .Method("OnLeftMenu_PackageGrow", &GUIHUD_OpenBase::OnLeftMenu_PackageGrow)
      .Method("OnLeftMenu_Package28D", &GUIHUD_OpenBase::OnLeftMenu_Package28D)
      .Method("OnLeftMenu_Bless", &GUIHUD_OpenBase::OnLeftMenu_Bless)
      .Method("OnLeftMenu_InfoBook", &GUIHUD_OpenBase::OnLeftMenu_InfoBook)
      .Method("OnLeftMenu_Ranking", &GUIHUD_OpenBase::OnLeftMenu_Ranking)
      .Method("OnLeftMenu_Community", &GUIHUD_OpenBase::OnLeftMenu_Community)
      .Method("OnLeftMenu_Guild", &GUIHUD_OpenBase::OnLeftMenu_Guild)
      .Method("OnAccountSync", &GUIHUD_OpenBase::OnAccountSync)
      .Method("OnAutoBattle", &GUIHUD_OpenBase::OnAutoBattle)
      .Method("OnNpcShopAda", &GUIHUD_OpenBase::OnNpcShopAda)
      .Method("OnNpcShopLE", &GUIHUD_OpenBase::OnNpcShopLE)
      .Method("OnNpcShopSe", &GUIHUD_OpenBase::OnNpcShopSe)
      .Method("OnNpcDialog_Temp", &GUIHUD_OpenBase::OnNpcDialog_Temp)
      .Method("OnGoRecommendField", &GUIHUD_OpenBase::OnGoRecommendField);

  // Sibling of GUIHUD_BattleDialogWindow, which names the same base.
  engine::RegisterComponent<GUIHUD_OpenDialogWindow>("GUIHUD_OpenDialogWindow").Base("GUIDialogBaseWindow");
  // SetActive is bound on the component, not on its game object, which has a method of the same
  // name.
  engine::RegisterComponent<GUIRotFxBtn>("GUIRotFxBtn")
      .Method("SetActive", &GUIRotFxBtn::SetActive)
      .Method("RemoveFx", &GUIRotFxBtn::RemoveFx);

  // The top bar and its option menu.
  engine::RegisterComponent<GUITopBarWindow>("GUITopBarWindow").Base("GUIWndBase");
  // The bar's handlers are bound on this part; the entry for GUITopBarWindow above has none.
  engine::RegisterComponent<GUITopBar>("GUITopBar")
      .Base("GUIWndBase")
      .Method("OnOption", &GUITopBar::OnOption)
      .Method("OnMessage", &GUITopBar::OnMessage)
      .Method("OnChat", &GUITopBar::OnChat);
  engine::RegisterComponent<GUITopBarOptionWindow>("GUITopBarOptionWindow").Base("GUIWndBase");
  // A different type from GUITopBarOptionWindow despite the close names, so take care which one a
  // template asks for.
  engine::RegisterComponent<GUITopBar_Option>("GUITopBar_Option").Base("GUIWndBase");

  // Hot time and blessings.
  engine::RegisterComponent<GUIHotTimeWindow>("GUIHotTimeWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIHotTimeInfoWindow>("GUIHotTimeInfoWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIBlessInfoWindow>("GUIBlessInfoWindow").Base("GUIWndBase");
  // On_Back is a method called by name, distinct from the onBack override with which windows
  // answer the back key.
  engine::RegisterComponent<GUIHotTime>("GUIHotTime")
      .Base("GUIWndBase")
      .Method("On_ClickInfo", &GUIHotTime::On_ClickInfo)
      .Method("On_Back", &GUIHotTime::On_Back);
  // The phase and snippet types have neither base nor methods, unlike GUIHotTime_BlessFrm below,
  // which has both.
  engine::RegisterComponent<GUIHotTime_Phase>("GUIHotTime_Phase");
  engine::RegisterComponent<GUIHotTime_Snippet>("GUIHotTime_Snippet");
  engine::RegisterComponent<GUIHotTime_BlessFrm>("GUIHotTime_BlessFrm")
      .Base("GUIWndBase")
      .Method("On_Click", &GUIHotTime_BlessFrm::On_Click);
  // The slot is a scroll-view item by its base, while the frame after it names no base.
  engine::RegisterComponent<GUIBlessBuff_Slot>("GUIBlessBuff_Slot").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUIBlessBuff_Frame>("GUIBlessBuff_Frame");
}
