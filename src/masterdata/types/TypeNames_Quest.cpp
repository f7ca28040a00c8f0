// Name tables of the quest, mission, tutorial, attendance and reward enumerations.

#include "masterdata/types/Type_QuestStep.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "masterdata/types/Type_MissionCondition.h"
#include "masterdata/types/Type_MissionDetail.h"
#include "masterdata/types/Type_Tutorial.h"
#include "masterdata/types/Type_TutorialCondition.h"
#include "masterdata/types/Type_Attendance.h"
#include "masterdata/types/Type_ProvideRoute.h"
#include "masterdata/types/Type_RewardFrame.h"

std::span<const EnumNameEntry> EnumNameEntries(Type_QuestStep) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_QuestStep, None),
      G_ENUM_ENTRY(Type_QuestStep, StandbyAccept),
      G_ENUM_ENTRY(Type_QuestStep, Progress),
      G_ENUM_ENTRY(Type_QuestStep, StandbyComplete),
      G_ENUM_ENTRY(Type_QuestStep, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MissionCategory) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MissionCategory, None),
      G_ENUM_ENTRY(Type_MissionCategory, PeriodMission),
      G_ENUM_ENTRY(Type_MissionCategory, GeneralMission),
      G_ENUM_ENTRY(Type_MissionCategory, SequentialMission),
      G_ENUM_ENTRY(Type_MissionCategory, MonthlySequentialMission),
      G_ENUM_ENTRY(Type_MissionCategory, EventMission),
      G_ENUM_ENTRY(Type_MissionCategory, TitleMission),
      G_ENUM_ENTRY(Type_MissionCategory, CollectionMission),
      G_ENUM_ENTRY(Type_MissionCategory, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MissionCondition) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MissionCondition, None),
      G_ENUM_ENTRY(Type_MissionCondition, CharLevel),
      G_ENUM_ENTRY(Type_MissionCondition, GainGold),
      G_ENUM_ENTRY(Type_MissionCondition, KillNormalMonster),
      G_ENUM_ENTRY(Type_MissionCondition, KillBossMonster),
      G_ENUM_ENTRY(Type_MissionCondition, ItemReinforcement),
      G_ENUM_ENTRY(Type_MissionCondition, ItemNormalFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, ItemRareFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, ItemHeroFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, ItemLegendFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, ItemImmortalFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, ItemMythFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, ItemAdvancementCount),
      G_ENUM_ENTRY(Type_MissionCondition, ItemRareAdvancement),
      G_ENUM_ENTRY(Type_MissionCondition, ItemHeroAdvancement),
      G_ENUM_ENTRY(Type_MissionCondition, ItemLegendAdvancement),
      G_ENUM_ENTRY(Type_MissionCondition, ItemImmortalAdvancement),
      G_ENUM_ENTRY(Type_MissionCondition, ItemMythAdvancement),
      G_ENUM_ENTRY(Type_MissionCondition, HolyStoneLevelup),
      G_ENUM_ENTRY(Type_MissionCondition, HolyStoneFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, ItemDecompositionCount),
      G_ENUM_ENTRY(Type_MissionCondition, ItemDecompositionSuccess),
      G_ENUM_ENTRY(Type_MissionCondition, CardReinforcementCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardRareFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, CardHeroFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, CardLegendFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, CardImmortalFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, CardMythFullLevel),
      G_ENUM_ENTRY(Type_MissionCondition, CardHolyStoneExtractionCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardDarkStoneExtractionCount),
      G_ENUM_ENTRY(Type_MissionCondition, MonsterBookStoneDesert),
      G_ENUM_ENTRY(Type_MissionCondition, MonsterBookUnderground),
      G_ENUM_ENTRY(Type_MissionCondition, MonsterBookOutsideCastle),
      G_ENUM_ENTRY(Type_MissionCondition, MonsterBookUngarHighland),
      G_ENUM_ENTRY(Type_MissionCondition, FightingPowerAchievement),
      G_ENUM_ENTRY(Type_MissionCondition, StageNormalClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, StageHardClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, StageHellClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, TrainClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, TrainEnterCount),
      G_ENUM_ENTRY(Type_MissionCondition, TrainRoomClear),
      G_ENUM_ENTRY(Type_MissionCondition, FriendMedalSendCount),
      G_ENUM_ENTRY(Type_MissionCondition, GuildAttandanceCount),
      G_ENUM_ENTRY(Type_MissionCondition, RaidEnterCount),
      G_ENUM_ENTRY(Type_MissionCondition, RaidClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, ArenaEnterCount),
      G_ENUM_ENTRY(Type_MissionCondition, ArenaVictoryCount),
      G_ENUM_ENTRY(Type_MissionCondition, ArenaStraightVictoryCount),
      G_ENUM_ENTRY(Type_MissionCondition, DuelEnterCount),
      G_ENUM_ENTRY(Type_MissionCondition, DuelKillAssassin),
      G_ENUM_ENTRY(Type_MissionCondition, DuelKillWarrior),
      G_ENUM_ENTRY(Type_MissionCondition, DuelKillMagician),
      G_ENUM_ENTRY(Type_MissionCondition, DayClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, PartyClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardUseCount),
      G_ENUM_ENTRY(Type_MissionCondition, StageRewardImmortalItem),
      G_ENUM_ENTRY(Type_MissionCondition, StageRewardImmortalCard),
      G_ENUM_ENTRY(Type_MissionCondition, PartyLaidClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, AccumulateConnectingDate),
      G_ENUM_ENTRY(Type_MissionCondition, AccumulateConnectingtime),
      G_ENUM_ENTRY(Type_MissionCondition, ItemHeroSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, ItemLegendSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, ItemImmortalSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, ItemMythSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardHeroSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardLegendSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardImmortalSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardMythSellCount),
      G_ENUM_ENTRY(Type_MissionCondition, PartyClearSameLevel),
      G_ENUM_ENTRY(Type_MissionCondition, DuelHP10Claer),
      G_ENUM_ENTRY(Type_MissionCondition, DuelHP90Clear),
      G_ENUM_ENTRY(Type_MissionCondition, MoveDistanceAchievement),
      G_ENUM_ENTRY(Type_MissionCondition, CardWarriorGainCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardMagicianGainCount),
      G_ENUM_ENTRY(Type_MissionCondition, CardAssassinGainCount),
      G_ENUM_ENTRY(Type_MissionCondition, GmCharacterPartyCount),
      G_ENUM_ENTRY(Type_MissionCondition, MyAccountCharacterPartyCount),
      G_ENUM_ENTRY(Type_MissionCondition, DayMissionClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, WeekMissionClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, MonthMissionClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, SpecificStageClearCount),
      G_ENUM_ENTRY(Type_MissionCondition, Dialogue),
      G_ENUM_ENTRY(Type_MissionCondition, Position),
      G_ENUM_ENTRY(Type_MissionCondition, DayEnterCount),
      G_ENUM_ENTRY(Type_MissionCondition, ScimmageEnterCount),
      G_ENUM_ENTRY(Type_MissionCondition, GoldPotOpenCount),
      G_ENUM_ENTRY(Type_MissionCondition, MilitaryRankPointUseCount),
      G_ENUM_ENTRY(Type_MissionCondition, CarvingCount),
      G_ENUM_ENTRY(Type_MissionCondition, ArenaLeagueFirstEntry),
      G_ENUM_ENTRY(Type_MissionCondition, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MissionDetail) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MissionDetail, None),
      G_ENUM_ENTRY(Type_MissionDetail, DailyTimeMission),
      G_ENUM_ENTRY(Type_MissionDetail, WeaklyTimeMission),
      G_ENUM_ENTRY(Type_MissionDetail, MonthlyTimeMission),
      G_ENUM_ENTRY(Type_MissionDetail, CombatGeneralMission),
      G_ENUM_ENTRY(Type_MissionDetail, CardGeneralMission),
      G_ENUM_ENTRY(Type_MissionDetail, ItemGeneralMission),
      G_ENUM_ENTRY(Type_MissionDetail, SocialGeneralMission),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter01),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter02),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter03),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter04),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter05),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter06),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter07),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter08),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter09),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter10),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter11),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter12),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter13),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter14),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter15),
      G_ENUM_ENTRY(Type_MissionDetail, JanuaryMission),
      G_ENUM_ENTRY(Type_MissionDetail, FebruaryMission),
      G_ENUM_ENTRY(Type_MissionDetail, MarchMission),
      G_ENUM_ENTRY(Type_MissionDetail, AprilMission),
      G_ENUM_ENTRY(Type_MissionDetail, MayMission),
      G_ENUM_ENTRY(Type_MissionDetail, JuneMission),
      G_ENUM_ENTRY(Type_MissionDetail, JulyMission),
      G_ENUM_ENTRY(Type_MissionDetail, AugustMission),
      G_ENUM_ENTRY(Type_MissionDetail, SeptemberMission),
      G_ENUM_ENTRY(Type_MissionDetail, OctoberMission),
      G_ENUM_ENTRY(Type_MissionDetail, NovemberMission),
      G_ENUM_ENTRY(Type_MissionDetail, DecemberMission),
      G_ENUM_ENTRY(Type_MissionDetail, NormalEvent),
      G_ENUM_ENTRY(Type_MissionDetail, UpgradeEvent),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter16),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter17),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter18),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter19),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter20),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter21),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter22),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter23),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter24),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter25),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter26),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter27),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter28),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter29),
      G_ENUM_ENTRY(Type_MissionDetail, Chapter30),
      G_ENUM_ENTRY(Type_MissionDetail, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Tutorial) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Tutorial, None),
      G_ENUM_ENTRY(Type_Tutorial, PhaseEnter),
      G_ENUM_ENTRY(Type_Tutorial, PhaseClose),
      G_ENUM_ENTRY(Type_Tutorial, UIOpen),
      G_ENUM_ENTRY(Type_Tutorial, UIClose),
      G_ENUM_ENTRY(Type_Tutorial, LevelAchive),
      G_ENUM_ENTRY(Type_Tutorial, QuestAchive),
      G_ENUM_ENTRY(Type_Tutorial, QuestAccept),
      G_ENUM_ENTRY(Type_Tutorial, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_TutorialCondition) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_TutorialCondition, None),
      G_ENUM_ENTRY(Type_TutorialCondition, GModeOpenField),
      G_ENUM_ENTRY(Type_TutorialCondition, GModeBattleField),
      G_ENUM_ENTRY(Type_TutorialCondition, GModeTutorialField),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIInfoBookWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIEntryCommonWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIEntryMemberSelWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndEquipment),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowMilitaryRank),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndStore),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndCharacterFlag),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowReinforce),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowForgeResultManager),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowExtract),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowPromotion),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowCarving),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_DeckSelectWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_ExtractHolyStoneWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_ExtractDarkStoneWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_CardEnchantWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_CardEnchantResWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_EditWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_AwakenWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUICardDeck_MultiplyWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowTrainMode),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIQuestEpicPopUpWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIQuestEpicDialogWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIQuestEpicResultWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, QuestAccept),
      G_ENUM_ENTRY(Type_TutorialCondition, QuestAchive),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIChallengeWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowDailyDungeon),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndItemRightPopup),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIMsgBox),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndCompareNewItemPopup),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowBattleResultLevelUp),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndRandomBoxRight),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowAutoPlay),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndRandomCardStep1),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndRandomCardStep3),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWindowArena),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIArenaSeasonStart),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIRaidMenuWindow),
      G_ENUM_ENTRY(Type_TutorialCondition, GUIWndNPCList),
      G_ENUM_ENTRY(Type_TutorialCondition, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Attendance) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Attendance, None),
      G_ENUM_ENTRY(Type_Attendance, NormalAttendance),
      G_ENUM_ENTRY(Type_Attendance, VIPAttendance),
      G_ENUM_ENTRY(Type_Attendance, EventAttendance),
      G_ENUM_ENTRY(Type_Attendance, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ProvideRoute) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ProvideRoute, None),
      G_ENUM_ENTRY(Type_ProvideRoute, Mail),
      G_ENUM_ENTRY(Type_ProvideRoute, WeaponInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, ProtectionInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, AccessoryInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, AvatarInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, WeaponProtectionInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, RawMaterialInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, CardInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, GoodsInventory),
      G_ENUM_ENTRY(Type_ProvideRoute, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_RewardFrame) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_RewardFrame, None),
      G_ENUM_ENTRY(Type_RewardFrame, Normal),
      G_ENUM_ENTRY(Type_RewardFrame, Rare),
      G_ENUM_ENTRY(Type_RewardFrame, Hero),
      G_ENUM_ENTRY(Type_RewardFrame, Legend),
      G_ENUM_ENTRY(Type_RewardFrame, Immortal),
      G_ENUM_ENTRY(Type_RewardFrame, Myth),
      G_ENUM_ENTRY(Type_RewardFrame, Max),
  };
  return kEntries;
}
