/*
 * Registers the component classes of the guild, mail, military rank, duel, player, party, friend
 * and ranking interface under string names. A registration ties a C++ class to its name and may
 * add the name of its base and a list of handler names bound to member functions. The groups are
 * functions private to this file, and RegisterSocialComponentTypes runs them together with the
 * chat group. Where a group registers a base itself, that base stands above the classes that name
 * it. The compiler checks the member pointers but not the strings, so a rename has to be carried
 * into both.
 */
#include "ui/social/SocialComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/button/GUIButtonSwap.h"
#include "ui/widgets/GUIGiftMailSlot.h"
#include "ui/widgets/graph/GUIGraphCtrlRank.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUINewMark.h"
#include "ui/widgets/GUIPolygons.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/social/guild/GUIGGUildCreate.h"
#include "ui/social/guild/GUIGGuild.h"
#include "ui/social/guild/GUIGGuildInfo.h"
#include "ui/social/guild/GUIGGuildInfoKavra.h"
#include "ui/social/guild/GUIGGuildJoinList.h"
#include "ui/social/guild/GUIGGuildManagement.h"
#include "ui/social/guild/GUIGGuildMemberListSlot.h"
#include "ui/social/guild/GUIGGuildMenuButton.h"
#include "ui/social/guild/GUIGGuildMenuController.h"
#include "ui/social/guild/GUIGGuildOtherInfo.h"
#include "ui/social/guild/GUIGGuildPopup_EmblemChange.h"
#include "ui/social/guild/GUIGGuildPopup_MemberList.h"
#include "ui/social/guild/GUIGuildInfoBase.h"
#include "ui/social/guild/GUIGuildMarkIconBase.h"
#include "ui/social/guild/GUIGuildMemberSlotBase.h"
#include "ui/social/guild/GUIGuildPopup_RewardList.h"
#include "ui/social/guild/GUIGuildPopup_SkillList.h"
#include "ui/social/guild/GUIGuildRadioBtn.h"
#include "ui/social/guild/GUIGuildRewardSlot.h"
#include "ui/social/guild/GUIGuildScrollViewBase.h"
#include "ui/social/guild/GUIGuildSkillSlot.h"
#include "ui/social/guild/GUIGuildSlotBase.h"
#include "ui/social/guild/GUIGuildSub_Base.h"
#include "ui/social/mail/GUIMailItemBase.h"
#include "ui/social/mail/GUIMailRecvGuide.h"
#include "ui/social/mail/GUIMailScrollViewControl.h"
#include "ui/social/mail/GUIMailSenderList.h"
#include "ui/social/mail/GUIMailSlotBase.h"
#include "ui/social/mail/GUIMailSlotMgr.h"
#include "ui/social/mail/GUIMailWindow.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/social/rank/GUIMilitaryRank.h"
#include "ui/social/rank/GUIMilitaryRankSlot.h"
#include "ui/social/rank/GUIMilitaryRank_GrowRank.h"
#include "ui/social/rank/GUIWindowMilitaryRank.h"
#include "ui/social/rank/GUIWindowMilitaryRank_Explain.h"
#include "ui/social/rank/GUIWindowMilitaryRank_GrowRank.h"
#include "ui/social/mail/GUIRecvMail.h"
#include "ui/social/mail/GUISendMail.h"
#include "ui/social/mail/GUISendMailLeftMenu.h"
#include "ui/social/mail/GUISenderListSlot.h"
#include "ui/social/msn/GUIMsn.h"
#include "ui/social/msn/GUIMsnButtonController.h"
#include "ui/social/msn/GUIMsnScrollViewBase.h"
#include "ui/social/msn/GUIMsnSlotBase.h"
#include "ui/social/msn/GUIMsnUserIcon.h"
#include "ui/social/GUIPlayerIconSlot.h"
#include "ui/social/rank/GUIRankingWindow.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/social/duel/GSocialDuelSort.h"
#include "ui/social/GUIPvpEntrance.h"
#include "ui/social/GUIPvpMode.h"
#include "ui/social/GUIPvpModePopup.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/stage/arena/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/entry/GUIEntranceWaitText.h"
#include "ui/social/GUIOtherUserInfo.h"
#include "ui/social/GUISocialMainWindow.h"
#include "ui/social/GUISocialPartyPopUp.h"
#include "ui/social/GUISocialPartyWindow.h"
#include "ui/social/GUIPlayerDispInfo.h"
#include "ui/social/GUIPlayerSelect.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/duel/GUISocialDuelUserSlot.h"
#include "ui/social/rank/GUIWndRankBase.h"
#include "ui/social/rank/GUIWndRankBase_Popup.h"
#include "ui/social/msn/GUIWindowMsn.h"
#include "ui/social/guild/GUIWindowGuildManagement.h"

namespace {

// Two bases used here are registered here as well, GUIGuildSub_Base and GUIGuildInfoBase. New
// classes built on them belong below those lines to keep the base-first order.
void RegisterGuildTypes() {
  // The window's part, its page menu and the pages' base.
  // Opened, refreshed and closed by class name by the guild handlers.
  engine::RegisterComponent<GUIWindowGGuild>("GUIWindowGGuild");
  // A separate entry from GUIWindowGGuild above, despite the similar name: this one names
  // GUIWndBase as its base, the window names none.
  engine::RegisterComponent<GUIGGuild>("GUIGGuild").Base("GUIWndBase");
  using Menu = GUIGGuildMenuController;
  // The alias only shortens the member pointers; the registered name is the string, so renaming
  // the alias changes nothing outside this function.
  engine::RegisterComponent<Menu>("GUIGGuildMenuController")
      .Base("GUIWndBase")
      .Method("OnClick_NoGuildFind", &Menu::OnClick_NoGuildFind)
      .Method("OnClick_NoGuildCreate", &Menu::OnClick_NoGuildCreate)
      .Method("OnClick_GuildInfo", &Menu::OnClick_GuildInfo)
      .Method("OnClick_GuildKavra", &Menu::OnClick_GuildKavra)
      .Method("OnClick_GuildFind", &Menu::OnClick_GuildFind);
  engine::RegisterComponent<GUIGGuildMenuButton>("GUIGGuildMenuButton").Base("GUIWndBase");
  // Has to stay above the guild pages and popups that give this name as their base.
  engine::RegisterComponent<GUIGuildSub_Base>("GUIGuildSub_Base");
  // Adds no handlers of its own; the base name is its only link to the other guild pages.
  engine::RegisterComponent<GUIGGuildInfoKavra>("GUIGGuildInfoKavra").Base("GUIGuildSub_Base");
  // The member pointer must name a method accessible from this free function, so a handler made
  // private would no longer compile here.
  engine::RegisterComponent<GUIGuildMarkIconBase>("GUIGuildMarkIconBase")
      .Base("GUIWndBase")
      .Method("SlotAction", &GUIGuildMarkIconBase::SlotAction);
  // Two handlers, one for each state, instead of one that takes the state from its caller.
  engine::RegisterComponent<GUIGuildRadioBtn>("GUIGuildRadioBtn")
      .Method("OnTrue", &GUIGuildRadioBtn::OnTrue)
      .Method("OnFalse", &GUIGuildRadioBtn::OnFalse);
  engine::RegisterComponent<GUIGuildScrollViewBase>("GUIGuildScrollViewBase").Base("GUIWndBase");

  // Creation and the emblem change.
  using Create = GUIGGUildCreate;
  // The doubled capital in GUIGGUildCreate is part of both the class name and the string.
  // Correcting only the string would compile and still change the name the class is registered
  // under.
  engine::RegisterComponent<Create>("GUIGGUildCreate")
      .Base("GUIGuildSub_Base")
      .Method("OnCheckGuildName", &Create::OnCheckGuildName)
      .Method("OnCheckGuildComment", &Create::OnCheckGuildComment)
      .Method("OnCreateGuild", &Create::OnCreateGuild);
  using Emblem = GUIGGuildPopup_EmblemChange;
  // Close is also registered for GUIGGuildOtherInfo. The two don't clash, since each name is bound
  // within its own class's registration.
  engine::RegisterComponent<Emblem>("GUIGGuildPopup_EmblemChange")
      .Base("GUIGuildSub_Base")
      .Method("OnChangeEmblem", &Emblem::OnChangeEmblem)
      .Method("Close", &Emblem::Close);

  // Information, the find list and other guilds.
  engine::RegisterComponent<GUIGuildInfoBase>("GUIGuildInfoBase")
      .Base("GUIGuildSub_Base")
      .Method("On_ShowGuildKavra", &GUIGuildInfoBase::On_ShowGuildKavra);
  using Info = GUIGGuildInfo;
  // On_ShowGuildKavra isn't repeated here, because it is bound once on GUIGuildInfoBase, which
  // this class names as its base. On_TakeAttenceReward is spelled as the C++ method is, so change
  // both together or neither.
  engine::RegisterComponent<Info>("GUIGGuildInfo")
      .Base("GUIGuildInfoBase")
      .Method("On_Attendance", &Info::On_Attendance)
      .Method("On_TakeAttenceReward", &Info::On_TakeAttenceReward)
      .Method("On_ShowAttendanceReward", &Info::On_ShowAttendanceReward)
      .Method("On_ShowGuildSkill", &Info::On_ShowGuildSkill)
      .Method("On_ExitGuild", &Info::On_ExitGuild)
      .Method("On_GuildManagement", &Info::On_GuildManagement)
      .Method("On_ModifyComment", &Info::On_ModifyComment);
  // Shares GUIGuildInfoBase with GUIGGuildInfo but binds only joining and closing; the attendance,
  // skill and management handlers belong to the other class alone.
  engine::RegisterComponent<GUIGGuildOtherInfo>("GUIGGuildOtherInfo")
      .Base("GUIGuildInfoBase")
      .Method("On_JoinGuild", &GUIGGuildOtherInfo::On_JoinGuild)
      .Method("Close", &GUIGGuildOtherInfo::Close);
  // Built directly on GUIGuildSub_Base and not on GUIGuildInfoBase, so On_ShowGuildKavra isn't
  // among the handlers of its base chain here.
  engine::RegisterComponent<GUIGGuildJoinList>("GUIGGuildJoinList")
      .Base("GUIGuildSub_Base")
      .Method("OnRefreshList", &GUIGGuildJoinList::OnRefreshList)
      .Method("OnFindGuild", &GUIGGuildJoinList::OnFindGuild);
  // List rows name GUIScrollViewItemBase as their base where pages name GUIWndBase or a class
  // derived from it.
  engine::RegisterComponent<GUIGuildSlotBase>("GUIGuildSlotBase")
      .Base("GUIScrollViewItemBase")
      .Method("SlotAction", &GUIGuildSlotBase::SlotAction);
  // Unlike GUIGuildSlotBase, this row binds no handler, so a click handler added to the class also
  // needs a Method call here.
  engine::RegisterComponent<GUIGuildMemberSlotBase>("GUIGuildMemberSlotBase").Base("GUIScrollViewItemBase");

  // Management.
  using Management = GUIGGuildManagement;
  // Registered on GUIWndBase directly, while the member list and emblem popups go through
  // GUIGuildSub_Base. GUIWindowGuildManagement, registered at the end of the file, is a different
  // class.
  engine::RegisterComponent<Management>("GUIGGuildManagement")
      .Base("GUIWndBase")
      .Method("OnToggleFreeJoin", &Management::OnToggleFreeJoin)
      .Method("On_ManageJoinList", &Management::On_ManageJoinList)
      .Method("On_ManageMemberList", &Management::On_ManageMemberList)
      .Method("On_ChangeEmblem", &Management::On_ChangeEmblem)
      .Method("On_SubMasterCommission", &Management::On_SubMasterCommission)
      .Method("On_ChangeMasterCommission", &Management::On_ChangeMasterCommission)
      .Method("On_GuildDisband", &Management::On_GuildDisband)
      .Method("On_GuildLevelUp", &Management::On_GuildLevelUp)
      .Method("On_CloseSubWindow", &Management::On_CloseSubWindow);
  // The popup itself binds nothing; the handlers for a single member are bound on the row class
  // below.
  engine::RegisterComponent<GUIGGuildPopup_MemberList>("GUIGGuildPopup_MemberList").Base("GUIGuildSub_Base");
  using Row = GUIGGuildMemberListSlot;
  // One row class carries the handlers for join requests, removal, rank changes and party
  // requests. Handlers with the same signature can be swapped by mistake without a compile error,
  // so check each string against its pointer.
  engine::RegisterComponent<Row>("GUIGGuildMemberListSlot")
      .Base("GUIScrollViewItemBase")
      .Method("OnRequestParty", &Row::OnRequestParty)
      .Method("OnAccept", &Row::OnAccept)
      .Method("OnReject", &Row::OnReject)
      .Method("OnRemove", &Row::OnRemove)
      .Method("OnLeaderChange", &Row::OnLeaderChange)
      .Method("OnAssignManager", &Row::OnAssignManager)
      .Method("OnReleaseManager", &Row::OnReleaseManager);

  // Attendance rewards and skills.
  engine::RegisterComponent<GUIGuildPopup_RewardList>("GUIGuildPopup_RewardList")
      .Base("GUIGuildSub_Base")
      .Method("OnExit", &GUIGuildPopup_RewardList::OnExit);
  // Uses the same handler name, OnExit, as the reward popup, but each string is bound to its own
  // class's method.
  engine::RegisterComponent<GUIGuildPopup_SkillList>("GUIGuildPopup_SkillList")
      .Base("GUIGuildSub_Base")
      .Method("OnExit", &GUIGuildPopup_SkillList::OnExit);
  engine::RegisterComponent<GUIGuildRewardSlot>("GUIGuildRewardSlot").Base("GUIScrollViewItemBase");
  // The reward row above has no handler, while the skill row needs one for OnReinforce.
  engine::RegisterComponent<GUIGuildSkillSlot>("GUIGuildSkillSlot")
      .Base("GUIScrollViewItemBase")
      .Method("OnReinforce", &GUIGuildSkillSlot::OnReinforce);
}


// GUIMailSlotBase and GUIMailScrollViewControl serve as bases within this group and stand above
// the classes that name them.
void RegisterMailTypes() {
  engine::RegisterComponent<GUIMailItemBase>("GUIMailItemBase")
      .Base("GUIWndBase")
      .Method("OnSimplePopup", &GUIMailItemBase::OnSimplePopup);
  // ClickAction is bound here once and not again on the gift slot, which names this class as its
  // base.
  engine::RegisterComponent<GUIMailSlotBase>("GUIMailSlotBase")
      .Base("GUIScrollViewItemBase")
      .Method("ClickAction", &GUIMailSlotBase::ClickAction);
  // Two steps from the scroll view item: GUIGiftMailSlot names GUIMailSlotBase, which names
  // GUIScrollViewItemBase.
  engine::RegisterComponent<GUIGiftMailSlot>("GUIGiftMailSlot").Base("GUIMailSlotBase");
  using List = GUIMailScrollViewControl;
  // The list alias is local to this function. RegisterFriendTypes uses the same alias for another
  // class.
  engine::RegisterComponent<List>("GUIMailScrollViewControl")
      .Base("GUIWndBase")
      .Method("OnAllRecvMailItem", &List::OnAllRecvMailItem);
  // The three mail menus are classes of their own and are registered separately, although
  // OnAllRecvMailItem is bound only on their common base.
  engine::RegisterComponent<GUIMailMenu_Gift>("GUIMailMenu_Gift").Base("GUIMailScrollViewControl");
  engine::RegisterComponent<GUIMailMenu_Account>("GUIMailMenu_Account").Base("GUIMailScrollViewControl");
  engine::RegisterComponent<GUIMailMenu_Friend>("GUIMailMenu_Friend").Base("GUIMailScrollViewControl");
  // Registered without base or handlers, which makes the class known by name and binds no method
  // to a string.
  engine::RegisterComponent<GUIMailRecvButtonController>("GUIMailRecvButtonController");
  // Handles an opened mail; sending is bound on GUISendMail, so OnReply and OnSend belong to
  // different classes.
  engine::RegisterComponent<GUIRecvMail>("GUIRecvMail")
      .Base("GUIWndBase")
      .Method("OnDelete", &GUIRecvMail::OnDelete)
      .Method("OnReply", &GUIRecvMail::OnReply)
      .Method("OnAttach", &GUIRecvMail::OnAttach);
  engine::RegisterComponent<GUIMailButtonController>("GUIMailButtonController");
  // The mail windows, which the road scripts wait for by name.
  engine::RegisterComponent<GUIWindowMailWindow>("GUIWindowMailWindow");
  // The window and GUIMailRecvGuide below are two entries. OnClose and OnGoEquip are bound on the
  // latter, not on the window.
  engine::RegisterComponent<GUIWindowMailRecvGuide>("GUIWindowMailRecvGuide");
  // The first three handlers match the three menu classes above by name; a further mail menu would
  // need its own class entry and a handler here.
  engine::RegisterComponent<GUIMailWindow>("GUIMailWindow")
      .Base("GUIWndBase")
      .Method("OnGiftMail", &GUIMailWindow::OnGiftMail)
      .Method("OnAccountMail", &GUIMailWindow::OnAccountMail)
      .Method("OnFriendMail", &GUIMailWindow::OnFriendMail)
      .Method("OnSendMail", &GUIMailWindow::OnSendMail);
  engine::RegisterComponent<GUIMailRecvGuide>("GUIMailRecvGuide")
      .Base("GUIWndBase")
      .Method("OnClose", &GUIMailRecvGuide::OnClose)
      .Method("OnGoEquip", &GUIMailRecvGuide::OnGoEquip);
  // OnInputEnter and OnRefreshInputCount are bound by name just like the button handlers, so
  // renaming either method has to be followed here.
  engine::RegisterComponent<GUISendMail>("GUISendMail")
      .Base("GUIWndBase")
      .Method("OnSend", &GUISendMail::OnSend)
      .Method("OnCancel", &GUISendMail::OnCancel)
      .Method("OnInputEnter", &GUISendMail::OnInputEnter)
      .Method("OnRefreshInputCount", &GUISendMail::OnRefreshInputCount);
  using Left = GUISendMailLeftMenu;
  // Registered without a base, so this entry declares no link to GUIWndBase, unlike GUISendMail
  // next to it.
  engine::RegisterComponent<Left>("GUISendMailLeftMenu")
      .Method("OnSubmitRecipient", &Left::OnSubmitRecipient)
      .Method("OnRecipientEdited", &Left::OnRecipientEdited)
      .Method("OnFriendList", &Left::OnFriendList)
      .Method("OnGuildMemberList", &Left::OnGuildMemberList)
      .Method("OnGuildReject", &Left::OnGuildReject);
  // OnSendAllGuildMemeber keeps the spelling of the C++ method. Renaming the method breaks the
  // build at this line, while changing the string alone goes unnoticed by the compiler.
  engine::RegisterComponent<GUIMailSenderList>("GUIMailSenderList")
      .Base("GUIWndBase")
      .Method("OnClose", &GUIMailSenderList::OnClose)
      .Method("OnSendAllGuildMemeber", &GUIMailSenderList::OnSendAllGuildMemeber);
  engine::RegisterComponent<GUIWndMailBase>("GUIWndMailBase");
  engine::RegisterComponent<GUIMailWindowController>("GUIMailWindowController");
  // The row's click is bound on the row, while closing and sending to the whole guild are bound on
  // GUIMailSenderList.
  engine::RegisterComponent<GUISenderListSlot>("GUISenderListSlot")
      .Base("GUIScrollViewItemBase")
      .Method("OnSlotAction", &GUISenderListSlot::OnSlotAction);
}

// The three windows come first and the parts with handlers after them. No class here serves as a
// base for another in the group, so their order carries no base rule.
void RegisterMilitaryRankTypes() {
  engine::RegisterComponent<GUIWindowMilitaryRank>("GUIWindowMilitaryRank");
  engine::RegisterComponent<GUIWindowMilitaryRank_GrowRank>("GUIWindowMilitaryRank_GrowRank");
  engine::RegisterComponent<GUIWindowMilitaryRank_Explain>("GUIWindowMilitaryRank_Explain");
  using Page = GUIMilitaryRank;
  // The five OnGrow handlers are separate methods. Another one needs a new method in the class and
  // a new line here.
  engine::RegisterComponent<Page>("GUIMilitaryRank")
      .Base("GUIWndBase")
      .Method("OnGrow_Str", &Page::OnGrow_Str)
      .Method("OnGrow_Int", &Page::OnGrow_Int)
      .Method("OnGrow_Vit", &Page::OnGrow_Vit)
      .Method("OnGrow_Wis", &Page::OnGrow_Wis)
      .Method("OnGrow_Con", &Page::OnGrow_Con)
      .Method("ExplainRank", &Page::ExplainRank);
  engine::RegisterComponent<GUIMilitaryRankSlot>("GUIMilitaryRankSlot").Base("GUIWndBase");
  // The page, its row and the window differ only in prefix or suffix: GUIMilitaryRank_GrowRank,
  // GUIMilitaryRank_GrowRankSlot and GUIWindowMilitaryRank_GrowRank are three registrations.
  engine::RegisterComponent<GUIMilitaryRank_GrowRank>("GUIMilitaryRank_GrowRank")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIMilitaryRank_GrowRank::OnExit);
  engine::RegisterComponent<GUIMilitaryRank_GrowRankSlot>("GUIMilitaryRank_GrowRankSlot").Base("GUIScrollViewItemBase");
  // Bound like the GrowRank page, but OnExit points to this class's own method.
  engine::RegisterComponent<GUIMilitaryRank_Explain>("GUIMilitaryRank_Explain")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIMilitaryRank_Explain::OnExit);
}

void RegisterDuelTypes() {
  // Reached by class name by the duel handlers.
  engine::RegisterComponent<GUIWindowSocialDuel>("GUIWindowSocialDuel");
  // The page binds the list and search handlers; the challenge itself is bound on the user row
  // below.
  engine::RegisterComponent<GUISocialDuel>("GUISocialDuel")
      .Base("GUIWndBase")
      .Method("OnFriendList", &GUISocialDuel::OnFriendList)
      .Method("OnSuggestList", &GUISocialDuel::OnSuggestList)
      .Method("OnSearch", &GUISocialDuel::OnSearch)
      .Method("OnRefresh", &GUISocialDuel::OnRefresh);
  engine::RegisterComponent<GUISocialDuelUserSlot>("GUISocialDuelUserSlot")
      .Base("GUIScrollViewItemBase")
      .Method("OnDuel", &GUISocialDuelUserSlot::OnDuel);
  // The only entry in this file that names GUISlot_Slider as its base. The string isn't compared
  // with the C++ class, so a change of that base must be repeated here.
  engine::RegisterComponent<GSocialDuelSort>("GSocialDuelSort").Base("GUISlot_Slider");
  // The parts of the duel shells.
  using Mode = GUIPvpMode;
  // Each of the four equipment sets has a method of its own, so the set is chosen by which name is
  // called and not by an argument in the registration.
  engine::RegisterComponent<Mode>("GUIPvpMode")
      .Base("GUIWndBase")
      .Method("OnRequest", &Mode::OnRequest)
      .Method("OnEquipSet1", &Mode::OnEquipSet1)
      .Method("OnEquipSet2", &Mode::OnEquipSet2)
      .Method("OnEquipSet3", &Mode::OnEquipSet3)
      .Method("OnEquipSet4", &Mode::OnEquipSet4)
      .Method("OnBack", &Mode::OnBack);
  // Accepting and declining are bound here, apart from OnRequest, which belongs to GUIPvpMode.
  engine::RegisterComponent<GUIPvpModePopup>("GUIPvpModePopup")
      .Base("GUIWndBase")
      .Method("OnAccept", &GUIPvpModePopup::OnAccept)
      .Method("OnDecline", &GUIPvpModePopup::OnDecline);
  engine::RegisterComponent<GUIPvpEntrance>("GUIPvpEntrance").Base("GUIWndBase");
}

void RegisterPlayerTypes() {
  // Opened by class name by the PLAYER_DETAIL answer.
  engine::RegisterComponent<GUIWndOtherUserInfo>("GUIWndOtherUserInfo");
  using Info = GUIOtherUserInfo;
  // Info stands for GUIOtherUserInfo here but for GUIGGuildInfo in the guild group; aliases end
  // with their function, so check the using line before moving an entry.
  engine::RegisterComponent<Info>("GUIOtherUserInfo")
      .Base("GUIWndBase")
      .Method("CloseButton", &Info::CloseButton)
      .Method("InviteParty", &Info::InviteParty)
      .Method("OnAddFriend", &Info::OnAddFriend)
      .Method("OnPvpButton", &Info::OnPvpButton);
  engine::RegisterComponent<GUIPlayerDispInfo>("GUIPlayerDispInfo");
  using Select = GUIPlayerSelect;
  // Several actions overlap with GUIOtherUserInfo in meaning but not always in name: the party
  // handler is InviteParty there and OnParty here. OnAddFriend is the same string in both, bound
  // to different classes.
  engine::RegisterComponent<Select>("GUIPlayerSelect")
      .Method("OnCharInfo", &Select::OnCharInfo)
      .Method("OnParty", &Select::OnParty)
      .Method("OnStrength", &Select::OnStrength)
      .Method("OnCancel", &Select::OnCancel)
      .Method("OnAddFriend", &Select::OnAddFriend)
      .Method("OnBattle", &Select::OnBattle)
      .Method("OnWhisper", &Select::OnWhisper)
      .Method("OnSendBuff", &Select::OnSendBuff);
}

void RegisterPartyTypes() {
  // Opened, refreshed and closed by class name by the party manager, the
  // shortcut commands, the shop and the stage entry.
  engine::RegisterComponent<GUISocialMainWindow>("GUISocialMainWindow");
  // The class derives from GUIWindow, yet the entry names no base. Its onCreate and onBack are
  // virtual overrides and need no binding by name.
  engine::RegisterComponent<GUISocialPartyWindow>("GUISocialPartyWindow");
  engine::RegisterComponent<GUISocialPartyPopUp>("GUISocialPartyPopUp");
  // A separate class from GUISocialPartyPopUp, so code that opens one by name has to use its full
  // string.
  engine::RegisterComponent<GUISocialPartyBattlePopUp>("GUISocialPartyBattlePopUp");
  // On_ClickSecond isn't bound here; GUIPartySocial::On_InviteFriend calls it directly through the
  // main window's menu.
  engine::RegisterComponent<GUIPartySocial_Menu>("GUIPartySocial_Menu").Base("GUIMenuWndBase");
  using Party = GUIPartySocial;
  // On_InviteRandom and HideMessage have empty bodies, so their names resolve to methods that do
  // nothing. The slots and buttons aren't listed here, because the class describes its fields
  // itself with BOOST_DESCRIBE_CLASS.
  engine::RegisterComponent<Party>("GUIPartySocial")
      .Base("GUIWndBase")
      .Method("On_PartyLeave", &Party::On_PartyLeave)
      .Method("On_PartyDestroy", &Party::On_PartyDestroy)
      .Method("On_InviteFriend", &Party::On_InviteFriend)
      .Method("On_InviteRandom", &Party::On_InviteRandom)
      .Method("HideMessage", &Party::HideMessage);
  using Member = GUIPartySocial_Member;
  // No base is named, since the slot derives from engine::Behaviour and not from GUIWndBase. Each
  // handler acts on the slot's own Data, so the slots share these bindings without passing a
  // member id.
  engine::RegisterComponent<Member>("GUIPartySocial_Member")
      .Method("On_ShowInfo", &Member::On_ShowInfo)
      .Method("On_ChangeLeader", &Member::On_ChangeLeader)
      .Method("On_Kick", &Member::On_Kick)
      .Method("HideMessage", &Member::HideMessage);
  using Invite = GUIPartyInvite;
  // Covers both sides of an invitation: the handlers with Accept in their names are distinct from
  // GroupInviteOk and GroupInviteCancel, and the similar names make them easy to mix up.
  engine::RegisterComponent<Invite>("GUIPartyInvite")
      .Base("GUIWndBase")
      .Method("GroupInviteOk", &Invite::GroupInviteOk)
      .Method("GroupInviteCancel", &Invite::GroupInviteCancel)
      .Method("GroupInviteWaitCancel", &Invite::GroupInviteWaitCancel)
      .Method("GroupInviteAcceptOk", &Invite::GroupInviteAcceptOk)
      .Method("GroupInviteAcceptCancel", &Invite::GroupInviteAcceptCancel);
}

void RegisterFriendTypes() {
  // The friends window; the social main window opens it by class name.
  engine::RegisterComponent<GUIWindowMsn>("GUIWindowMsn");
  // Switches between the two menu classes registered next, each of which has its own handlers.
  engine::RegisterComponent<GUIMsn>("GUIMsn")
      .Base("GUIWndBase")
      .Method("OnFriendMenu", &GUIMsn::OnFriendMenu)
      .Method("OnFriendAddMenu", &GUIMsn::OnFriendAddMenu);
  using Friends = GUIMsnFriendMenus;
  // The medal handlers here act on all friends at once; those for a single friend are bound on
  // GUIMsnButtonEvent.
  engine::RegisterComponent<Friends>("GUIMsnFriendMenus")
      .Base("GUIWndBase")
      .Method("OnAllSendMedal", &Friends::OnAllSendMedal)
      .Method("OnAllRecvMedal", &Friends::OnAllRecvMedal);
  using Add = GUIMsnFriendAddMenus;
  // OnStanbyMenu follows the spelling of the C++ method, so it must be searched for and referred
  // to in that form.
  engine::RegisterComponent<Add>("GUIMsnFriendAddMenus")
      .Base("GUIWndBase")
      .Method("OnAcceptMenu", &Add::OnAcceptMenu)
      .Method("OnSuggestMenu", &Add::OnSuggestMenu)
      .Method("OnStanbyMenu", &Add::OnStanbyMenu)
      .Method("OnSubmitFindPlayer", &Add::OnSubmitFindPlayer)
      .Method("OnRefreshList", &Add::OnRefreshList);
  using List = GUIMsnScrollViewBase;
  // One method per sort order, as no argument is given in the binding; a new order needs a method
  // and a line here.
  engine::RegisterComponent<List>("GUIMsnScrollViewBase")
      .Base("GUIWndBase")
      .Method("OnSortLastConnectTime", &List::OnSortLastConnectTime)
      .Method("OnSortLevelLow", &List::OnSortLevelLow)
      .Method("OnSortLevelHigh", &List::OnSortLevelHigh)
      .Method("OnSortBase", &List::OnSortBase);
  engine::RegisterComponent<GUIMsnSlotBase>("GUIMsnSlotBase").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUIMsnSlotButtonGroup>("GUIMsnSlotButtonGroup");
  using Event = GUIMsnButtonEvent;
  // Rejecting an add request and rejecting one's own request are two methods, On_RejectAddFriend
  // and On_RejectRequestFriend. Match the string and the pointer when editing, since the compiler
  // doesn't compare them.
  engine::RegisterComponent<Event>("GUIMsnButtonEvent")
      .Method("On_SendMedal", &Event::On_SendMedal)
      .Method("On_RecvMedal", &Event::On_RecvMedal)
      .Method("On_SendMail", &Event::On_SendMail)
      .Method("On_RequestParty", &Event::On_RequestParty)
      .Method("On_AccecptAddFriend", &Event::On_AccecptAddFriend)
      .Method("On_RejectAddFriend", &Event::On_RejectAddFriend)
      .Method("On_RequestFriend", &Event::On_RequestFriend)
      .Method("On_RejectRequestFriend", &Event::On_RejectRequestFriend)
      .Method("On_RemoveFriend", &Event::On_RemoveFriend);
}

void RegisterRankingTypes() {
  // The ranking window; the ranking manager opens it by class name.
  engine::RegisterComponent<GUIRankingWindow>("GUIRankingWindow");
  // The tab control names GUIWndBase, while its items and the rank button control below are
  // registered without a base.
  engine::RegisterComponent<GUITabCtrlRank>("GUITabCtrlRank").Base("GUIWndBase");
  engine::RegisterComponent<GUITabItemRank>("GUITabItemRank");
  engine::RegisterComponent<GUIRankButtonCtrl>("GUIRankButtonCtrl");
  engine::RegisterComponent<GUIScrollViewRankItem>("GUIScrollViewRankItem").Base("GUIScrollViewItemBase");
  // The five ranking pages below name this class, which in turn names GUIWndBase: GUIWndRankBP,
  // for example, reaches it in two steps.
  engine::RegisterComponent<GUIWndRankBase>("GUIWndRankBase").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndRankBP>("GUIWndRankBP").Base("GUIWndRankBase");
  engine::RegisterComponent<GUIWndRankTrain>("GUIWndRankTrain").Base("GUIWndRankBase");
  engine::RegisterComponent<GUIWndRankRaid>("GUIWndRankRaid").Base("GUIWndRankBase");
  engine::RegisterComponent<GUIWndRankArena>("GUIWndRankArena").Base("GUIWndRankBase");
  engine::RegisterComponent<GUIWndRankFame>("GUIWndRankFame").Base("GUIWndRankBase");
  // The reward popups; the pages, the training, raid and arena windows open them.
  engine::RegisterComponent<GUIWndRankBP_Popup>("GUIWndRankBP_Popup");
  // The popup names repeat the page names with a _Popup suffix, but the entries name no base and
  // so declare no link to GUIWndRankBase.
  engine::RegisterComponent<GUIWndRankTrain_Popup>("GUIWndRankTrain_Popup");
  engine::RegisterComponent<GUIWndRankRaid_Popup>("GUIWndRankRaid_Popup");
  engine::RegisterComponent<GUIWndRankArena_Popup>("GUIWndRankArena_Popup");
  engine::RegisterComponent<GUIWndRankFame_Popup>("GUIWndRankFame_Popup");
  // Base of the three popup row classes below, so it is registered before them.
  engine::RegisterComponent<GUIScrollViewRankPopupBase>("GUIScrollViewRankPopupBase").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GUIScrollViewRankPopupRank>("GUIScrollViewRankPopupRank")
      .Base("GUIScrollViewRankPopupBase");
  engine::RegisterComponent<GUIScrollViewRankPopupFirst>("GUIScrollViewRankPopupFirst")
      .Base("GUIScrollViewRankPopupBase");
  engine::RegisterComponent<GUIScrollViewRankPopupUp>("GUIScrollViewRankPopupUp").Base("GUIScrollViewRankPopupBase");
  engine::RegisterComponent<GUIRankArena_LeagueMark>("GUIRankArena_LeagueMark");
}

}  // namespace

// The one function of this file visible from outside. The groups defined above don't name bases
// from one another, so a new class must go into the group that registers its base, or below it.
void RegisterSocialComponentTypes() {
  RegisterGuildTypes();
  RegisterMailTypes();
  RegisterMilitaryRankTypes();
  RegisterDuelTypes();
  RegisterPlayerTypes();
  RegisterPartyTypes();
  // Unlike its neighbours, this group isn't one of the private functions above; calling it here
  // lets a single call register the chat types too.
  RegisterChatComponentTypes();
  RegisterFriendTypes();
  RegisterRankingTypes();
  // This class and GUIMsnButtonController belong to the friend headers but are registered here and
  // not in RegisterFriendTypes, so adding them there would register them twice.
  engine::RegisterComponent<GUIMsnUserIcon>("GUIMsnUserIcon").Base("GUIWndBase");
  engine::RegisterComponent<GUIMsnButtonController>("GUIMsnButtonController");
  engine::RegisterComponent<GUIPlayerIconSlot>("GUIPlayerIconSlot");
  // The windows, by class name (GUIMgr::ShowUIByName opens each).
  engine::RegisterComponent<GUIWindowGuildManagement>("GUIWindowGuildManagement").Base("GUIWndBase");
  // Not the same class as GUIMailSenderList in the mail group, where OnClose is bound; this entry
  // binds no handlers.
  engine::RegisterComponent<GUIWindowMailSenderList>("GUIWindowMailSenderList").Base("GUIWndBase");
}
