/*
 * Registers HUD classes under text names, with the name of a base and the methods that can be
 * called by name where an entry has them. RegisterHudComponentTypes runs the panel set first, then
 * adds its own entries, and calls the open-field set partway through. That order puts the bases
 * these sets register ahead of the types that name them. GUIDialogBaseWindow, for one, comes from
 * the panel set before GUIHUD_BattleDialogWindow needs it here.
 */
#include "ui/hud/HudComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/hud/GBattleControlHUD.h"
#include "ui/hud/GUIBFOption.h"
#include "ui/hud/GUIClock.h"
#include "ui/hud/GUICombo.h"
#include "ui/hud/GUIChatBalloon.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/hud/GUIDeath.h"
#include "ui/hud/headup/GUIEnemyHeadup.h"
#include "ui/hud/headup/GUINPCHeadup.h"
#include "ui/hud/headup/GUIUserHeadup.h"
#include "ui/hud/npc/GNpcPopupButtonEvent.h"
#include "ui/hud/GUIGiveup.h"
#include "ui/hud/battle/GUIHUD_BattleAura.h"
#include "ui/hud/battle/GUIHUD_BattleAvatarCommon.h"
#include "ui/hud/battle/GUIHUD_BattleDialogWindow.h"
#include "ui/hud/battle/GUIHUD_BattleFieldCommon.h"
#include "ui/hud/battle/GUIHUD_BattleFieldPvP.h"
#include "ui/hud/battle/GUIHUD_BattleFieldRaid.h"
#include "ui/hud/battle/GUIHUD_BattleMinion.h"
#include "ui/hud/battle/GUIHUD_BattleMissionPopUp.h"
#include "ui/hud/battle/GUIHUD_BattleMonsterCommon.h"
#include "ui/hud/battle/GUIHUD_BattleNPCCommon.h"
#include "ui/hud/GUIHUD_Timmer.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/GUIShuffle.h"
#include "ui/hud/GUITargetDecal.h"
#include "ui/hud/GUITargetDecalAnimation.h"
#include "ui/hud/GUISlotEmptyOrFillMgr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/hud/GUIWindowDeath.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/battle/GUIHUD_BattleMissionPopUpWindow.h"
#include "ui/hud/battle/GUIHUD_BattlePvPWindow.h"
#include "ui/hud/battle/GUIHUD_BattleRaidWindow.h"
#include "ui/hud/battle/GUIHUD_BattleTimmerWindow.h"
#include "ui/hud/battle/GUIHUD_BattleTutorialWindow.h"
#include "ui/hud/GUIWindowBFOption.h"
#include "ui/hud/GUIWindowBattleControlHud.h"
#include "ui/hud/GUIWindowChatBalloon.h"
#include "ui/hud/GUIWindowGiveUp.h"
#include "ui/hud/GUIWndFontAnimation.h"
#include "ui/hud/headup/GUIWndHeadup.h"

// A class added here needs its header included, since RegisterComponent takes the class as a
// template argument and Method takes the address of a member. Methods bound here also have to be
// accessible from this free function.
void RegisterHudComponentTypes() {
  RegisterHudPanelComponentTypes();
  // Opened by class name when the avatar falls.
  engine::RegisterComponent<GUIWindowDeath>("GUIWindowDeath");
  // The HUD parts.
  engine::RegisterComponent<GUIHUD_Base>("GUIHUD_Base").Base("GUIWndBase");
  // The floating button over an NPC whose trigger sphere the avatar is in.
  engine::RegisterComponent<GNpcPopupButtonEvent>("GNpcPopupButtonEvent")
      .Base("GUIWndBase")
      .Method("EventAction", &GNpcPopupButtonEvent::EventAction);
  // The three handlers are bound once, on the shared battle base; the field types below list none
  // of their own.
  engine::RegisterComponent<GUIHUD_BattleBase>("GUIHUD_BattleBase")
      .Base("GUIHUD_Base")
      .Method("On_Exit", &GUIHUD_BattleBase::On_Exit)
      .Method("On_AutoSkill", &GUIHUD_BattleBase::On_AutoSkill)
      .Method("On_RefreshCard", &GUIHUD_BattleBase::On_RefreshCard);
  engine::RegisterComponent<GUIHUD_BattleFieldCommon>("GUIHUD_BattleFieldCommon").Base("GUIHUD_BattleBase");
  // PvP hangs directly on GUIHUD_BattleBase, beside the common field type and not below it.
  engine::RegisterComponent<GUIHUD_BattleFieldPvP>("GUIHUD_BattleFieldPvP").Base("GUIHUD_BattleBase");
  // The longest chain among the field types: Raid, FieldCommon, BattleBase, GUIHUD_Base,
  // GUIWndBase.
  engine::RegisterComponent<GUIHUD_BattleFieldRaid>("GUIHUD_BattleFieldRaid").Base("GUIHUD_BattleFieldCommon");

  // Unit frames and their registry.
  engine::RegisterComponent<GUIHUD_UnitSerialize>("GUIHUD_UnitSerialize");
  // Root of the unit frames. The open field's GUIHUD_OpenUnit names it too, so keep this entry
  // above the call that registers that set.
  engine::RegisterComponent<GUIHUD_Unit>("GUIHUD_Unit").Base("GUIWndBase");
  engine::RegisterComponent<GUIHUD_BattleUnit>("GUIHUD_BattleUnit").Base("GUIHUD_Unit");
  engine::RegisterComponent<GUIHUD_BattlePartyCommon>("GUIHUD_BattlePartyCommon").Base("GUIHUD_BattleUnit");
  // Avatar frames sit one level deeper than monsters, NPCs and minions: they go through
  // GUIHUD_BattlePartyCommon, the others straight to GUIHUD_BattleUnit.
  engine::RegisterComponent<GUIHUD_BattleAvatarCommon>("GUIHUD_BattleAvatarCommon").Base("GUIHUD_BattlePartyCommon");
  engine::RegisterComponent<GUIHUD_BattleMonsterCommon>("GUIHUD_BattleMonsterCommon").Base("GUIHUD_BattleUnit");
  engine::RegisterComponent<GUIHUD_BattleNPCCommon>("GUIHUD_BattleNPCCommon").Base("GUIHUD_BattleUnit");
  engine::RegisterComponent<GUIHUD_BattleMinion>("GUIHUD_BattleMinion").Base("GUIHUD_BattleUnit");
  // This entry and the two slot types after it name no base and bind no methods.
  engine::RegisterComponent<GUIHUD_BattleAura>("GUIHUD_BattleAura");
  engine::RegisterComponent<GUISlotEmptyOrFillBase>("GUISlotEmptyOrFillBase");
  engine::RegisterComponent<GUISlotEmptyOrFillMgr>("GUISlotEmptyOrFillMgr");

  // The head-ups over characters.
  engine::RegisterComponent<GUIHeadupBase>("GUIHeadupBase").Base("GUIWndBase");
  // The user, enemy and NPC head-ups reach GUIWndBase through GUIHeadupBase instead of naming it
  // directly.
  engine::RegisterComponent<GUIUserHeadup>("GUIUserHeadup").Base("GUIHeadupBase");
  engine::RegisterComponent<GUIEnemyHeadup>("GUIEnemyHeadup").Base("GUIHeadupBase");
  engine::RegisterComponent<GUINPCHeadup>("GUINPCHeadup").Base("GUIHeadupBase");
  engine::RegisterComponent<GUITargetDecal>("GUITargetDecal");
  engine::RegisterComponent<GUITargetDecalAnimation>("GUITargetDecalAnimation");
  engine::RegisterComponent<GUIChatBalloon>("GUIChatBalloon").Base("GUIWndBase");

  // Battle widgets and windows.
  engine::RegisterComponent<GUIClock>("GUIClock").Base("GUIWndBase");
  // Built on GUIClock by name, so that entry stands just above.
  engine::RegisterComponent<GUIHUD_Timmer>("GUIHUD_Timmer").Base("GUIClock");
  engine::RegisterComponent<GUICombo>("GUICombo");
  engine::RegisterComponent<GUIShuffle>("GUIShuffle");
  engine::RegisterComponent<GUIHUD_BattleMissionPopUp>("GUIHUD_BattleMissionPopUp").Base("GUIWndBase");
  // Opened by class name by the stage's dialogue step.
  engine::RegisterComponent<GUIHUD_BattleDialogWindow>("GUIHUD_BattleDialogWindow").Base("GUIDialogBaseWindow");
  // The string is the name a caller uses, and the address is the code it reaches. Renaming the C++
  // method breaks the build here, but changing only the string still compiles and alters the name
  // that has to be looked up.
  engine::RegisterComponent<GUIDeath>("GUIDeath")
      .Base("GUIWndBase")
      .Method("Revive", &GUIDeath::Revive)
      .Method("OnObserver", &GUIDeath::OnObserver)
      .Method("GiveUp", &GUIDeath::GiveUp);
  // The part, not the window: GUIWindowGiveUp has its own entry further down, and the yes and no
  // handlers are bound only here.
  engine::RegisterComponent<GUIGiveup>("GUIGiveup")
      .Base("GUIWndBase")
      .Method("giveup_yes", &GUIGiveup::giveup_yes)
      .Method("giveup_no", &GUIGiveup::giveup_no);
  // Its OnGiveUp is bound separately from the GiveUp of GUIDeath; a method name belongs to the
  // type it is registered on.
  engine::RegisterComponent<GUIBFOption>("GUIBFOption")
      .Base("GUIWndBase")
      .Method("OnToggleBGM", &GUIBFOption::OnToggleBGM)
      .Method("OnToggleEffect", &GUIBFOption::OnToggleEffect)
      .Method("OnToggleVibrate", &GUIBFOption::OnToggleVibrate)
      .Method("OnGiveUp", &GUIBFOption::OnGiveUp)
      .Method("OnExit", &GUIBFOption::OnExit);

  // Called after GUIHUD_Base and GUIHUD_Unit are in place, since open-field types name both as
  // bases.
  RegisterOpenFieldComponentTypes();
  // The windows, by class name (GUIMgr::ShowUIByName opens each).
  engine::RegisterComponent<GUIHUD_BattleCommonWindow>("GUIHUD_BattleCommonWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIHUD_BattleMissionPopUpWindow>("GUIHUD_BattleMissionPopUpWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIHUD_BattlePvPWindow>("GUIHUD_BattlePvPWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIHUD_BattleRaidWindow>("GUIHUD_BattleRaidWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIHUD_BattleTimmerWindow>("GUIHUD_BattleTimmerWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIHUD_BattleTutorialWindow>("GUIHUD_BattleTutorialWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowBFOption>("GUIWindowBFOption").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowBattleControlHud>("GUIWindowBattleControlHud").Base("GUIWndBase");
  // The battle control's title part inside it.
  engine::RegisterComponent<GBattleControlHUD>("GBattleControlHUD").Base("GUIWndBase");
  engine::RegisterComponent<GUIWindowChatBalloon>("GUIWindowChatBalloon").Base("GUIWndBase");
  // The base named here need not be the direct C++ parent: GUIWindowGiveUp derives from
  // GUIBattlePopupWindow and GUIWndFontAnimation from GUIWindow, yet both entries name GUIWndBase.
  engine::RegisterComponent<GUIWindowGiveUp>("GUIWindowGiveUp").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndFontAnimation>("GUIWndFontAnimation").Base("GUIWndBase");
  // Also loaded by the HUD's start-up hook, which passes the class to LoadUI as a template
  // argument.
  engine::RegisterComponent<GUIWndHeadup>("GUIWndHeadup").Base("GUIWndBase");
}
