#include "ui/stage/StageWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/items/GUIItemSlot.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIScrollView.h"
#include "ui/widgets/GUIMenuTap_Manager.h"
#include "ui/stage/GUIBattleResultCountUp.h"
#include "ui/stage/GUIBattleResultMainFrame.h"
#include "ui/stage/GUIBattleResultText.h"
#include "ui/stage/GUIBattleResult_LevelUp.h"
#include "ui/stage/GUIBattleResult_Normal.h"
#include "ui/stage/GUIBattleResult_PvP.h"
#include "ui/stage/GUIBattleResult_Pve.h"
#include "ui/stage/GUIBattleResult_Pve_LeagueChange.h"
#include "ui/stage/GUIBattleResult_Raid.h"
#include "ui/stage/GUIBattleResult_Reward.h"
#include "ui/stage/GUIBattleResult_Train.h"
#include "ui/stage/GUIBattleResult_WeekDay.h"
#include "ui/stage/GUIWindowBattleResultFrames.h"
#include "ui/stage/GUIWindowBattleResultMain.h"
#include "ui/stage/GUIDeckSelect.h"
#include "ui/stage/GUIDeckSelectCard.h"
#include "ui/stage/GUIEntranceWaitText.h"
#include "ui/stage/GUIEntryCommonPopUpWindow.h"
#include "ui/stage/GUIEntryCommonWindow.h"
#include "ui/stage/GUIEntryCounter.h"
#include "ui/stage/GUIEntryMember.h"
#include "ui/stage/GUIEntryMemberPopUp.h"
#include "ui/stage/GUIEntryMemberSelWindow.h"
#include "ui/cards/GUISlotMemberSelecter.h"
#include "ui/stage/GUIEntryWaitWindow.h"
#include "ui/stage/GUIEntry_Wait.h"
#include "ui/stage/GUISelectLevel.h"
#include "ui/stage/GUISelectLevelRaid.h"
#include "ui/stage/GResultCategoryEvent.h"
#include "ui/stage/GResultPosPreset.h"
#include "ui/stage/GUIItem.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/framework/GUI3dUITexture.h"
#include "ui/stage/GUIChallengeWindow.h"
#include "ui/stage/GUISelectLvLeft.h"
#include "ui/stage/GUISelectLvPopup.h"
#include "ui/stage/GUISelectLvRight.h"
#include "ui/stage/GUIArena.h"
#include "ui/stage/GUIArenaEnterReward.h"
#include "ui/stage/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/GUIArenaMain.h"
#include "ui/stage/GUIArenaRankNotice.h"
#include "ui/stage/GUIArenaRankSlot.h"
#include "ui/stage/GUIArenaSeasonStart.h"
#include "ui/stage/GUIAutoPlay.h"
#include "ui/stage/GUIAutoPlayIcon.h"
#include "ui/stage/GUIAutoPlayIconCtrl.h"
#include "ui/stage/GUIWindowArena.h"
#include "ui/stage/GUIWindowArenaRankNotice.h"
#include "ui/stage/GUIWindowArenaSeasonStart.h"
#include "ui/stage/GUIWindowAutoPlay.h"
#include "ui/stage/GUIArenaEntrance.h"
#include "ui/stage/GUIPierceResult.h"
#include "ui/stage/GUIPortrait_Base.h"
#include "ui/stage/GUIWIndowArenaEntrance.h"
#include "ui/stage/GUIWindowPvpEntrance.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/GUIWindowPvpModePopup.h"
#include "ui/stage/GUIStageEnterReward.h"

void RegisterStageWindowComponentTypes() {
  // The result windows, opened by class name.
  engine::RegisterComponent<GUIWindowBattleResultMain>("GUIWindowBattleResultMain");
  engine::RegisterComponent<GUIWindowBattleResultNormal>("GUIWindowBattleResultNormal");
  engine::RegisterComponent<GUIWindowBattleResultLevelUp>("GUIWindowBattleResultLevelUp");
  engine::RegisterComponent<GUIWindowBattleResultReward>("GUIWindowBattleResultReward");
  engine::RegisterComponent<GUIWindowBattleResultRaid>("GUIWindowBattleResultRaid");
  engine::RegisterComponent<GUIWindowBattleResultTrain>("GUIWindowBattleResultTrain");
  engine::RegisterComponent<GUIWindowBattleResultWeekDay>("GUIWindowBattleResultWeekDay");
  engine::RegisterComponent<GUIWindowBattleResultPvp>("GUIWindowBattleResultPvp");
  engine::RegisterComponent<GUIWindowBattleResultPve>("GUIWindowBattleResultPve");
  engine::RegisterComponent<GUIWindowBattleResultPve_LeagueChange>("GUIWindowBattleResultPve_LeagueChange");

  // Their parts.
  engine::RegisterComponent<GUIBattleResultMainFrame>("GUIBattleResultMainFrame")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResultMainFrame::OnEnd);
  engine::RegisterComponent<GUIBattleResult_Normal>("GUIBattleResult_Normal")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_Normal::OnEnd);
  engine::RegisterComponent<GUIBattleResult_Raid>("GUIBattleResult_Raid")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_Raid::OnEnd);
  engine::RegisterComponent<GUIBattleResult_Train>("GUIBattleResult_Train")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_Train::OnEnd);
  engine::RegisterComponent<GUIBattleResult_WeekDay>("GUIBattleResult_WeekDay")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_WeekDay::OnEnd);
  engine::RegisterComponent<GUIBattleResult_LevelUp>("GUIBattleResult_LevelUp")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUIBattleResult_LevelUp::OnConfirm);
  engine::RegisterComponent<GUIBattleResult_Reward>("GUIBattleResult_Reward").Base("GUIWndBase");
  engine::RegisterComponent<GResultCategoryEvent>("GResultCategoryEvent").Base("GUIWndBase");
  engine::RegisterComponent<GResultPosPreset>("GResultPosPreset");
  engine::RegisterComponent<GUIItem>("GUIItem").Base("GUIWndBase");
  engine::RegisterComponent<GUIBattleResult_PvP>("GUIBattleResult_PvP").Base("GUIWndBase");
  engine::RegisterComponent<GUIBattleResult_Pve>("GUIBattleResult_Pve").Base("GUIWndBase");
  engine::RegisterComponent<GUIBattleResult_Pve_LeagueChange>("GUIBattleResult_Pve_LeagueChange")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIBattleResult_Pve_LeagueChange::OnExit);

  // The stage entry road.
  engine::RegisterComponent<GUIEntryCommonWindow>("GUIEntryCommonWindow");
  engine::RegisterComponent<GUIChallengeWindow>("GUIChallengeWindow");
  engine::RegisterComponent<GUIStageEnterReward>("GUIStageEnterReward")
      .Base("GRewardBase")
      .Method("OnConfirm", &GUIStageEnterReward::OnConfirm);
  engine::RegisterComponent<GUIEntryCommonPopUpWindow>("GUIEntryCommonPopUpWindow");
  engine::RegisterComponent<GUIEntryWaitWindow>("GUIEntryWaitWindow");
  engine::RegisterComponent<GUISelectLevel>("GUISelectLevel")
      .Base("GUIWndBase")
      .Method("On_Back", &GUISelectLevel::On_Back)
      .Method("On_DataChange", &GUISelectLevel::On_DataChange);
  engine::RegisterComponent<GUISelectLvLeft>("GUISelectLvLeft")
      .Method("On_SelectFirstMember", &GUISelectLvLeft::On_SelectFirstMember)
      .Method("On_SelectSecondMember", &GUISelectLvLeft::On_SelectSecondMember);
  engine::RegisterComponent<GUISelectLvRight>("GUISelectLvRight")
      .Method("Accept", &GUISelectLvRight::Accept)
      .Method("OnAcceptFailed", &GUISelectLvRight::OnAcceptFailed)
      .Method("On_Stronger", &GUISelectLvRight::On_Stronger);
  engine::RegisterComponent<GUISelectLvPopup>("GUISelectLvPopup")
      .Base("GUIWndBase")
      .Method("On_Back", &GUISelectLvPopup::On_Back);
  engine::RegisterComponent<GUIEntry_Wait>("GUIEntry_Wait").Base("GUIWndBase");
  engine::RegisterComponent<GUISelectLevelRaid>("GUISelectLevelRaid")
      .Base("GUIWndBase")
      .Method("Accept", &GUISelectLevelRaid::Accept)
      .Method("On_Back", &GUISelectLevelRaid::On_Back);
  engine::RegisterComponent<GUIEntryMember>("GUIEntryMember");
  engine::RegisterComponent<GUIEntryMemberSelWindow>("GUIEntryMemberSelWindow");
  engine::RegisterComponent<GUIEntryMemberPopUp>("GUIEntryMemberPopUp").Base("GUIWndBase");
  engine::RegisterComponent<GUIEntryCounter>("GUIEntryCounter");
  engine::RegisterComponent<GUIEntranceWaitText>("GUIEntranceWaitText");
  engine::RegisterComponent<GUIDeckSelect>("GUIDeckSelect")
      .Method("OnOk", &GUIDeckSelect::OnOk)
      .Method("OnPageLeft", &GUIDeckSelect::OnPageLeft)
      .Method("OnPageRight", &GUIDeckSelect::OnPageRight);
  engine::RegisterComponent<GUIDeckSelectCard>("GUIDeckSelectCard").Method("OnSelect", &GUIDeckSelectCard::OnSelect);

  // The arena and duel entrances and their small parts.
  engine::RegisterComponent<GUIWindowPvpMode>("GUIWindowPvpMode");
  engine::RegisterComponent<GUIWindowPvpModePopup>("GUIWindowPvpModePopup");
  engine::RegisterComponent<GUIWindowPvpEntrance>("GUIWindowPvpEntrance");
  engine::RegisterComponent<GUIWIndowArenaEntrance>("GUIWIndowArenaEntrance");
  engine::RegisterComponent<GUIArenaEntrance>("GUIArenaEntrance").Base("GUIWndBase");
  engine::RegisterComponent<GUIArenaEnterUserSlotBase>("GUIArenaEnterUserSlotBase").Base("GUIWndBase");
  engine::RegisterComponent<GUIPortrait_Base>("GUIPortrait_Base");
  engine::RegisterComponent<GUIPierceResult>("GUIPierceResult");

  // The arena window, its popups and parts.
  engine::RegisterComponent<GUIWindowArena>("GUIWindowArena");
  engine::RegisterComponent<GUIWindowArenaRankNotice>("GUIWindowArenaRankNotice");
  engine::RegisterComponent<GUIWindowArenaSeasonStart>("GUIWindowArenaSeasonStart");
  engine::RegisterComponent<GUIArena>("GUIArena").Base("GUIWndBase");
  engine::RegisterComponent<GUIArenaMain>("GUIArenaMain")
      .Method("OnEntrance", &GUIArenaMain::OnEntrance)
      .Method("OnCardContents", &GUIArenaMain::OnCardContents)
      .Method("OnEquipmentContents", &GUIArenaMain::OnEquipmentContents)
      .Method("OnRankPage", &GUIArenaMain::OnRankPage)
      .Method("OnLeageScore", &GUIArenaMain::OnLeageScore)
      .Method("OnCheckReward", &GUIArenaMain::OnCheckReward);
  engine::RegisterComponent<GUIArenaEnterReward>("GUIArenaEnterReward")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUIArenaEnterReward::OnConfirm);
  engine::RegisterComponent<GUIArenaRankNotice>("GUIArenaRankNotice")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIArenaRankNotice::OnExit);
  engine::RegisterComponent<GUIArenaRankSlot>("GUIArenaRankSlot").Base("GUIWndBase");
  engine::RegisterComponent<GUIArenaSeasonStart>("GUIArenaSeasonStart")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIArenaSeasonStart::OnExit);

  // The auto-play window and the open field's auto-play button.
  engine::RegisterComponent<GUIWindowAutoPlay>("GUIWindowAutoPlay");
  engine::RegisterComponent<GUIAutoPlay>("GUIAutoPlay")
      .Base("GUIWndBase")
      .Method("OnRadioBtn1", &GUIAutoPlay::OnRadioBtn1)
      .Method("OnRadioBtn2", &GUIAutoPlay::OnRadioBtn2)
      .Method("OnAutoReviveToggle", &GUIAutoPlay::OnAutoReviveToggle)
      .Method("OnSelectNormal", &GUIAutoPlay::OnSelectNormal)
      .Method("OnSelectHard", &GUIAutoPlay::OnSelectHard)
      .Method("OnSelectHell", &GUIAutoPlay::OnSelectHell)
      .Method("OnConfirm", &GUIAutoPlay::OnConfirm)
      .Method("OnChat", &GUIAutoPlay::OnChat)
      .Method("OnCancelPopup", &GUIAutoPlay::OnCancelPopup)
      .Method("OnExit", &GUIAutoPlay::OnExit);
  engine::RegisterComponent<GUIAutoPlayIcon>("GUIAutoPlayIcon");
  engine::RegisterComponent<GUIAutoPlayIconCtrl>("GUIAutoPlayIconCtrl").Base("GUIWndBase");
}
