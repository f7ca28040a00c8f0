/*
 * Enters the stage windows and their parts in the engine's component registry, tying a text name
 * to each C++ class. A window entry usually stands apart from the entries of the parts inside it,
 * and the parts carry most of the handlers. Base adds the name of a parent type, and Method ties a
 * handler name to a member function. The include list belongs to this work, since a class must be
 * fully declared before its members can be named here. The function keeps no state of its own and
 * creates no component.
 */
#include "ui/stage/StageWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "ui/framework/GUITabCtrl.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/items/GUIItemSlot.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/hud/GUIClock.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/stage/battleresult/GUIBattleResultCountUp.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"
#include "ui/stage/battleresult/GUIBattleResultText.h"
#include "ui/stage/battleresult/GUIBattleResult_LevelUp.h"
#include "ui/stage/battleresult/GUIBattleResult_Normal.h"
#include "ui/stage/battleresult/GUIBattleResult_PvP.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve_LeagueChange.h"
#include "ui/stage/battleresult/GUIBattleResult_Raid.h"
#include "ui/stage/battleresult/GUIBattleResult_Reward.h"
#include "ui/stage/battleresult/GUIBattleResult_Train.h"
#include "ui/stage/battleresult/GUIBattleResult_WeekDay.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"
#include "ui/stage/GUIDeckSelect.h"
#include "ui/stage/GUIDeckSelectCard.h"
#include "ui/stage/entry/GUIEntranceWaitText.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/entry/GUIEntryCounter.h"
#include "ui/stage/entry/GUIEntryMember.h"
#include "ui/stage/entry/GUIEntryMemberPopUp.h"
#include "ui/stage/entry/GUIEntryMemberSelWindow.h"
#include "ui/cards/GUISlotMemberSelecter.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/stage/entry/GUIEntry_Wait.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"
#include "ui/stage/raid/GUISelectLevelRaid.h"
#include "ui/stage/battleresult/GResultCategoryEvent.h"
#include "ui/stage/battleresult/GResultPosPreset.h"
#include "ui/stage/GUIItem.h"
#include "ui/stage/GUIWndStageInfo.h"
#include "ui/stage/info/GUIInfoBookWindow.h"
#include "ui/stage/info/GUIInfo_Menu.h"
#include "ui/stage/train/GTrainModeRenderInfo.h"
#include "ui/stage/train/GTrainRoomInfo.h"
#include "ui/stage/train/GTrainRoomRandomPlay.h"
#include "ui/stage/train/GUITrain.h"
#include "ui/stage/train/GUITrainButtons.h"
#include "ui/stage/train/GUITrainMainContents.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/stage/train/TrainRoomNumberControl.h"
#include "ui/stage/adventure/GAdventureStageInfo.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/stage/adventure/GUIAdventure.h"
#include "ui/stage/adventure/GUIAdventureCardInfo.h"
#include "ui/stage/adventure/GUIAdventureIndexIcon.h"
#include "ui/stage/adventure/GUIAdventurePageBtnCtrl.h"
#include "ui/stage/adventure/GUIAdventureQuestIcon.h"
#include "ui/stage/adventure/GUIAdventureStageInfo.h"
#include "ui/stage/adventure/GUIAdventureStageSlot.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/adventure/GUIWindowAdventureCardInfo.h"
#include "ui/stage/title/GUIStageNameBase.h"
#include "ui/stage/title/GUIStageName_Line1.h"
#include "ui/stage/title/GUIStageName_Line2.h"
#include "ui/stage/title/GUIStageName_Line3.h"
#include "ui/stage/title/GUIWindowStageName_Line1.h"
#include "ui/stage/title/GUIWindowStageName_Line2.h"
#include "ui/stage/title/GUIWindowStageName_Line3.h"
#include "ui/stage/title/GUIStageBossName.h"
#include "ui/stage/title/GUIWindowStageBossName.h"
#include "ui/stage/reward/GUIStageAreaReward.h"
#include "ui/stage/reward/GUIStageStarReward.h"
#include "ui/stage/train/GUITrainReward.h"
#include "ui/stage/reward/GUIReward.h"
#include "ui/stage/reward/GUIRewardInfoBase.h"
#include "ui/stage/reward/GUIWindowReward.h"
#include "ui/stage/info/GUIInfoSlot_Monster.h"
#include "ui/stage/info/GUIInfoSlot_Npc.h"
#include "ui/stage/info/GUIInfoSlot_Player.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/social/msn/GUIMsnButtonController.h"
#include "ui/stage/GUIChallengeWindow.h"
#include "ui/stage/dailydungeon/GUIDailyDungeon.h"
#include "ui/stage/dailydungeon/GUIDailyDungeonSlot.h"
#include "ui/stage/selectlevel/GUISelectLvLeft.h"
#include "ui/stage/selectlevel/GUISelectLvPopup.h"
#include "ui/stage/selectlevel/GUISelectLvRight.h"
#include "ui/stage/arena/GUIArena.h"
#include "ui/stage/arena/GUIArenaEnterReward.h"
#include "ui/stage/arena/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/arena/GUIArenaMain.h"
#include "ui/stage/arena/GUIArenaRankNotice.h"
#include "ui/stage/arena/GUIArenaRankSlot.h"
#include "ui/stage/arena/GUIArenaSeasonStart.h"
#include "ui/stage/autoplay/GUIAutoPlay.h"
#include "ui/stage/autoplay/GUIAutoPlayIcon.h"
#include "ui/stage/autoplay/GUIAutoPlayIconCtrl.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/arena/GUIWindowArenaRankNotice.h"
#include "ui/stage/arena/GUIWindowArenaSeasonStart.h"
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"
#include "ui/stage/raid/GUIRaidEntryWindow.h"
#include "ui/stage/raid/GUIRaidInfo.h"
#include "ui/stage/raid/GUIRaidMenuWindow.h"
#include "ui/stage/raid/GUIRaidPhaseWindow.h"
#include "ui/stage/raid/GUIRaid_MenuList.h"
#include "ui/stage/raid/GUIRaid_PhaseTitle.h"
#include "ui/stage/raid/GUIRaid_Potrait.h"
#include "ui/stage/raid/GUIRaid_Slot.h"
#include "ui/stage/raid/GUIRaid_Timer.h"
#include "ui/stage/arena/GUIArenaEntrance.h"
#include "ui/stage/battleresult/GUIPierceResult.h"
#include "ui/stage/GUIPortrait_Base.h"
#include "ui/stage/arena/GUIWIndowArenaEntrance.h"
#include "ui/stage/GUIWindowPvpEntrance.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/GUIWindowPvpModePopup.h"
#include "ui/stage/reward/GUIStageEnterReward.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"

// In every entry the text repeats the C++ name exactly. The compiler checks the class and the
// member pointer but not the text, so a misspelt name or base still builds. Among the classes
// declared alongside, those derived from GUIWndBase name it with Base, while those derived
// directly from engine::Behaviour or GUIWindow name no base. A new component needs its include
// above and an entry here.
void RegisterStageWindowComponentTypes() {
  // The result windows, opened by class name.
  engine::RegisterComponent<GUIWindowBattleResultMain>("GUIWindowBattleResultMain");
  // These frames are separate types from the parts registered below: GUIWindowBattleResultNormal
  // is the window and GUIBattleResult_Normal a part. Both kinds need an entry, and the underscore
  // is part of the name.
  engine::RegisterComponent<GUIWindowBattleResultNormal>("GUIWindowBattleResultNormal");
  engine::RegisterComponent<GUIWindowBattleResultLevelUp>("GUIWindowBattleResultLevelUp");
  engine::RegisterComponent<GUIWindowBattleResultReward>("GUIWindowBattleResultReward");
  engine::RegisterComponent<GUIWindowBattleResultRaid>("GUIWindowBattleResultRaid");
  engine::RegisterComponent<GUIWindowBattleResultTrain>("GUIWindowBattleResultTrain");
  engine::RegisterComponent<GUIWindowBattleResultWeekDay>("GUIWindowBattleResultWeekDay");
  // Mind the case: this window ends in Pvp, while the matching part below ends in PvP. The two
  // texts are not interchangeable.
  engine::RegisterComponent<GUIWindowBattleResultPvp>("GUIWindowBattleResultPvp");
  engine::RegisterComponent<GUIWindowBattleResultPve>("GUIWindowBattleResultPve");
  // Here the window name has an underscore too, unlike the other result windows.
  engine::RegisterComponent<GUIWindowBattleResultPve_LeagueChange>("GUIWindowBattleResultPve_LeagueChange");

  // Their parts.
  engine::RegisterComponent<GUIBattleResultMainFrame>("GUIBattleResultMainFrame")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResultMainFrame::OnEnd);
  // OnEnd is registered once per class, each time with that class's own member. The same handler
  // name can therefore repeat without clashing, but a copied entry must have its class changed in
  // all three places: the template argument, the text and the member pointer.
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
  // The level-up part offers OnConfirm where the parts before it offer OnEnd, so a button copied
  // from one of those needs its handler name changed.
  engine::RegisterComponent<GUIBattleResult_LevelUp>("GUIBattleResult_LevelUp")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUIBattleResult_LevelUp::OnConfirm);
  // No handler is exposed by this part; only its type and its base are made known.
  engine::RegisterComponent<GUIBattleResult_Reward>("GUIBattleResult_Reward").Base("GUIWndBase");
  engine::RegisterComponent<GResultCategoryEvent>("GResultCategoryEvent").Base("GUIWndBase");
  // Neither a base nor a handler is given, unlike its neighbours, which name GUIWndBase.
  engine::RegisterComponent<GResultPosPreset>("GResultPosPreset");
  // ManualSlotAction is deliberately absent from the registered names: the card is turned by a C++
  // call, and Initialize switches its collider off. The references that a template fills are the
  // ones listed in the class's BOOST_DESCRIBE_CLASS; run-time fields such as m_FxList are not in
  // that list.
  engine::RegisterComponent<GUIItem>("GUIItem").Base("GUIWndBase");
  // The arena's and the duel's confirm buttons end their step (the buttons stay hidden).
  engine::RegisterComponent<GUIBattleResult_PvP>("GUIBattleResult_PvP")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_PvP::OnEnd);
  engine::RegisterComponent<GUIBattleResult_Pve>("GUIBattleResult_Pve")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_Pve::OnEnd);
  // The league change part registers OnExit, not the OnEnd of the PvP and Pve parts above.
  engine::RegisterComponent<GUIBattleResult_Pve_LeagueChange>("GUIBattleResult_Pve_LeagueChange")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIBattleResult_Pve_LeagueChange::OnExit);

  // The stage entry road.
  engine::RegisterComponent<GUIEntryCommonWindow>("GUIEntryCommonWindow");
  engine::RegisterComponent<GUIChallengeWindow>("GUIChallengeWindow");
  // The window and its content are two components: this entry is the shell and GUIDailyDungeon
  // below is the part with the day handlers.
  engine::RegisterComponent<GUIWindowDailyDungeon>("GUIWindowDailyDungeon");
  // There is one handler per weekday, because the choice is carried by the handler name and no day
  // value is given here. OnWednesdDay is spelt this way in both the text and the member; whatever
  // refers to the handler by name must use the same spelling, so the text cannot be tidied alone.
  engine::RegisterComponent<GUIDailyDungeon>("GUIDailyDungeon")
      .Base("GUIWndBase")
      .Method("OnMonDay", &GUIDailyDungeon::OnMonDay)
      .Method("OnTuesDay", &GUIDailyDungeon::OnTuesDay)
      .Method("OnWednesdDay", &GUIDailyDungeon::OnWednesdDay)
      .Method("OnThursDay", &GUIDailyDungeon::OnThursDay)
      .Method("OnFriDay", &GUIDailyDungeon::OnFriDay)
      .Method("OnSaturDay", &GUIDailyDungeon::OnSaturDay)
      .Method("OnSunDay", &GUIDailyDungeon::OnSunDay);
  // Entering is handled by the slot itself, not by the GUIDailyDungeon part that holds the day
  // handlers.
  engine::RegisterComponent<GUIDailyDungeonSlot>("GUIDailyDungeonSlot")
      .Method("OnEntrance", &GUIDailyDungeonSlot::OnEntrance);
  // One of four reward parts in this function that name GRewardBase as their base; the others are
  // GUIArenaEnterReward, GUIStageStarReward and GUITrainReward. All four register OnConfirm.
  engine::RegisterComponent<GUIStageEnterReward>("GUIStageEnterReward")
      .Base("GRewardBase")
      .Method("OnConfirm", &GUIStageEnterReward::OnConfirm);
  engine::RegisterComponent<GUIEntryCommonPopUpWindow>("GUIEntryCommonPopUpWindow");
  engine::RegisterComponent<GUIEntryWaitWindow>("GUIEntryWaitWindow");
  // This is the body that GUIEntryCommonWindow keeps in m_Entry, and GUIRaidEntryWindow holds the
  // same type. A change to its name or handlers therefore touches both entry windows.
  engine::RegisterComponent<GUISelectLevel>("GUISelectLevel")
      .Base("GUIWndBase")
      .Method("On_Back", &GUISelectLevel::On_Back)
      .Method("On_DataChange", &GUISelectLevel::On_DataChange);
  // The left side has a handler for each of its two member places, so the place is known from the
  // handler name and not from an argument.
  engine::RegisterComponent<GUISelectLvLeft>("GUISelectLvLeft")
      .Method("On_SelectFirstMember", &GUISelectLvLeft::On_SelectFirstMember)
      .Method("On_SelectSecondMember", &GUISelectLvLeft::On_SelectSecondMember);
  // Accept is registered on this side part, while On_Back belongs to GUISelectLevel. A button must
  // be bound to the component that registers the handler, not merely to one in the same window.
  engine::RegisterComponent<GUISelectLvRight>("GUISelectLvRight")
      .Method("Accept", &GUISelectLvRight::Accept)
      .Method("OnAcceptFailed", &GUISelectLvRight::OnAcceptFailed)
      .Method("On_Stronger", &GUISelectLvRight::On_Stronger);
  // The popup registers an On_Back of its own, separate from the one on GUISelectLevel.
  engine::RegisterComponent<GUISelectLvPopup>("GUISelectLvPopup")
      .Base("GUIWndBase")
      .Method("On_Back", &GUISelectLvPopup::On_Back);
  engine::RegisterComponent<GUIEntry_Wait>("GUIEntry_Wait").Base("GUIWndBase");
  // Unlike the common level select, this type has Accept and On_Back on the same component.
  // Bindings made for the split between GUISelectLevel and GUISelectLvRight do not carry over
  // unchanged.
  engine::RegisterComponent<GUISelectLevelRaid>("GUISelectLevelRaid")
      .Base("GUIWndBase")
      .Method("Accept", &GUISelectLevelRaid::Accept)
      .Method("On_Back", &GUISelectLevelRaid::On_Back);
  // From here to GUIEntranceWaitText the entry parts register no handler, so they are driven from
  // C++ and not by a named button action.
  engine::RegisterComponent<GUIEntryMember>("GUIEntryMember");
  engine::RegisterComponent<GUIEntryMemberSelWindow>("GUIEntryMemberSelWindow");
  engine::RegisterComponent<GUIEntryMemberPopUp>("GUIEntryMemberPopUp").Base("GUIWndBase");
  engine::RegisterComponent<GUIEntryCounter>("GUIEntryCounter");
  engine::RegisterComponent<GUIEntranceWaitText>("GUIEntranceWaitText");
  // Paging and confirming belong to the deck list, while choosing a deck is registered on the
  // single card below. The two meet in the owner's SetSelectKey, which the card calls with its own
  // deck id.
  engine::RegisterComponent<GUIDeckSelect>("GUIDeckSelect")
      .Method("OnOk", &GUIDeckSelect::OnOk)
      .Method("OnPageLeft", &GUIDeckSelect::OnPageLeft)
      .Method("OnPageRight", &GUIDeckSelect::OnPageRight);
  // Only the tap is exposed by name. SetInfo and UpdateInfo stay plain C++ calls, and SetInfo has
  // to run first, since OnSelect does nothing without an owner.
  engine::RegisterComponent<GUIDeckSelectCard>("GUIDeckSelectCard").Method("OnSelect", &GUIDeckSelectCard::OnSelect);

  // The arena and duel entrances and their small parts.
  engine::RegisterComponent<GUIWindowPvpMode>("GUIWindowPvpMode");
  // The registered name is the class name, not the template name. This window's template is
  // Mode_PvpPopup, set as kTemplate, and changing one of the two does not change the other.
  engine::RegisterComponent<GUIWindowPvpModePopup>("GUIWindowPvpModePopup");
  engine::RegisterComponent<GUIWindowPvpEntrance>("GUIWindowPvpEntrance");
  engine::RegisterComponent<GUIWIndowArenaEntrance>("GUIWIndowArenaEntrance");
  engine::RegisterComponent<GUIArenaEntrance>("GUIArenaEntrance").Base("GUIWndBase");
  engine::RegisterComponent<GUIArenaEnterUserSlotBase>("GUIArenaEnterUserSlotBase").Base("GUIWndBase");
  // This type serves as a parent as well: GUIRaid_Potrait at the end of the function names it as
  // its base. If this text changes, that one has to change with it.
  engine::RegisterComponent<GUIPortrait_Base>("GUIPortrait_Base");
  engine::RegisterComponent<GUIPierceResult>("GUIPierceResult");

  // The arena window, its popups and parts.
  engine::RegisterComponent<GUIWindowArena>("GUIWindowArena");
  // The notice and season windows are shells; their OnExit handlers are registered on
  // GUIArenaRankNotice and GUIArenaSeasonStart further down.
  engine::RegisterComponent<GUIWindowArenaRankNotice>("GUIWindowArenaRankNotice");
  engine::RegisterComponent<GUIWindowArenaSeasonStart>("GUIWindowArenaSeasonStart");
  engine::RegisterComponent<GUIArena>("GUIArena").Base("GUIWndBase");
  // The arena's page buttons all lead to this part and not to GUIArena, which registers no
  // handler. OnLeageScore is spelt alike in the text and the member, and a binding has to follow
  // that spelling.
  engine::RegisterComponent<GUIArenaMain>("GUIArenaMain")
      .Method("OnEntrance", &GUIArenaMain::OnEntrance)
      .Method("OnCardContents", &GUIArenaMain::OnCardContents)
      .Method("OnEquipmentContents", &GUIArenaMain::OnEquipmentContents)
      .Method("OnRankPage", &GUIArenaMain::OnRankPage)
      .Method("OnLeageScore", &GUIArenaMain::OnLeageScore)
      .Method("OnCheckReward", &GUIArenaMain::OnCheckReward);
  engine::RegisterComponent<GUIArenaEnterReward>("GUIArenaEnterReward")
      .Base("GRewardBase")
      .Method("OnConfirm", &GUIArenaEnterReward::OnConfirm);
  // Closing is offered as OnExit here, whereas the enter reward above uses OnConfirm.
  engine::RegisterComponent<GUIArenaRankNotice>("GUIArenaRankNotice")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIArenaRankNotice::OnExit);
  engine::RegisterComponent<GUIArenaRankSlot>("GUIArenaRankSlot").Base("GUIWndBase");
  engine::RegisterComponent<GUIArenaSeasonStart>("GUIArenaSeasonStart")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIArenaSeasonStart::OnExit);

  // The auto-play window and the open field's auto-play button.
  engine::RegisterComponent<GUIWindowAutoPlay>("GUIWindowAutoPlay");
  // Each option has a handler of its own, for example OnSelectNormal, OnSelectHard and
  // OnSelectHell for the difficulties. Adding an option thus takes a new member function and a new
  // Method line, not another argument value.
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
  // The icon names no base, but its controller below names GUIWndBase. Neither registers a
  // handler.
  engine::RegisterComponent<GUIAutoPlayIcon>("GUIAutoPlayIcon");
  engine::RegisterComponent<GUIAutoPlayIconCtrl>("GUIAutoPlayIconCtrl").Base("GUIWndBase");
  // The face parts of the face templates.
  engine::RegisterComponent<GUIInfoSlot_Monster>("GUIInfoSlot_Monster").Base("GUIPrefab_Base");
  // The three face slots share GUIPrefab_Base. GUIWndStageInfo shows how such a slot is used: it
  // creates the cell, finds GUIInfoSlot_Monster among its children and passes the id through
  // UpdateData, so no handler name is needed.
  engine::RegisterComponent<GUIInfoSlot_Npc>("GUIInfoSlot_Npc").Base("GUIPrefab_Base");
  engine::RegisterComponent<GUIInfoSlot_Player>("GUIInfoSlot_Player").Base("GUIPrefab_Base");

  // The stage titles and the boss banner.
  engine::RegisterComponent<GUIWindowStageName_Line1>("GUIWindowStageName_Line1");
  engine::RegisterComponent<GUIWindowStageName_Line2>("GUIWindowStageName_Line2");
  engine::RegisterComponent<GUIWindowStageName_Line3>("GUIWindowStageName_Line3");
  // OnEnd is registered on this base, and the three line types below add no handler of their own.
  // They name this type as their base by text, so renaming it means changing those three entries
  // as well.
  engine::RegisterComponent<GUIStageNameBase>("GUIStageNameBase").Base("GUIWndBase").Method("OnEnd", &GUIStageNameBase::OnEnd);
  engine::RegisterComponent<GUIStageName_Line1>("GUIStageName_Line1").Base("GUIStageNameBase");
  engine::RegisterComponent<GUIStageName_Line2>("GUIStageName_Line2").Base("GUIStageNameBase");
  engine::RegisterComponent<GUIStageName_Line3>("GUIStageName_Line3").Base("GUIStageNameBase");
  engine::RegisterComponent<GUIWindowStageBossName>("GUIWindowStageBossName");
  // The boss banner names GUIWndBase directly, not GUIStageNameBase, so it stands outside the
  // title family and has no OnEnd entry.
  engine::RegisterComponent<GUIStageBossName>("GUIStageBossName").Base("GUIWndBase");

  // The stage reward parts.
  engine::RegisterComponent<GUIStageAreaReward>("GUIStageAreaReward")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUIStageAreaReward::OnConfirm)
      .Method("CARDZOOM", &GUIStageAreaReward::CARDZOOM);
  // The star and training rewards register the same two handlers, yet each points to its own
  // class. CARDZOOM belongs to the area reward above alone.
  engine::RegisterComponent<GUIStageStarReward>("GUIStageStarReward")
      .Base("GRewardBase")
      .Method("OnConfirm", &GUIStageStarReward::OnConfirm)
      .Method("OnShowRewardList", &GUIStageStarReward::OnShowRewardList);
  engine::RegisterComponent<GUITrainReward>("GUITrainReward")
      .Base("GRewardBase")
      .Method("OnConfirm", &GUITrainReward::OnConfirm)
      .Method("OnShowRewardList", &GUITrainReward::OnShowRewardList);
  engine::RegisterComponent<GUIWindowReward>("GUIWindowReward");
  // The handler here is OnBack without an underscore, while the level select parts use On_Back.
  // The two texts differ, so one cannot stand in for the other.
  engine::RegisterComponent<GUIReward>("GUIReward").Base("GUIWndBase").Method("OnBack", &GUIReward::OnBack);
  // A list row, therefore based on GUIScrollViewItemBase and not on GUIWndBase like the part that
  // precedes it.
  engine::RegisterComponent<GUIRewardInfoBase>("GUIRewardInfoBase").Base("GUIScrollViewItemBase");

  // The adventure map and the NPC search.
  engine::RegisterComponent<GUIWindowAdventure>("GUIWindowAdventure");
  engine::RegisterComponent<GAdventureStageInfo>("GAdventureStageInfo").Method("OnFree", &GAdventureStageInfo::OnFree);
  // Difficulty can be set directly with one of three handlers or stepped with OnPrevDiff and
  // OnNextDiff. Pages have a separate left and right pair, so a binding mix-up between the two
  // pairs would still find a valid handler.
  engine::RegisterComponent<GUIAdventure>("GUIAdventure")
      .Base("GUIWndBase")
      .Method("OnNormal", &GUIAdventure::OnNormal)
      .Method("OnHard", &GUIAdventure::OnHard)
      .Method("OnHell", &GUIAdventure::OnHell)
      .Method("OnPrevDiff", &GUIAdventure::OnPrevDiff)
      .Method("OnNextDiff", &GUIAdventure::OnNextDiff)
      .Method("OnLeftPage", &GUIAdventure::OnLeftPage)
      .Method("OnRightPage", &GUIAdventure::OnRightPage)
      .Method("OnWorldMap", &GUIAdventure::OnWorldMap)
      .Method("OnShowReward", &GUIAdventure::OnShowReward);
  // SlotAction is registered for the slot, so a tap reaches the slot that was touched and the map
  // part needs no handler per stage.
  engine::RegisterComponent<GUIAdventureStageSlot>("GUIAdventureStageSlot")
      .Base("GUIWndBase")
      .Method("SlotAction", &GUIAdventureStageSlot::SlotAction);
  // Moving to the NPC and starting the battle are two handlers, much like SearchAndEntry and
  // On_Battle on GUIWndStageInfo, but under different names.
  engine::RegisterComponent<GUIAdventureStageInfo>("GUIAdventureStageInfo")
      .Base("GUIWndBase")
      .Method("OnMoveToNpc", &GUIAdventureStageInfo::OnMoveToNpc)
      .Method("OnBattle", &GUIAdventureStageInfo::OnBattle);
  engine::RegisterComponent<GUIAdventurePageBtnCtrl>("GUIAdventurePageBtnCtrl").Base("GUIWndBase");
  engine::RegisterComponent<GUIAdventureIndexIcon>("GUIAdventureIndexIcon").Base("GUIWndBase");
  engine::RegisterComponent<GUIAdventureQuestIcon>("GUIAdventureQuestIcon")
      .Base("GUIWndBase")
      .Method("OnShowQuestPopup", &GUIAdventureQuestIcon::OnShowQuestPopup);
  engine::RegisterComponent<GUIWindowAdventureCardInfo>("GUIWindowAdventureCardInfo");
  // The content part carries OnCancel; the window entry above registers only its type.
  engine::RegisterComponent<GUIAdventureCardInfo>("GUIAdventureCardInfo")
      .Base("GUIWndBase")
      .Method("OnCancel", &GUIAdventureCardInfo::OnCancel);

  // The training window and its rooms.
  engine::RegisterComponent<GUIWindowTrainMode>("GUIWindowTrainMode");
  // Handler names follow three patterns in this entry: OnMoveToward, On_StartBattle and
  // MoveToVPShop. There is no rule from which to derive a name, so copy it from the Method line
  // when binding a button.
  engine::RegisterComponent<GUITrainMainContents>("GUITrainMainContents")
      .Base("GUIWndBase")
      .Method("OnMoveToward", &GUITrainMainContents::OnMoveToward)
      .Method("OnMoveBackward", &GUITrainMainContents::OnMoveBackward)
      .Method("OnMoveCurrent", &GUITrainMainContents::OnMoveCurrent)
      .Method("On_StartBattle", &GUITrainMainContents::On_StartBattle)
      .Method("On_RepeatBattle", &GUITrainMainContents::On_RepeatBattle)
      .Method("On_CharacterInfo", &GUITrainMainContents::On_CharacterInfo)
      .Method("On_CardInfo", &GUITrainMainContents::On_CardInfo)
      .Method("On_TrainReward", &GUITrainMainContents::On_TrainReward)
      .Method("On_TrainRanking", &GUITrainMainContents::On_TrainRanking)
      .Method("MoveToVPShop", &GUITrainMainContents::MoveToVPShop);
  // From here to GTrainRoomRandomPlay the entries give just the type, with neither base nor
  // handler. The training buttons' actions are registered on GUITrainMainContents above, not on
  // GUITrainButtons.
  engine::RegisterComponent<GUITrain>("GUITrain");
  engine::RegisterComponent<GUITrainButtons>("GUITrainButtons");
  engine::RegisterComponent<GTrainModeRenderInfo>("GTrainModeRenderInfo");
  engine::RegisterComponent<GTrainRoomInfo>("GTrainRoomInfo");
  engine::RegisterComponent<TrainRoomNumberControl>("TrainRoomNumberControl");
  engine::RegisterComponent<GTrainRoomRandomPlay>("GTrainRoomRandomPlay");

  // The info book.
  engine::RegisterComponent<GUIInfoBookWindow>("GUIInfoBookWindow");
  // The class body is empty, so what it does comes from GUIMenuWndBase. It still needs an entry,
  // since it is a type of its own with its own name.
  engine::RegisterComponent<GUIInfo_Menu>("GUIInfo_Menu").Base("GUIMenuWndBase");
  // The same two actions can also be reached through onClick, which compares object names:
  // btnCombatToMove calls SearchAndEntry and btnCombat calls On_Battle. A change to either action
  // takes effect on both ways in.
  engine::RegisterComponent<GUIWndStageInfo>("GUIWndStageInfo")
      .Base("GUIWndBase")
      .Method("SearchAndEntry", &GUIWndStageInfo::SearchAndEntry)
      .Method("On_Battle", &GUIWndStageInfo::On_Battle);

  // The raid menu, entry and phase title, and the raid HUD's clock.
  engine::RegisterComponent<GUIRaidMenuWindow>("GUIRaidMenuWindow");
  // The raid entry is a shell like GUIEntryCommonWindow; it registers no handler, and its back key
  // is handled by the onBack override.
  engine::RegisterComponent<GUIRaidEntryWindow>("GUIRaidEntryWindow");
  engine::RegisterComponent<GUIRaidPhaseWindow>("GUIRaidPhaseWindow");
  // Entry, reward and rank are actions of the list as a whole, while picking a row is the OnClick
  // of GUIRaid_Slot below.
  engine::RegisterComponent<GUIRaid_MenuList>("GUIRaid_MenuList")
      .Base("GUIWndBase")
      .Method("On_Entry", &GUIRaid_MenuList::On_Entry)
      .Method("On_ShowReward", &GUIRaid_MenuList::On_ShowReward)
      .Method("On_ShowRank", &GUIRaid_MenuList::On_ShowRank);
  engine::RegisterComponent<GUIRaid_Slot>("GUIRaid_Slot")
      .Base("GUIScrollViewItemBase")
      .Method("OnClick", &GUIRaid_Slot::OnClick);
  engine::RegisterComponent<GUIRaid_PhaseTitle>("GUIRaid_PhaseTitle").Base("GUIWndBase");
  // The timer names GUIClock as its base, where the phase title above names GUIWndBase.
  engine::RegisterComponent<GUIRaid_Timer>("GUIRaid_Timer").Base("GUIClock");
  // Potrait is the spelling of the class, its header and the text, while the base is spelt
  // Portrait. Correcting only one of them would separate the registered name from those that use
  // it.
  engine::RegisterComponent<GUIRaid_Potrait>("GUIRaid_Potrait").Base("GUIPortrait_Base");
  engine::RegisterComponent<GUIRaidInfo>("GUIRaidInfo");
}
