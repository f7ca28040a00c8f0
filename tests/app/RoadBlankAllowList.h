#pragma once
// The blank boxes a road may show: what the run's check finds empty in a
// settled window (its lines "blank box: WINDOW PATH (label|button)", see
// app/RoadReport.h) that is so by design, each with its reason, and those the
// sample content has not been given yet (kToFill: a caption, icon or text
// still to write into its template or rows; each one filled leaves the list).
// Any other blank box fails the road test that met it (RoadFixture.h): a text,
// row or template the sample content lacks, or a fault of the client that
// leaves a box empty.
//
// An entry names the window's object and the path of the object below it; a
// "*" in either stands for any run of characters (the numbered rows of a list,
// the slots of a grid). Every entry is met by some road: the roads in a row
// (RoadsInARowTest.cpp) meet those without a test of their own, the test an
// entry names meets it there, and each fails on an entry of a window its
// roads looked at (their lines "blank boxes looked for in: ...") that they
// did not meet: a box since filled, whose entry is left over.

#include <string>
#include <string_view>
#include <vector>

namespace roadblank {

struct Allowed {
  const char* window;
  const char* path;
  const char* reason;
  const char* test = nullptr;  // "Suite.Name": only that test's roads meet it
};

inline constexpr const char* kEmptySlot =
    "an item slot with nothing in it (nothing worn there, or no item chosen yet): its touch area shows only the "
    "window's frame, and its grade, level, count, enhancement and limit labels stay empty until an item is placed";
inline constexpr const char* kTouchAnywhere =
    "the attendance board's touch anywhere to go on: a collider over the whole board, which shows the board itself";
inline constexpr const char* kToFill = "not filled yet: the sample template or content leaves it empty";

inline constexpr Allowed kBlankBoxes[] = {
    // Not filled yet: a caption, icon or text the sample content lacks.
    {"GInfoMonsterBookWindow", "ContentRoot/Info_MonsterBook/Dictionary/FieldTabs/FieldTab*", kToFill},
    {"GInfoMonsterBookWindow", "ContentRoot/Info_MonsterBook/View/Button_Battle", kToFill},
    {"GInfoMonsterBookWindow", "ContentRoot/Info_MonsterBook/View/Button_Entry", kToFill},
    {"GInfoMonsterBookWindow", "ContentRoot/Info_MonsterBook/View/Button_Search", kToFill},
    {"GUI3DCardWindow", "ContentRoot/BF_GUI3DCard/CardBaseList/BF_Card/Mana", kToFill},
    {"GUI3DCardWindow", "ContentRoot/BF_GUI3DCard/CardDeck/BF_Card/Mana", kToFill},
    {"GUI3DCardWindow", "ContentRoot/BF_GUI3DCard/CardDeck/RemainCount", kToFill},
    {"GUI3DCardWindow", "ContentRoot/BF_GUI3DCard/CardHands/Combo/ComboText", kToFill},
    {"GUIAttendance_GeneralWindow", "ContentRoot/Attendance_General/TouchArea", kTouchAnywhere},
    {"GUICardDeck_AwakenWindow", "ContentRoot/Card_Awaken/Gold", kToFill},
    {"GUICardDeck_AwakenWindow", "ContentRoot/Card_Awaken/Guide", kToFill},
    {"GUICardDeck_CardEnchantResWindow", "ContentRoot/Card_EnchantRes/PopUp/Explain", kToFill},
    {"GUICardDeck_CardEnchantResWindow", "ContentRoot/Card_EnchantRes/PopUp/SubTitle", kToFill},
    {"GUICardDeck_CardEnchantResWindow", "ContentRoot/Card_EnchantRes/PopUp/Title", kToFill},
    {"GUICardDeck_CardEnchantWindow", "ContentRoot/Card_Enchant/Gold", kToFill},
    {"GUICardDeck_CardEnchantWindow", "ContentRoot/Card_Enchant/Guide", kToFill},
    {"GUICardDeck_CardEnchantWindow", "ContentRoot/Card_Enchant/ToExtractDark", kToFill},
    {"GUICardDeck_CardEnchantWindow", "ContentRoot/Card_Enchant/ToStore", kToFill},
    {"GUICardDeck_CardEnchantWindow", "ContentRoot/Card_Enchant/UseOption", kToFill},
    {"GUICardDeck_CardExtractHolyResWindow", "ContentRoot/Card_ExtractHolyRes/PopUp/Title", kToFill},
    {"GUICardDeck_CardZoomInventoryWindow", "ContentRoot/Card_InfomationAddon/Pos/Buttons/DeckEditor/Equip", kToFill, "DayRoadTest.ARefusedDeckChangeIsShownAndTheDeckMenuStaysUsable"},
    {"GUICardDeck_CardZoomInventoryWindow", "ContentRoot/Card_InfomationAddon/Pos/Buttons/Growth/Shortcuts/Enchant", kToFill},
    {"GUICardDeck_CardZoomInventoryWindow", "ContentRoot/Card_InfomationAddon/Pos/Buttons/Growth/Shortcuts/ExtractDarkStone", kToFill},
    {"GUICardDeck_CardZoomInventoryWindow", "ContentRoot/Card_InfomationAddon/Pos/Buttons/Growth/Shortcuts/ExtractHolyStone", kToFill},
    {"GUICardDeck_CardZoomInventoryWindow", "ContentRoot/Card_InfomationAddon/Pos/Buttons/Growth/Shortcuts/Sell", kToFill},
    {"GUICardDeck_CardZoomInventoryWindow", "ContentRoot/Card_InfomationAddon/Pos/Close", kToFill},
    {"GUICardDeck_CardsEditScrollWindow", "ContentRoot/Card_Inventory/AutoBuild", kToFill},
    {"GUICardDeck_CardsEditScrollWindow", "ContentRoot/Card_Inventory/SlotCounter/BuySlot", kToFill},
    {"GUICardDeck_CardsListScrollWindow", "ContentRoot/Card_Inventory/Awaken", kToFill},
    {"GUICardDeck_CardsListScrollWindow", "ContentRoot/Card_Inventory/Synthesis", kToFill},
    {"GUICardDeck_ExtractHolyStoneWindow", "ContentRoot/Card_ExtractHoly/Gold", kToFill},
    {"GUICardDeck_ExtractHolyStoneWindow", "ContentRoot/Card_ExtractHoly/Guide", kToFill},
    {"GUICardDeck_ExtractHolyStoneWindow", "ContentRoot/Card_ExtractHoly/StoneName", kToFill},
    {"GUICardDeck_GenerateListWindow", "ContentRoot/Card_GenerateList/ShowGeneral", kToFill},
    {"GUICardDeck_GenerateListWindow", "ContentRoot/Card_GenerateList/ShowSpecial", kToFill},
    {"GUICardDeck_GenerateNpcWindow", "ContentRoot/Card_GenerateNpc/Buttons/General", kToFill},
    {"GUICardDeck_GenerateNpcWindow", "ContentRoot/Card_GenerateNpc/Buttons/Special", kToFill},
    {"GUICardDeck_GenerateNpcWindow", "ContentRoot/Card_GenerateNpc/Talk", kToFill},
    {"GUICardDeck_MainWindow", "ContentRoot/Card_Menu/Back", kToFill},
    {"GUICardDeck_MultiplyWindow", "ContentRoot/Card_Synthesis/Gold", kToFill},
    {"GUICardDeck_MultiplyWindow", "ContentRoot/Card_Synthesis/Guide", kToFill},
    {"GUIEntryCommonPopUpWindow", "ContentRoot/Entry_SubGroup/Member*/Active/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIEntryCommonPopUpWindow", "ContentRoot/Entry_SubGroup/RaidLayout/RaidNpcName", kToFill},
    {"GUIEntryCommonWindow", "ContentRoot/Chat_SmallWindow/BtnTable/02_Btn_Hide", kToFill},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/EnterReward/GaugeText", kToFill},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/EnterReward/Quest", kToFill},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/Left/Companions/Companion*/Active/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/Left/MyFace/Face_Player_SmallSquare/Level", kToFill},
    {"GUIEntryCommonWindow", "ContentRoot/Entry_Information/Left/Pick*", kToFill},
    {"GUIHUD_BattleCommonWindow", "ContentRoot/BF_HUD_Common/AvatarHUD/Frame_Avatar/Level", kToFill},
    {"GUIHUD_BattleCommonWindow", "ContentRoot/Chat_SmallWindow/BtnTable/01_ChatOpenGroup/Btn_Open", kToFill},
    {"GUIHUD_BattleCommonWindow", "ContentRoot/Chat_SmallWindow/BtnTable/02_Btn_Hide", kToFill},
    {"GUIHUD_BattleCommonWindow", "ContentRoot/Chat_SmallWindow/Lines/Block_*/02_Chatter", kToFill},
    {"GUIHUD_BattlePvPWindow", "ContentRoot/BF_HUD_PVP/AvatarHUD/Frame_Avatar/Level", kToFill},
    {"GUIHUD_BattlePvPWindow", "ContentRoot/BF_HUD_PVP/EnemyHUD/Frame_Enemy/Level", kToFill},
    {"GUIHUD_BattlePvPWindow", "ContentRoot/Chat_SmallWindow/BtnTable/01_ChatOpenGroup/Btn_Open", kToFill},
    {"GUIHUD_BattlePvPWindow", "ContentRoot/Chat_SmallWindow/BtnTable/02_Btn_Hide", kToFill},
    {"GUIHUD_BattleRaidWindow", "ContentRoot/BF_HUD_Raid/AvatarHUD/Frame_Avatar/Level", kToFill},
    {"GUIHUD_BattleRaidWindow", "ContentRoot/Chat_SmallWindow/BtnTable/01_ChatOpenGroup/Btn_Open", kToFill},
    {"GUIHUD_BattleRaidWindow", "ContentRoot/Chat_SmallWindow/BtnTable/02_Btn_Hide", kToFill},
    {"GUIHUD_BattleTutorialWindow", "ContentRoot/BF_HUD_Common/AvatarHUD/Frame_Avatar/Level", kToFill},
    {"GUIHUD_BattleTutorialWindow", "ContentRoot/BF_HUD_Common/AvatarHUD/Frame_Avatar/Name", kToFill},
    {"GUIInfoBookWindow", "ContentRoot/Info_Menu/BtnBack", kToFill},
    {"GUIInfoBookWindow", "ContentRoot/Info_Menu/Tab_MonsterBook", kToFill},
    {"GUIMission_MonthlySequentialWindow", "ContentRoot/Mission_SequenceBase/Grid/Mission_SlotFixed/Name", kToFill},
    {"GUIMission_PopUpWindow", "ContentRoot/Mission_PopUp/PopUp/Title", kToFill},
    {"GUIMission_SequentialWindow", "ContentRoot/Mission_SequenceBase/Grid/Mission_SlotFixed/Name", kToFill},
    {"GUIMission_SequentialWindow", "ContentRoot/Mission_SequenceBase/LastTrans/Mission_SlotFixed/Name", kToFill},
    {"GUINpcShopSecretWindow", "ContentRoot/Shop_Npc_Base/Frame/Scroll View Goods/GoodsWrap/RowGrid/Shop_NpcSlot_Secret/Context", kToFill},
    {"GUIOpenFieldWindow", "ContentRoot/OF_HUD_Common/ChatPosition/Chat_SmallWindow/BtnTable/02_Btn_Hide", kToFill},
    {"GUIOpenFieldWindow", "ContentRoot/OF_HUD_Common/ChatPosition/Chat_SmallWindow/Lines/Block_*/02_Chatter", kToFill},
    {"GUIOpenFieldWindow", "ContentRoot/OF_HUD_Common/VIPGrade", kToFill},
    {"GUIRaidEntryWindow", "ContentRoot/Chat_SmallWindow/BtnTable/02_Btn_Hide", kToFill},
    {"GUIRaidEntryWindow", "ContentRoot/Mode_Raid_Entry/Left/Companions/Companion*/Active/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIRaidEntryWindow", "ContentRoot/Mode_Raid_Entry/Left/MyFace/Face_Player_SmallSquare/Level", kToFill},
    {"GUIRaidEntryWindow", "ContentRoot/Mode_Raid_Entry/Left/Pick*", kToFill},
    {"GUIRaidMenuWindow", "ContentRoot/Mode_Raid_Information/EntryButton", kToFill},
    {"GUIRaidMenuWindow", "ContentRoot/Mode_Raid_Information/ShowRank", kToFill},
    {"GUIRaidMenuWindow", "ContentRoot/Mode_Raid_Information/ShowReward", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Arena/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Guild", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Arena/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Arena/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Ranking", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_BP/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Guild", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_BP/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_BP/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Ranking", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Fame/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Guild", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Fame/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Fame/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Ranking", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Raid/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Guild", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Raid/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Raid/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Ranking", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Raid/Rank_Reward", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Raid/Rise_Reward", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Train/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Guild", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Train/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Portrait/Face_Player_SmallSquare/Level", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Train/LeftFrame/ScrollView/Wrap/RowGrid/Rank_ListSlot/Ranking", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Train/Rank_Reward", kToFill},
    {"GUIRankingWindow", "ContentRoot/Rank_Menu/Pages/Page_Train/Rise_Reward", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/All_Notice_Board", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/All_Notice_Board/All_Notice_BoardDots/All_Notice_BoardDot*", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/All_Notice_Board/All_Notice_BoardText", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/GoodsPos/Scroll View Goods/GoodsWrap/RowGrid/Shop_HitSlot/Labels/ContextScript", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/Hit_Item", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/Hit_Item/Hit_ItemDots/Hit_ItemDot*", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/Hit_Item/Hit_ItemText", kToFill},
    {"GUIShopWindow", "ContentRoot/Shop_Base/Tabs/Tab*", kToFill},
    {"GUISocialMainWindow", "ContentRoot/Social_Menu/Btn_Back", kToFill},
    {"GUISocialPartyPopUp", "ContentRoot/Social_Party_JoinPopUp/Invite/WaitSec", kToFill},
    {"GUISocialPartyWindow", "ContentRoot/Social_Party/Party/Btn_Leave", kToFill},
    {"GUITopBarWindow", "ContentRoot/OF_TopBar/Category", kToFill},
    {"GUIWindowAdventure", "ContentRoot/Adventure_Main/AreaReward/Btn_ConfirmOn", kToFill},
    {"GUIWindowAdventure", "ContentRoot/Adventure_Main/BtnLeftPage", kToFill},
    {"GUIWindowAdventure", "ContentRoot/Adventure_Main/BtnRightPage", kToFill},
    {"GUIWindowAdventure", "ContentRoot/Adventure_Main/BtnWorldMap", kToFill},
    {"GUIWindowAdventure", "ContentRoot/Adventure_Main/StageInfo/ConfirmButton_FightTo", kToFill},
    {"GUIWindowAdventure", "ContentRoot/Adventure_Main/StarReward/BtnRewardList", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/EquipInfo/Btn_Detail", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/Main/CardContents", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/Main/CheckReward", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/Main/Entrance", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/Main/EquipmentContents", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/Main/LeagueScore", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/Main/MatchModeMark/MatchModeLabel", kToFill},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/Main/RankPage", kToFill},
    {"GUIWindowArenaRankNotice", "ContentRoot/Mode_Arena_LeaguePopup/Exit", kToFill},
    {"GUIWindowArenaSeasonStart", "ContentRoot/Mode_Arena_SeasonStart/SeasonExit", kToFill},
    {"GUIWindowAutoPlay", "ContentRoot/Com_AutoPlay/BattleFieldGroup/Chat", kToFill},
    {"GUIWindowAutoPlay", "ContentRoot/Com_AutoPlay/MainPopup_Battlefield/AutoRevive", kToFill},
    {"GUIWindowAutoPlay", "ContentRoot/Com_AutoPlay/MainPopup_Battlefield/RadioFive", kToFill},
    {"GUIWindowAutoPlay", "ContentRoot/Com_AutoPlay/MainPopup_Battlefield/RadioUntilVP", kToFill},
    {"GUIWindowAutoPlay", "ContentRoot/Com_AutoPlay/MainPopup_TrainField/TrainAutoRevive", kToFill},
    {"GUIWindowAutoPlay", "ContentRoot/Com_AutoPlay/MainPopup_TrainField/TrainRadioFive", kToFill},
    {"GUIWindowAutoPlay", "ContentRoot/Com_AutoPlay/MainPopup_TrainField/TrainRadioUntilVP", kToFill},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/Btn_Close", kToFill},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/Btn_Emoticon", kToFill},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/Btn_Send", kToFill},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/Buttons/GuildOff", kToFill},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/Buttons/PartyOff", kToFill},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/Input/Label", kToFill},
    {"GUIWindowChatWindow", "ContentRoot/Chat_Window/Chat/List/Wrap/RowGrid/Chat_Block/02_Chatter", kToFill},
    {"GUIWindowDeath", "ContentRoot/BF_Death/CurCount", kToFill},
    {"GUIWindowDeath", "ContentRoot/BF_Death/ReviveText", kToFill},
    {"GUIWindowMailSenderList", "ContentRoot/Mail_SenderPopup/SenderList/Button_Close", kToFill},
    {"GUIWindowMailSenderList", "ContentRoot/Mail_SenderPopup/SenderList/SenderList/Wrap/RowGrid/Mail_SenderSlot/GuildName", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/AccountMail/Button_AllRecv", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/FriendMail/Button_AllRecv", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/GiftMail/Button_AllRecv", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/RecvMail/Buttons/Button_Attach", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/RecvMail/Buttons/Button_Delete", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/RecvMail/Buttons/Button_Reply", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/SendMail/LeftMenu/Button_FriendList", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/SendMail/LeftMenu/InputLabel", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/SendMail/LeftMenu/OpenGuildMemberDiactive", kToFill},
    {"GUIWindowMailWindow", "ContentRoot/Mail_Main/SendMail/MainLabel", kToFill},
    {"GUIWindowMilitaryRank", "ContentRoot/Char_MilitaryRank/Btn_Explain", kToFill},
    {"GUIWindowMilitaryRank_Explain", "ContentRoot/Char_MilitaryRank_Explain/Exit", kToFill},
    {"GUIWindowMilitaryRank_Explain", "ContentRoot/Char_MilitaryRank_Explain/Text", kToFill},
    {"GUIWindowMilitaryRank_GrowRank", "ContentRoot/Char_MilitaryRank_GrowRank/Exit", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/Button_FriendAddMenu", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/Button_FriendMenu", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/Button_AllRecvMedal", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/Button_AllSendMedal", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/Buttons/NormalGroup/Button_RecvMedal", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/Buttons/NormalGroup/Button_RemoveFriend", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/Buttons/NormalGroup/Button_RequestParty", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/Buttons/NormalGroup/Button_SendMail", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/Buttons/NormalGroup/Button_SendMedal", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/ScrollView/Wrap/RowGrid/Social_Friend_MemberSlot/GuildName", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/Sort_Base", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/Sort_LastConnectTime", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/Sort_LevelHigh", kToFill},
    {"GUIWindowMsn", "ContentRoot/Social_Friend_Main/Msn/FriendMenu/List/Sort_LevelLow", kToFill},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/Btn_Back", kToFill},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/Btn_Request", kToFill},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/Btn_Set*", kToFill},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/EnemyEquip/Btn_Detail", kToFill},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/EquipInfo", kToFill},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/GuideLabel", kToFill},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/MyEquip/Btn_Detail", kToFill},
    {"GUIWindowPvpModePopup", "ContentRoot/Mode_PvpPopup/Popup/Btn_Accept", kToFill},
    {"GUIWindowPvpModePopup", "ContentRoot/Mode_PvpPopup/Popup/Btn_Decline", kToFill},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/Btn_Friend", kToFill},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/Btn_Refresh", kToFill},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/Btn_Search", kToFill},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/Btn_Suggest", kToFill},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/Input/Text", kToFill},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/ListPos/List/Wrap/RowGrid/Social_Duel_UserSlot/Btn_Duel", kToFill},
    {"GUIWindowSocialDuel", "ContentRoot/Social_Duel/SocialDuel/ListPos/List/Wrap/RowGrid/Social_Duel_UserSlot/GuildName", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/Buttons/BtnCard", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/Buttons/BtnCharacter", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/Buttons/BtnCurrent", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/Buttons/BtnTrainRanking", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/Buttons/BtnTrainReward", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/Buttons/StartButton", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/TrainReward/ActiveConfirmButton", kToFill},
    {"GUIWindowTrainMode", "ContentRoot/Mode_Train_Entry/TrainReward/BtnRewardList", kToFill},
    {"GUIWndCharacterFlag", "ContentRoot/Char_Menu/Flag/BackButton", kToFill},
    {"GUIWndCharacterFlag", "ContentRoot/Char_Menu/Flag/EquipmentButton", kToFill},
    {"GUIWndCharacterFlag", "ContentRoot/Char_Menu/Flag/RankButton", kToFill},
    {"GUIWndCharacterFlag", "ContentRoot/Char_Menu/Flag/StoreButton", kToFill},
    {"GUIWndCompareNewItemPopup", "ContentRoot/Com_NewItemComparePopup/Button_Close", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/DefaultState/Button_AddBagSlot", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/DefaultState/Button_AutoEquip", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/DefaultState/Button_StatDetail", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/DefaultState/Button_VIPShop", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/EquipSet/EquipInfo", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/EquipSet/EquipSet*", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/Tab_Accessory", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/Tab_Avatar", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/Tab_Consumable", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/Tab_Defence", kToFill},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/Tab_Weapon", kToFill},
    {"GUIWndItemLeftPopup", "ContentRoot/Popup_ItemDetail/Popup/Button_Close", kToFill},
    {"GUIWndItemLeftPopup", "ContentRoot/Popup_ItemDetail/Popup/Protect/ProtectOn", kToFill},
    {"GUIWndItemLeftPopup", "ContentRoot/Popup_ItemDetail/Popup/Smith/ActiveGroup/BtnExtract", kToFill},
    {"GUIWndItemLeftPopup", "ContentRoot/Popup_ItemDetail/Popup/Smith/ActiveGroup/BtnReinforce", kToFill},
    {"GUIWndNPCList", "ContentRoot/Map_NPCList/NpcInfo", kToFill},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Btn_Close", kToFill},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Btn_Duel", kToFill},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Btn_Friend", kToFill},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Btn_Party", kToFill},
    {"GUIWndOtherUserInfo", "ContentRoot/Chat_SmallWindow/BtnTable/02_Btn_Hide", kToFill},
    {"GUIWndRandomBoxRight", "ContentRoot/Popup_RandomBox/Popup/BtnClose", kToFill},
    {"GUIWndRandomBoxRight", "ContentRoot/Popup_RandomBox/Popup/BtnTable/BtnRight", kToFill},
    {"GUIWndRandomBoxRight", "ContentRoot/Popup_RandomBox/Popup/Protect", kToFill},
    {"GUIWndRandomCardStep*", "ContentRoot/RandomBox_CardOpenStep*/Result/CardBack*", kToFill},
    {"GUIWndRandomCardStep*", "ContentRoot/RandomBox_CardOpenStep*/Step*/Card", kToFill},
    {"GUIWndRandomCardStep*", "ContentRoot/RandomBox_CardOpenStep*/Step*/GuideLabel", kToFill},
    {"GUIWndRankBP_Popup", "ContentRoot/Rank_BPRewardPopup/Contents/Content*/Page_UpReward/ClearLabel", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Bag/Button_AddBagSlot", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Bag/Tab_Accessory", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Bag/Tab_Avatar", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Bag/Tab_Consumable", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Bag/Tab_Defence", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Bag/Tab_Weapon", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Button_Switch", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/DefaultMode/Button_SelectMode", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/SelectMode/Button_Cancel", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Store/Button_AddStoreSlot", kToFill},
    {"GUIWndStore", "ContentRoot/Char_StoreHouse/Store/StoreListPos/StoreList/Wrap/RowGrid/Char_StoreItemSlot", kToFill},
    {"GUIWndWorldMapCloseup", "ContentRoot/WorldMapCloseup/AreaReward", kToFill},
    // By design.
    {"GUIWindowArena", "ContentRoot/Mode_Arena/EquipInfo/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWindowArena", "ContentRoot/Mode_Arena/EquipInfo/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    {"GUIWindowCarving", "ContentRoot/Forge_Carving/Info/ItemIconGrid/Char_ItemBigSlot", kEmptySlot},
    {"GUIWindowPromotion", "ContentRoot/Forge_Promotion/Info/ItemIconGrid/Char_ItemBigSlot", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/EnemyEquip/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/EnemyEquip/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/MyEquip/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWindowPvpMode", "ContentRoot/Mode_Pvp/PvpMode/MyEquip/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    {"GUIWindowReinforce", "ContentRoot/Forge_Reinforce/Info/ItemIconGrid/Char_ItemBigSlot", kEmptySlot},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/EquipSlots/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWndEquipment", "ContentRoot/Char_Equipment/EquipSlots/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_*/Char_ItemMediumSlot", kEmptySlot},
    {"GUIWndOtherUserInfo", "ContentRoot/Char_OtherUserInfo/OtherUserInfo/Slot_*/Char_ItemMediumSlot/ShowGroup/*", kEmptySlot},
};

// Whether `text` matches `pattern`, where "*" stands for any run of characters.
inline bool Matches(std::string_view pattern, std::string_view text) {
  size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// A line "blank box: WINDOW PATH (KIND)" split into the window and the path;
// false for any other line.
inline bool Parse(std::string_view line, std::string_view& window, std::string_view& path) {
  constexpr std::string_view kStart = "blank box: ";
  if (line.substr(0, kStart.size()) != kStart) return false;
  line.remove_prefix(kStart.size());
  const size_t space = line.find(' ');
  const size_t kind = line.rfind(" (");
  if (space == std::string_view::npos || kind == std::string_view::npos || kind <= space) return false;
  window = line.substr(0, space);
  path = line.substr(space + 1, kind - space - 1);
  return true;
}

// The entries that allow the blank box of the line (none: it is not allowed).
inline std::vector<const Allowed*> FindAll(std::string_view line) {
  std::vector<const Allowed*> out;
  std::string_view window, path;
  if (!Parse(line, window, path)) return out;
  for (const Allowed& a : kBlankBoxes)
    if (Matches(a.window, window) && Matches(a.path, path)) out.push_back(&a);
  return out;
}

}  // namespace roadblank
