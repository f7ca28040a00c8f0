// Every master-data enumeration against the published list of its names and values:
// the runs of consecutive values (so the gaps between them), each run's first name,
// the last real value and Max, and further names quoted in the game's data notes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GFormat.h"
#include "masterdata/types/MasterDataTypes.h"

namespace {

// A stretch of consecutive values written as its start and its length, covering first up to first
// + count - 1. {301, 4} stands for 301, 302, 303 and 304. Long enumerations can so be stated in
// full without writing out each number.
struct ValueRun {
  int64_t first;
  // A length and not an end value: {38, 11} ends at 48, not at 11. The runs of one enumeration add
  // up to its number of entries.
  int64_t count;
};

// One value with the name it must carry. Runs fix only the numbers, so spots are what ties names
// to them.
struct Spot {
  int64_t value;
  // A view is enough because the names are string literals, which live as long as the program. A
  // name built at run time would leave it dangling.
  std::string_view name;
};

// Holds what is expected of one enumeration next to the entries it really has. Only entries comes
// from the code under test; the count, the maximum, the runs and the spots are written by hand, so
// that a change in the enumeration has to be repeated here on purpose.
struct EnumFacts {
  // Used only to label failures; it is not compared with anything, so a misspelling here changes
  // the message and not the result.
  std::string_view enumName;
  // A span does not own its elements: the table behind it has to outlive the static list that
  // holds this record.
  std::span<const EnumNameEntry> entries;
  // Includes None, where there is one, and Max. It repeats the sum of the run lengths on purpose:
  // Type_OneShotString has 67 + 4 = 71 entries, so a slip in one of the figures shows up as a
  // disagreement.
  size_t count;
  // The value of the Max entry itself, not of the last real one. For Type_Job, Assassin is 3 and
  // max is 4. With gaps it is larger than count - 1: Type_Tutorial has 9 entries and a max of 24.
  int64_t max;
  // Must be in ascending order, since the expansion is compared element by element with the
  // entries, and each run must reach as far down as it can, since the value just before it is
  // expected to have no name.
  std::vector<ValueRun> runs;
  // A sample, not the full list: a renamed value that is not among the spots goes unnoticed by
  // these tests. Values at the start of a run and just before Max are the most telling, because a
  // name inserted or dropped in between shifts them.
  std::vector<Spot> spots;
};

// Turns a type into its name table, so that each row of the list below can name the enumeration as
// a template argument and needs no object of it.
template <class E>
std::span<const EnumNameEntry> Entries() {
  // The argument only selects the overload by its type; its value, 0, is not looked up. That is
  // why this also works for Type_AvatarEquipPosition, whose values start at 1 and which has no
  // entry for 0.
  return EnumNameEntries(E{});
}

// The single source of expectations for the tests that loop over the enumerations. It is a
// function with a local static, so the list is built on first use, after the program's own
// start-up, and not in an unspecified order among the globals of other source files.
const std::vector<EnumFacts>& AllFacts() {
  // Each row reads: name, entries, count, max, runs, spots. Type_Mail, for example, has 21 entries
  // in {0, 16} and {17, 5}: values 0 to 15 and 17 to 21, so 16 is a gap and Max is 21. When a
  // value is added at the end of an enumeration, count, max and the length of its last run all
  // grow by one; a new value inside a gap changes count and the runs but leaves max alone.
  static const std::vector<EnumFacts> facts = {
      {"Type_UIGameString", Entries<Type_UIGameString>(), 3419, 9002105,
       {
          {0, 471}, {1001, 22}, {5001, 23}, {6001, 3}, {7001, 10}, {8001, 70},
          {9001, 20}, {10023, 13}, {10101, 16}, {10119, 3}, {10201, 10}, {10301, 12},
          {10401, 15}, {10501, 17}, {10601, 6}, {10701, 30}, {10801, 20}, {10901, 23},
          {20001, 4}, {20101, 19}, {20201, 20}, {20301, 16}, {20401, 54}, {20501, 30},
          {20601, 26}, {20629, 5}, {23001, 43}, {23101, 29}, {23201, 27}, {23301, 28},
          {23401, 65}, {30101, 22}, {30201, 17}, {40101, 13}, {40201, 2}, {40205, 33},
          {40239, 5}, {40250, 46}, {40301, 34}, {40401, 26}, {40501, 22}, {40601, 41},
          {50101, 2}, {50201, 19}, {50301, 20}, {50323, 4}, {60101, 3}, {60201, 27},
          {60301, 18}, {60401, 4}, {60501, 5}, {70101, 10}, {70201, 1}, {70301, 11},
          {70401, 6}, {70501, 23}, {70701, 1}, {80101, 4}, {80201, 8}, {80301, 5},
          {80401, 5}, {80501, 13}, {80601, 1}, {80701, 9}, {80801, 1}, {80901, 13},
          {81001, 10}, {81101, 4}, {81201, 7}, {81301, 5}, {81401, 11}, {90101, 35},
          {90201, 22}, {90301, 16}, {100101, 5}, {100107, 12}, {100121, 18}, {100201, 41},
          {100301, 3}, {110111, 10}, {110201, 10}, {110301, 9}, {120001, 1}, {120101, 6},
          {120201, 5}, {120301, 2}, {120401, 15}, {120501, 2}, {120601, 1}, {120701, 1},
          {130101, 3}, {130201, 4}, {130301, 7}, {130401, 9}, {130501, 14}, {130601, 13},
          {130701, 16}, {130801, 12}, {130901, 26}, {131001, 26}, {131101, 33}, {131201, 27},
          {131301, 37}, {131401, 2}, {131501, 3}, {131601, 15}, {140101, 3}, {140201, 29},
          {150101, 9}, {150201, 7}, {150301, 32}, {160001, 19}, {170001, 87}, {180001, 56},
          {190001, 25}, {200001, 91}, {201001, 44}, {202001, 46}, {203001, 100}, {210001, 31},
          {220001, 18}, {230001, 53}, {240001, 18}, {250001, 7}, {260001, 22}, {270001, 30},
          {1000101, 149}, {9000101, 48}, {9000150, 14}, {9000165, 36}, {9000205, 17}, {9000301, 1},
          {9000303, 1}, {9000307, 4}, {9000312, 7}, {9000321, 11}, {9000401, 10}, {9000501, 33},
          {9000601, 63}, {9000701, 10}, {9000801, 20}, {9000901, 28}, {9001001, 63}, {9001101, 1},
          {9001201, 18}, {9001301, 5}, {9001401, 5}, {9001501, 4}, {9001601, 5}, {9001701, 3},
          {9001801, 5}, {9001901, 3}, {9002001, 1}, {9002101, 5},
       },
       {
          {0, "None"}, {15, "Confirm"}, {16, "Equiped"},
          {130, "Infomation"}, {470, "Title_Notice"}, {1001, "Common_SkillClass_Common"},
          {5001, "Sort_Type_Base"}, {6001, "Pageinfo_PageCount"}, {7001, "Card_Zoom_Enchant"},
          {8001, "Item_Info_TiTle"}, {8046, "Item_Info_PopUp_InventoryFull"}, {9001, "Card_CardInfo_CurrentLevel"},
          {10023, "TopBar_EnergyExplain"}, {10101, "Card_Inventory_SetCount"}, {10119, "Party_Social_PartyBreak_PopUp"},
          {10201, "Card_Multiply_SelectGuide"}, {10301, "Card_Awaken_SelectGuide"}, {10401, "Card_ExtractHoly_SelectGuide"},
          {10501, "Card_ExtractDark_SelectGuide"}, {10601, "Card_Sell_SelectGuide"}, {10701, "Card_Enchant_SelectGuide"},
          {10801, "Card_Making_SelfIntroduction"}, {10901, "Card_Main_Card"}, {10913, "Card_Common_Combat"},
          {20001, "Forge_MenuTab_Reinforce"}, {20101, "Forge_Reinforce_Guide"}, {20201, "Forge_Promotion_Guide"},
          {20301, "Forge_ItemPierce_Title"}, {20401, "Forge_ItemCarving_Title"}, {20501, "Forge_ItemExtract_Title"},
          {20601, "Forge_AttributeChange_InventoryTitle"}, {20629, "Forge_ItemCarving_HaveNothing"}, {23001, "Ranking_MenuBar_BP"},
          {23101, "Ranking_TrainMode_LastTrainTOP100"}, {23201, "Ranking_RaidMode_RaidTOP100"}, {23301, "Ranking_ArenaMode_ArenaTOP100"},
          {23401, "Ranking_Fame_FameTOP100"}, {30101, "Contents_Raid_BossLv"}, {30201, "Contents_Train_Title"},
          {40101, "CharMenu_Equipment_UserName"}, {40201, "CharMenu_UserInfo_Title"}, {40205, "CharMenu_UserInfo_Vip"},
          {40239, "CharMenu_UserInfo_Remaining"}, {40250, "CharMenu_UserInfo_OptionValueAdd"}, {40301, "CharMenu_Attribute_AttributeTitle"},
          {40401, "CharMenu_Bag_BagTitle"}, {40501, "CharMenu_StoreHouse_StoreHouseCount"}, {40601, "Others_LeftSide_Deco"},
          {50101, "Join_LogIn_TouchText"}, {50201, "Join_CharSelect_VIP"}, {50301, "Join_CharCreated_CharCreate"},
          {50323, "Join_CharCreated_NameInUsed"}, {60101, "Map_Category_LocalMap"}, {60201, "Map_Local_Area_MinLevel"},
          {60226, "Map_Local_LevelLimit_PopUp"}, {60301, "Map_World_WorldName"}, {60401, "Map_NPCList_NPCInfo"},
          {60501, "Map_WorldCloseup_LevelTitle"}, {70101, "Quest_EpicList_Level"}, {70201, "Quest_MenuBar_EpicTitle"},
          {70301, "Quest_ResultWindow_Title"}, {70401, "Quest_Dialog_CancelButton"}, {70501, "Quest_InfoWindow_StartTitle"},
          {70701, "Quest_AreaButton_QuestNumber"}, {80101, "BattleResult_TrainFail_ResultFailTitle"}, {80201, "BattleResult_TrainClear_ClearTitle"},
          {80301, "BattleResult_RaidClear_Title"}, {80401, "BattleResult_RaidFail_Title"}, {80501, "BattleResult_PVEClear_Title"},
          {80601, "BattleResult_PVEFail_Title"}, {80701, "BattleResult_PVPClear_Title"}, {80801, "BattleResult_PVPFail_Title"},
          {80901, "BattleResult_Reward_CardCount"}, {81001, "BattleResult_NormalClear_ClearTitle"}, {81010, "BattelResult_BTN_Accept"},
          {81101, "BattleResult_NormalFail_ResultFailTitle"}, {81201, "Battle_Death_Title"}, {81301, "Battle_GiveUp_Title"},
          {81401, "Battle_LevelUp_Level"}, {90101, "EntryStage_Entry_Difficulty01"}, {90201, "EntryStage_EntryPopUp_Wait"},
          {90214, "EntryStage_EntryPopUp_CardSet02"}, {90301, "EntryStage_MonsterBook_StartButton"}, {100101, "Party_Social_Name"},
          {100107, "Party_Social_Change"}, {100121, "Party_Social_RequestComplete_PopUp"}, {100201, "Party_Social_GameFriends"},
          {100301, "Party_Menubar_Party"}, {110111, "Battle_BattleHUD_CharacterLv"}, {110201, "Battle_BattleControl_GroundTab"},
          {110301, "BattleField_Option_Title"}, {120001, "Loading_Common_LoadingNotice"}, {120101, "Loading_Scenario_Story01"},
          {120201, "Loading_Card_Job"}, {120301, "Loading_Tip_EquipmentEnchant1"}, {120401, "Loading_Arena_Bronze"},
          {120501, "Loading_Card2_Combo"}, {120601, "Loading_Awaken_CardAwaken"}, {120701, "Loading_Resources_DawnLoadGuide"},
          {130101, "Guild_PopUp_GuildName"}, {130201, "Guild_TapManu_RecommendSearch"}, {130301, "Guild_Joinlist_RecommendGuild"},
          {130401, "Guild_MemberGroup_AreaChannel"}, {130501, "Guild_MarkCreation_GuildMark"}, {130601, "Guild_JoinAcceptList_JoinAccept"},
          {130701, "Guild_MasterMandateList_PartGuildMaster"}, {130801, "Guild_ExileList_NormalGuildPersonList"}, {130901, "Guild_PartMasterList_GuildPersonList"},
          {131001, "Guild_NonParticipationInfo_GuildInfo"}, {131101, "Guild_JoinGuildInfo_GuildInfo"}, {131201, "Guild_CreationInfo_GuildInfo"},
          {131301, "Guild_Management_GuildInfo"}, {131401, "Guild_GuildInfoPopUp_GuildPersonStatus"}, {131501, "Guild_AttendanceRewardInfoPopUp_AttendanceRewardInfo"},
          {131601, "Guild_GuildSkillPopUp_GuildSkill"}, {140101, "UserInfo_MenuBar_Equipment"}, {140201, "MilitaryRank_NowRank_RankComposition"},
          {150101, "Warehouse_WarehouseWindow_Warehouse"}, {150201, "Warehouse_BagWindow_BagTab"}, {150301, "Warehouse_UnlockPopUp_Title"},
          {160001, "NPCStore_RelictBox"}, {170001, "OpenFieldHUD_Experience"}, {180001, "Mail_Menu_GiftMail"},
          {190001, "Book_MenuBar_MonsterBook"}, {200001, "Mode_Menubar_Arena"}, {200060, "Mode_Arena_HUD_ArenaStart"},
          {201001, "Mode_WeekDayDungeon_ReqPowerPoint"}, {202001, "Mode_Duel_Propose"}, {202021, "Mode_Duel_HUD_ArenaStart"},
          {203001, "Mode_Train_Main_StarObject"}, {210001, "ChatWindow_Title"}, {220001, "Sort_BTN_SortBasic"},
          {230001, "Shop_HitGoods"}, {240001, "Membership_CurrentGrade"}, {250001, "Attendance_NormalTitle"},
          {260001, "Character_Selected_Level"}, {270001, "Mission_Sequential_Complete"}, {1000101, "Error_Success"},
          {1000249, "Error_MaxLimitUser"}, {9000101, "Card_Deck_Title"}, {9000150, "Card_ExtractHoly_Res_ResultTitle"},
          {9000165, "Card_CardSell_Title"}, {9000205, "Card_Enchant_AddMaterial"}, {9000301, "Party_Social_Nickname"},
          {9000303, "Party_Social_Level"}, {9000307, "Party_Social_Kick"}, {9000312, "Party_Social_Disperse"},
          {9000321, "Party_Social_PartyRequest_PopUp_Complete"}, {9000401, "Party_Social_FriendList_Title"}, {9000501, "CharMenu_OtherUserInfo_CurrentState"},
          {9000601, "Item_DetailInfo_School"}, {9000701, "Map_Local_Title"}, {9000801, "Forge_ItemReinforce_Title"},
          {9000901, "Forge_ItemPromotion_Title"}, {9001001, "Option_Title"}, {9001101, "ItemInfo_Name"},
          {9001201, "TopBar_ContentsName_UserInfo"}, {9001301, "System_Main_ContentsReady"}, {9001401, "BetterEquip_Title"},
          {9001501, "NpcButton_CardMaking"}, {9001601, "Option_Withdraw_CautionPopup"}, {9001701, "GetCardPack_NewCardPackNotice"},
          {9001801, "ChangeCharacter_MoveConfirm"}, {9001901, "Community_PvPTap"}, {9002001, "Quest_Chapter_ChapterCount"},
          {9002101, "Date_Day"}, {9002104, "Date_Second"},
       }},
      {"Type_UIWindow", Entries<Type_UIWindow>(), 57, 56, {{0, 57}},
       {{0, "None"}, {28, "Item_Piercing"}, {55, "Community_PvP"}}},
      {"Type_OneShotString", Entries<Type_OneShotString>(), 71, 304, {{0, 67}, {301, 4}},
       {{0, "None"}, {35, "Buff_LandSymbol"}, {66, "CC_Paralysis"}, {301, "avoid"}, {303, "ignore"}}},
      {"Type_ErrorWindow", Entries<Type_ErrorWindow>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "WindowMessage"}}},
      {"Type_OS", Entries<Type_OS>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "IOS"}, {3, "Windows"}}},
      {"Type_Loading", Entries<Type_Loading>(), 9, 8, {{0, 9}},
       {{0, "None"}, {4, "ArenaLoading"}, {7, "CardAwakeLoading"}}},
      {"Type_League", Entries<Type_League>(), 28, 27, {{0, 28}},
       {{0, "None"}, {14, "Platinum3"}, {26, "Challenger1"}}},
      {"Type_LeagueCategory", Entries<Type_LeagueCategory>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Platinum"}, {6, "Challenger"}}},
      {"Type_MatchMode", Entries<Type_MatchMode>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "PlacementTest"}, {3, "DemotionMatch"}}},
      {"Type_CardRare", Entries<Type_CardRare>(), 7, 6, {{0, 7}},
       {{0, "None"}, {3, "Legend"}, {5, "Myth"}}},
      {"Type_CardIllust", Entries<Type_CardIllust>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "IllustCard"}}},
      {"Type_CardFaction", Entries<Type_CardFaction>(), 11, 10, {{0, 11}},
       {{0, "None"}, {5, "Express"}, {9, "MartialArts"}}},
      {"Type_School", Entries<Type_School>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Tree"}, {6, "Dark"}}},
      {"Type_SpellUsage", Entries<Type_SpellUsage>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "Defence"}, {3, "Special"}}},
      {"Type_CardEffect", Entries<Type_CardEffect>(), 27, 26, {{0, 27}},
       {{0, "None"}, {13, "Increase"}, {25, "Reflection"}}},
      {"Type_CardCondition", Entries<Type_CardCondition>(), 6, 5, {{0, 6}},
       {{0, "None"}, {3, "FullHand"}, {4, "Revolution"}}},
      {"Type_CardInven", Entries<Type_CardInven>(), 3, 2, {{0, 3}},
       {{0, "None"}, {1, "Card"}}},
      {"Type_CardMaking", Entries<Type_CardMaking>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "Makingable"}}},
      {"Type_SpellGuide", Entries<Type_SpellGuide>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Rush"}, {6, "TargetCircleFollow"}}},
      {"Type_SpellCastingCondition", Entries<Type_SpellCastingCondition>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "DefenseReady"}}},
      {"Type_Item", Entries<Type_Item>(), 35, 34, {{0, 35}},
       {{0, "None"}, {17, "CardPack"}, {33, "Goods"}}},
      {"Type_ItemCategory", Entries<Type_ItemCategory>(), 16, 15, {{0, 16}},
       {{0, "None"}, {8, "Blackrock"}, {14, "Goods"}}},
      {"Type_ItemInven", Entries<Type_ItemInven>(), 7, 6, {{0, 7}},
       {{0, "None"}, {3, "Accessory"}, {5, "Consumable"}}},
      {"Type_ItemOption", Entries<Type_ItemOption>(), 51, 50, {{0, 51}},
       {{0, "None"}, {1, "StatMod"}, {21, "ModDamageTakenByMonster"}, {22, "ModIncreaseDamageByMonster"}, {25, "ModIncreaseXPPercent"}, {39, "CCImmunityFloat"}, {49, "ModChanceSilentOnHit"}}},
      {"Type_ItemRare", Entries<Type_ItemRare>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Legend"}, {6, "Myth"}}},
      {"Type_ItemStorage", Entries<Type_ItemStorage>(), 3, 2, {{0, 3}},
       {{0, "None"}, {1, "Storage"}}},
      {"Type_EquipSlot", Entries<Type_EquipSlot>(), 17, 16, {{0, 17}},
       {{0, "None"}, {8, "Ring"}, {15, "AvatarBooster"}}},
      {"Type_AvatarEquipPosition", Entries<Type_AvatarEquipPosition>(), 5, 5, {{1, 5}},
       {{1, "AvatarWeaponRight"}, {3, "AvatarBody"}, {4, "AvatarBooster"}}},
      {"Type_Socket", Entries<Type_Socket>(), 36, 35, {{0, 36}},
       {{0, "None"}, {8, "Chest"}, {18, "SimpleCameraLookat"}, {25, "ShootPosition2"}, {32, "WatchCamera"}, {34, "FixHeadBuff"}}},
      {"Type_Field", Entries<Type_Field>(), 12, 11, {{0, 12}},
       {{0, "None"}, {6, "ArenaField"}, {7, "ScrimmageField"}, {8, "GuildBattleField"}, {9, "WeekdayField"}, {10, "TutorialField"}}},
      {"Type_Mode", Entries<Type_Mode>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Train"}, {6, "WeekDayDungeon"}}},
      {"Type_ModeStage", Entries<Type_ModeStage>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "Defense"}, {3, "Destroy"}}},
      {"Type_OpenField", Entries<Type_OpenField>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "PVPField"}, {6, "Merchant"}}},
      {"Type_ScenarioField", Entries<Type_ScenarioField>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "UngarHighland"}, {6, "LostCastle"}}},
      {"Type_DifficultyBattle", Entries<Type_DifficultyBattle>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "Hard"}, {3, "Hell"}}},
      {"Type_DifficultyParty", Entries<Type_DifficultyParty>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "PartyTwo"}, {3, "PartyThree"}}},
      {"Type_EntryMember", Entries<Type_EntryMember>(), 6, 5, {{0, 6}},
       {{0, "None"}, {3, "Account"}, {4, "Group"}}},
      {"Type_EntryMemberStatus", Entries<Type_EntryMemberStatus>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "Ready"}, {3, "Reject"}}},
      {"Type_StageMission", Entries<Type_StageMission>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "Escort"}, {3, "Defence"}}},
      {"Type_Weekday", Entries<Type_Weekday>(), 11, 10, {{0, 11}},
       {{0, "None"}, {5, "Fri"}, {9, "Second_Weekly"}}},
      {"Type_Challenge", Entries<Type_Challenge>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "Mode"}}},
      {"Type_Monster", Entries<Type_Monster>(), 11, 10, {{0, 11}},
       {{0, "None"}, {3, "Boss"}, {4, "Raid"}, {5, "Kavra"}, {9, "Environment"}}},
      {"Type_MonsterAI", Entries<Type_MonsterAI>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "MageSkill"}, {6, "Raid"}}},
      {"Type_Monstersize", Entries<Type_Monstersize>(), 6, 5, {{0, 6}},
       {{0, "None"}, {3, "Large"}, {4, "Gigantic"}}},
      {"Type_NPC", Entries<Type_NPC>(), 9, 8, {{0, 9}},
       {{0, "None"}, {4, "NPC_SecretShop"}, {7, "NPC_Environment"}}},
      {"Type_NpcState", Entries<Type_NpcState>(), 12, 11, {{0, 12}},
       {{0, "None"}, {6, "State06"}, {10, "State10"}}},
      {"Type_Goods", Entries<Type_Goods>(), 16, 15, {{0, 16}},
       {{0, "None"}, {8, "CardFixLottery"}, {14, "CardLottery_CoolTime"}}},
      {"Type_Price", Entries<Type_Price>(), 13, 12, {{0, 13}},
       {{0, "None"}, {6, "Dena"}, {9, "RelicBoxPiece"}, {10, "Oriharcon"}, {11, "Mileage"}}},
      {"Type_Consume", Entries<Type_Consume>(), 3, 2, {{0, 3}},
       {{0, "None"}, {1, "Vitalpower"}}},
      {"Type_ShopTab", Entries<Type_ShopTab>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Gold"}, {6, "Expendable"}}},
      {"Type_Ability", Entries<Type_Ability>(), 48, 48, {{0, 37}, {38, 11}},
       {{0, "None"}, {9, "PhysicAp"}, {14, "SoulDp"}, {24, "ResistFire"}, {36, "StealHP"}, {38, "DeckTime"}, {47, "OpenRunSpeed"}}},
      {"Type_Dmg", Entries<Type_Dmg>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "MagicDmg"}}},
      {"Type_AssassinDmg", Entries<Type_AssassinDmg>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "Range"}}},
      {"Type_Aura", Entries<Type_Aura>(), 9, 8, {{0, 9}},
       {{0, "None"}, {4, "BlessingBuff"}, {7, "SequenceBuff"}}},
      {"Type_AuraDetail", Entries<Type_AuraDetail>(), 14, 13, {{0, 14}},
       {{0, "None"}, {7, "Float"}, {12, "Petrifaction"}}},
      {"Type_AuraUnique", Entries<Type_AuraUnique>(), 3, 2, {{0, 3}},
       {{0, "None"}, {1, "FrostBlade"}}},
      {"Type_AuraShader", Entries<Type_AuraShader>(), 16, 15, {{0, 16}},
       {{0, "None"}, {8, "ShaderBuffWater"}, {14, "ShaderPetrifaction"}}},
      {"Type_BattleControl", Entries<Type_BattleControl>(), 10, 9, {{0, 10}},
       {{0, "None"}, {5, "GroundFlick"}, {8, "SelfCast"}}},
      {"Type_BattleControlDefault", Entries<Type_BattleControlDefault>(), 9, 8, {{0, 9}},
       {{0, "None"}, {4, "FrontDirection"}, {7, "RandomSummon"}}},
      {"Type_EffectTarget", Entries<Type_EffectTarget>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Enemy"}, {6, "All"}}},
      {"Type_LineEffect", Entries<Type_LineEffect>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "ListConnect"}}},
      {"Type_MissileOwner", Entries<Type_MissileOwner>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "AreaPosition"}, {3, "AuraPosition"}}},
      {"Type_MissileShootPosition", Entries<Type_MissileShootPosition>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "ShootPosition2"}, {3, "SkyShootPosition"}}},
      {"Type_MissileStyle", Entries<Type_MissileStyle>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "CatmullRom"}, {3, "BackcAcceleration"}}},
      {"Type_MissileTargetType", Entries<Type_MissileTargetType>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "SelectType"}}},
      {"Type_SummonStyle", Entries<Type_SummonStyle>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "Squad"}, {3, "Tab"}}},
      {"Type_SignalEvent", Entries<Type_SignalEvent>(), 34, 33, {{0, 34}},
       {{0, "None"}, {1, "AniEnd"}, {7, "Hit6"}, {12, "Rush"}, {17, "Weakcamera_Start"}, {29, "ShotEnd"}, {32, "CubeDisappear_End"}}},
      {"Type_Camera", Entries<Type_Camera>(), 8, 7, {{0, 8}},
       {{0, "None"}, {2, "Watching"}, {4, "LinkCamera"}, {6, "CameraAnim"}}},
      {"Type_Weapon", Entries<Type_Weapon>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Scythe"}, {6, "SoulCube"}}},
      {"Type_HotTimeEffect", Entries<Type_HotTimeEffect>(), 6, 5, {{0, 6}},
       {{0, "None"}, {3, "SavingEnergy"}, {4, "RewardCardPlus"}}},
      {"Type_GmCharacter", Entries<Type_GmCharacter>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "Arena_FreeFightCharacter"}}},
      {"Type_Job", Entries<Type_Job>(), 5, 4, {{0, 5}},
       {{0, "None"}, {1, "Warrior"}, {2, "Magician"}, {3, "Assassin"}}},
      {"Type_GuildKavra", Entries<Type_GuildKavra>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "KavraGuild"}}},
      {"Type_GuildMark", Entries<Type_GuildMark>(), 12, 11, {{0, 12}},
       {{0, "None"}, {1, "GuildMark01"}, {6, "GuildMark06"}, {10, "GuildMark10"}}},
      {"Type_GuildPosition", Entries<Type_GuildPosition>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "GuildViceMaster"}, {3, "GuildMember"}}},
      {"Type_MilitaryRank", Entries<Type_MilitaryRank>(), 22, 21, {{0, 22}},
       {{0, "None"}, {11, "RoyalGuardMaster"}, {20, "GrandGeneral"}}},
      {"Type_MembershipBenefit", Entries<Type_MembershipBenefit>(), 7, 6, {{0, 7}},
       {{0, "None"}, {3, "OneCardPlus"}, {5, "VipAttendance"}}},
      {"Type_MembershipGrade", Entries<Type_MembershipGrade>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Prime"}, {6, "Royal"}}},
      {"Type_Chat", Entries<Type_Chat>(), 21, 20, {{0, 21}},
       {{0, "None"}, {10, "Spell"}, {19, "Error"}}},
      {"Type_ChatEmoticon", Entries<Type_ChatEmoticon>(), 15, 14, {{0, 15}},
       {{0, "None"}, {7, "Lovely"}, {9, "love"}, {13, "Outcry"}}},
      {"Type_ChatMessage", Entries<Type_ChatMessage>(), 4, 3, {{0, 4}},
       {{0, "None"}, {2, "EventChatMessage"}}},
      {"Type_Mail", Entries<Type_Mail>(), 21, 21, {{0, 16}, {17, 5}},
       {{0, "None"}, {10, "StoreBuyGoods"}, {11, "FriendMail"}, {15, "MonsterBook"}, {17, "Train"}, {20, "AreaClearReward"}}},
      {"Type_MailAccount", Entries<Type_MailAccount>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "AccountMail"}, {3, "FriendMail"}}},
      {"Type_QuestStep", Entries<Type_QuestStep>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "Progress"}, {3, "StandbyComplete"}}},
      {"Type_MissionCategory", Entries<Type_MissionCategory>(), 9, 8, {{0, 9}},
       {{0, "None"}, {4, "MonthlySequentialMission"}, {7, "CollectionMission"}}},
      {"Type_MissionCondition", Entries<Type_MissionCondition>(), 90, 98, {{0, 72}, {75, 5}, {86, 13}},
       {{0, "None"}, {40, "TrainRoomClear"}, {45, "ArenaEnterCount"}, {71, "MoveDistanceAchievement"}, {75, "CardWarriorGainCount"}, {86, "DayMissionClearCount"}, {97, "ArenaLeagueFirstEntry"}}},
      {"Type_MissionDetail", Entries<Type_MissionDetail>(), 53, 52, {{0, 53}},
       {{0, "None"}, {22, "Chapter15"}, {23, "JanuaryMission"}, {26, "AprilMission"}, {37, "Chapter16"}, {51, "Chapter30"}}},
      {"Type_Tutorial", Entries<Type_Tutorial>(), 9, 24, {{0, 3}, {11, 2}, {21, 4}},
       {{0, "None"}, {11, "UIOpen"}, {12, "UIClose"}, {21, "LevelAchive"}, {23, "QuestAccept"}}},
      {"Type_TutorialCondition", Entries<Type_TutorialCondition>(), 45, 15002, {{0, 1}, {1001, 3}, {2001, 3}, {3001, 3}, {3005, 1}, {4001, 5}, {5001, 8}, {6001, 1}, {7001, 5}, {8001, 1}, {9001, 1}, {10001, 5}, {11001, 1}, {12001, 2}, {13001, 2}, {14001, 1}, {15001, 2}},
       {{0, "None"}, {1001, "GModeOpenField"}, {2001, "GUIInfoBookWindow"}, {3001, "GUIWndEquipment"}, {3005, "GUIWndCharacterFlag"}, {4001, "GUIWindowReinforce"}, {5001, "GUICardDeck_DeckSelectWindow"}, {5007, "GUICardDeck_AwakenWindow"}, {6001, "GUIWindowTrainMode"}, {7001, "GUIQuestEpicPopUpWindow"}, {7004, "QuestAccept"}, {7005, "QuestAchive"}, {8001, "GUIChallengeWindow"}, {9001, "GUIWindowDailyDungeon"}, {10001, "GUIWndItemRightPopup"}, {11001, "GUIWindowAutoPlay"}, {12001, "GUIWndRandomCardStep1"}, {13001, "GUIWindowArena"}, {14001, "GUIRaidMenuWindow"}, {15001, "GUIWndNPCList"}}},
      {"Type_Attendance", Entries<Type_Attendance>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "VIPAttendance"}, {3, "EventAttendance"}}},
      {"Type_ProvideRoute", Entries<Type_ProvideRoute>(), 11, 10, {{0, 11}},
       {{0, "None"}, {5, "AvatarInventory"}, {9, "GoodsInventory"}}},
      {"Type_RewardFrame", Entries<Type_RewardFrame>(), 8, 7, {{0, 8}},
       {{0, "None"}, {4, "Legend"}, {6, "Myth"}}},
      {"Type_Ranking", Entries<Type_Ranking>(), 9, 8, {{0, 9}},
       {{0, "None"}, {4, "RaidRanking"}, {7, "FameRanking"}}},
      {"Type_RankingOrder", Entries<Type_RankingOrder>(), 11, 10, {{0, 11}},
       {{0, "None"}, {1, "LeagueReward"}, {5, "Rank1150"}, {9, "Rank1"}}},
      {"Type_RankingReward", Entries<Type_RankingReward>(), 12, 11, {{0, 12}},
       {{0, "None"}, {6, "ArenaFirstUp"}, {10, "FameUp"}}},
      {"Type_RankingRewardGroup", Entries<Type_RankingRewardGroup>(), 5, 4, {{0, 5}},
       {{0, "None"}, {2, "RankingUpReward"}, {3, "RankingFirstReward"}}},
  };
  // Returned by reference, so the tests share one list and do not copy its vectors. The static
  // keeps it alive until the program ends.
  return facts;
}

}  // namespace

// The tests below loop over the list and would pass just as well if a row were lost, so its length
// is pinned here. A new enumeration needs both a row above and a higher number on this line.
TEST(MasterDataTypes, EveryEnumerationIsListed) { EXPECT_EQ(AllFacts().size(), 96u); }

// Compares numbers in full and names hardly at all: only Max is checked by name, the rest is left
// to the spot test. The checks go from coarse to fine, so a failure in size or order is reported
// apart from the long comparison of values.
TEST(MasterDataTypes, EachEnumerationHasExactlyThePublishedValues) {
  for (const EnumFacts& f : AllFacts()) {
    // Adds the enumeration's name to every failure reported in this pass of the loop. Without it a
    // mismatch would show two lists of numbers and not say whose they are.
    SCOPED_TRACE(std::string(f.enumName));
    // Ascending order is a rule of its own for the name tables. Checked separately, an entry out
    // of place is named as such and does not only appear as a difference somewhere in the lists
    // below.
    EXPECT_TRUE(enumnames::IsAscending(f.entries));
    // Catches a lost or extra entry by number alone, independently of the runs: if this passes and
    // the comparison of values fails, either values have moved or the runs are written wrongly.
    EXPECT_EQ(f.entries.size(), f.count);
    // The runs are unrolled into single values. For Type_Tutorial, {0, 3}, {11, 2} and {21, 4}
    // become 0, 1, 2, 11, 12, 21, 22, 23, 24, which is nine values and ends at its max.
    std::vector<int64_t> expected;
    for (const ValueRun& r : f.runs)
      for (int64_t v = r.first; v < r.first + r.count; ++v) expected.push_back(v);
    std::vector<int64_t> actual;
    // Only the numbers are taken over, in the order of the table; nothing is sorted here, as that
    // would hide an entry out of place.
    for (const EnumNameEntry& e : f.entries) actual.push_back(e.value);
    // Vectors are equal only with the same length and the same elements in the same order, so this
    // one line finds missing values, duplicates, values inside a gap and swapped entries.
    EXPECT_EQ(actual, expected);
    // Calling back() on an empty span is undefined, so this check must stop the test where the
    // others let it go on. It leaves the whole test body, so the enumerations after an empty one
    // are not looked at in that run.
    ASSERT_FALSE(f.entries.empty());
    // Max is an ordinary entry with a name, and by the ascending order it has to be the last one.
    EXPECT_EQ(f.entries.back().name, "Max");
    // Ties the hand-written max to the table. It also equals the end of the last run: for
    // Type_MissionCondition 86 + 13 - 1 = 98.
    EXPECT_EQ(f.entries.back().value, f.max);
    // A value just before a run (a gap) has no name.
    for (const ValueRun& r : f.runs)
    {
      // A run from 0 has no gap before it, so there is nothing to test. Type_AvatarEquipPosition
      // starts at 1 and is therefore tested at 0.
      if (r.first > 0) {
        // Find answers a value that is not in the table with an empty name. For Type_Ability the
        // run {38, 11} leads to 37, between StealHP at 36 and DeckTime at 38. Splitting a run in
        // two, such as {0, 57} into {0, 30} and {30, 27}, would unroll to the same values yet fail
        // here, because 29 has a name. The number is streamed out because the scope names only the
        // enumeration, not the run.
        EXPECT_EQ(enumnames::Find(f.entries, r.first - 1), "") << r.first - 1;
      }
    }
  }
}

// Names are compared exactly, with case and spelling. Type_ChatEmoticon has both Lovely at 7 and
// love at 9, and entries such as Equiped or BattelResult_BTN_Accept are expected letter for
// letter, so correcting a spelling in an enumeration makes this test fail.
TEST(MasterDataTypes, SpotValuesCarryTheirPublishedNames) {
  for (const EnumFacts& f : AllFacts()) {
    SCOPED_TRACE(std::string(f.enumName));
    // An EXPECT in the loop lets the remaining spots run after a mismatch, so a shifted stretch of
    // names shows how far it reaches. The value is added to the message since the two names alone
    // do not tell where in the enumeration they belong.
    for (const Spot& s : f.spots) EXPECT_EQ(enumnames::Find(f.entries, s.value), s.name) << s.value;
  }
}

// Two functions treat an unnamed value differently: EnumName returns an empty string, which a
// caller can test for, while ToString always has something to print and falls back to the decimal
// digits.
TEST(MasterDataTypes, AValueWithoutANamePrintsAsItsDigits) {
  EXPECT_EQ(ToString(Type_Ability::StealHP), "StealHP");
  // 37 is the gap in Type_Ability, between the runs {0, 37} and {38, 11}, so the value lies within
  // the range of the enumeration and still has no name.
  EXPECT_EQ(ToString(static_cast<Type_Ability>(37)), "37");
  // 16 is the gap in Type_Mail, after MonsterBook at 15 and before Train at 17.
  EXPECT_EQ(EnumName(static_cast<Type_Mail>(16)), "");
  // Below the first entry, and the sign has to be kept: the number is printed as signed, not as a
  // large positive one.
  EXPECT_EQ(ToString(static_cast<Type_Field>(-3)), "-3");
  // Max gets no special treatment and prints by name like any other entry.
  EXPECT_EQ(ToString(Type_UIGameString::Max), "Max");
  // One past Max, which is 9002105: the search must also end properly above the last entry, and
  // the digits come without separators.
  EXPECT_EQ(ToString(static_cast<Type_UIGameString>(9002106)), "9002106");
}

// Format puts an enumeration argument through the same rule as ToString, so a caller can pass the
// value itself and needs no conversion of its own.
TEST(MasterDataTypes, CompositeFormatsWriteAValueByItsName) {
  // ScrimmageField has the value 7, and the text must show the name and not that number.
  EXPECT_EQ(GFormat::Format("{0} is not support.", Type_Field::ScrimmageField), "ScrimmageField is not support.");
  // Type_Field ends with Max at 11, so 12 has no name and appears as digits.
  EXPECT_EQ(GFormat::Format("{0} is not support.", static_cast<Type_Field>(12)), "12 is not support.");
  // Enumeration and plain text arguments can be mixed, each filling the placeholder with its
  // index. The name goes in unchanged, so renaming Magician would also change every string
  // composed this way.
  EXPECT_EQ(GFormat::Format("CH_{0}_{1}", Type_Job::Magician, "Idle"), "CH_Magician_Idle");
}
