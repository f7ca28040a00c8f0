#pragma once
// Every master-data enumeration. Include the single header where only one is needed.

#include "masterdata/types/Type_Ability.h"
#include "masterdata/types/Type_AssassinDmg.h"
#include "masterdata/types/Type_Attendance.h"
#include "masterdata/types/Type_Aura.h"
#include "masterdata/types/Type_AuraDetail.h"
#include "masterdata/types/Type_AuraShader.h"
#include "masterdata/types/Type_AuraUnique.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "masterdata/types/Type_BattleControl.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "masterdata/types/Type_Camera.h"
#include "masterdata/types/Type_CardCondition.h"
#include "masterdata/types/Type_CardEffect.h"
#include "masterdata/types/Type_CardFaction.h"
#include "masterdata/types/Type_CardIllust.h"
#include "masterdata/types/Type_CardInven.h"
#include "masterdata/types/Type_CardMaking.h"
#include "masterdata/types/Type_CardRare.h"
#include "masterdata/types/Type_Challenge.h"
#include "masterdata/types/Type_Chat.h"
#include "masterdata/types/Type_ChatEmoticon.h"
#include "masterdata/types/Type_ChatMessage.h"
#include "masterdata/types/Type_Consume.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_DifficultyParty.h"
#include "masterdata/types/Type_Dmg.h"
#include "masterdata/types/Type_EffectTarget.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_ErrorWindow.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_GmCharacter.h"
#include "masterdata/types/Type_Goods.h"
#include "masterdata/types/Type_GuildKavra.h"
#include "masterdata/types/Type_GuildMark.h"
#include "masterdata/types/Type_GuildPosition.h"
#include "masterdata/types/Type_HotTimeEffect.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "masterdata/types/Type_ItemInven.h"
#include "masterdata/types/Type_ItemOption.h"
#include "masterdata/types/Type_ItemRare.h"
#include "masterdata/types/Type_ItemStorage.h"
#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_League.h"
#include "masterdata/types/Type_LeagueCategory.h"
#include "masterdata/types/Type_LineEffect.h"
#include "masterdata/types/Type_Loading.h"
#include "masterdata/types/Type_Mail.h"
#include "masterdata/types/Type_MailAccount.h"
#include "masterdata/types/Type_MatchMode.h"
#include "masterdata/types/Type_MembershipBenefit.h"
#include "masterdata/types/Type_MembershipGrade.h"
#include "masterdata/types/Type_MilitaryRank.h"
#include "masterdata/types/Type_MissileOwner.h"
#include "masterdata/types/Type_MissileShootPosition.h"
#include "masterdata/types/Type_MissileStyle.h"
#include "masterdata/types/Type_MissileTargetType.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "masterdata/types/Type_MissionCondition.h"
#include "masterdata/types/Type_MissionDetail.h"
#include "masterdata/types/Type_Mode.h"
#include "masterdata/types/Type_ModeStage.h"
#include "masterdata/types/Type_Monster.h"
#include "masterdata/types/Type_MonsterAI.h"
#include "masterdata/types/Type_Monstersize.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_NpcState.h"
#include "masterdata/types/Type_OS.h"
#include "masterdata/types/Type_OneShotString.h"
#include "masterdata/types/Type_OpenField.h"
#include "masterdata/types/Type_Price.h"
#include "masterdata/types/Type_ProvideRoute.h"
#include "masterdata/types/Type_QuestStep.h"
#include "masterdata/types/Type_Ranking.h"
#include "masterdata/types/Type_RankingOrder.h"
#include "masterdata/types/Type_RankingReward.h"
#include "masterdata/types/Type_RankingRewardGroup.h"
#include "masterdata/types/Type_RewardFrame.h"
#include "masterdata/types/Type_ScenarioField.h"
#include "masterdata/types/Type_School.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_SignalEvent.h"
#include "masterdata/types/Type_Socket.h"
#include "masterdata/types/Type_SpellCastingCondition.h"
#include "masterdata/types/Type_SpellGuide.h"
#include "masterdata/types/Type_SpellUsage.h"
#include "masterdata/types/Type_StageMission.h"
#include "masterdata/types/Type_SummonStyle.h"
#include "masterdata/types/Type_Tutorial.h"
#include "masterdata/types/Type_TutorialCondition.h"
#include "masterdata/types/Type_UIGameString.h"
#include "masterdata/types/Type_UIWindow.h"
#include "masterdata/types/Type_Weapon.h"
#include "masterdata/types/Type_Weekday.h"

// X(E, LIST) for every enumeration above, LIST being its value list: the name
// tables are defined from it in one place, and tests walk every enumeration.
#define G_MASTER_DATA_TYPES(X) \
  X(Type_Ability, G_TYPE_ABILITY_VALUES) \
  X(Type_AssassinDmg, G_TYPE_ASSASSIN_DMG_VALUES) \
  X(Type_Attendance, G_TYPE_ATTENDANCE_VALUES) \
  X(Type_Aura, G_TYPE_AURA_VALUES) \
  X(Type_AuraDetail, G_TYPE_AURA_DETAIL_VALUES) \
  X(Type_AuraShader, G_TYPE_AURA_SHADER_VALUES) \
  X(Type_AuraUnique, G_TYPE_AURA_UNIQUE_VALUES) \
  X(Type_AvatarEquipPosition, G_TYPE_AVATAR_EQUIP_POSITION_VALUES) \
  X(Type_BattleControl, G_TYPE_BATTLE_CONTROL_VALUES) \
  X(Type_BattleControlDefault, G_TYPE_BATTLE_CONTROL_DEFAULT_VALUES) \
  X(Type_Camera, G_TYPE_CAMERA_VALUES) \
  X(Type_CardCondition, G_TYPE_CARD_CONDITION_VALUES) \
  X(Type_CardEffect, G_TYPE_CARD_EFFECT_VALUES) \
  X(Type_CardFaction, G_TYPE_CARD_FACTION_VALUES) \
  X(Type_CardIllust, G_TYPE_CARD_ILLUST_VALUES) \
  X(Type_CardInven, G_TYPE_CARD_INVEN_VALUES) \
  X(Type_CardMaking, G_TYPE_CARD_MAKING_VALUES) \
  X(Type_CardRare, G_TYPE_CARD_RARE_VALUES) \
  X(Type_Challenge, G_TYPE_CHALLENGE_VALUES) \
  X(Type_Chat, G_TYPE_CHAT_VALUES) \
  X(Type_ChatEmoticon, G_TYPE_CHAT_EMOTICON_VALUES) \
  X(Type_ChatMessage, G_TYPE_CHAT_MESSAGE_VALUES) \
  X(Type_Consume, G_TYPE_CONSUME_VALUES) \
  X(Type_DifficultyBattle, G_TYPE_DIFFICULTY_BATTLE_VALUES) \
  X(Type_DifficultyParty, G_TYPE_DIFFICULTY_PARTY_VALUES) \
  X(Type_Dmg, G_TYPE_DMG_VALUES) \
  X(Type_EffectTarget, G_TYPE_EFFECT_TARGET_VALUES) \
  X(Type_EntryMember, G_TYPE_ENTRY_MEMBER_VALUES) \
  X(Type_EntryMemberStatus, G_TYPE_ENTRY_MEMBER_STATUS_VALUES) \
  X(Type_EquipSlot, G_TYPE_EQUIP_SLOT_VALUES) \
  X(Type_ErrorWindow, G_TYPE_ERROR_WINDOW_VALUES) \
  X(Type_Field, G_TYPE_FIELD_VALUES) \
  X(Type_GmCharacter, G_TYPE_GM_CHARACTER_VALUES) \
  X(Type_Goods, G_TYPE_GOODS_VALUES) \
  X(Type_GuildKavra, G_TYPE_GUILD_KAVRA_VALUES) \
  X(Type_GuildMark, G_TYPE_GUILD_MARK_VALUES) \
  X(Type_GuildPosition, G_TYPE_GUILD_POSITION_VALUES) \
  X(Type_HotTimeEffect, G_TYPE_HOT_TIME_EFFECT_VALUES) \
  X(Type_Item, G_TYPE_ITEM_VALUES) \
  X(Type_ItemCategory, G_TYPE_ITEM_CATEGORY_VALUES) \
  X(Type_ItemInven, G_TYPE_ITEM_INVEN_VALUES) \
  X(Type_ItemOption, G_TYPE_ITEM_OPTION_VALUES) \
  X(Type_ItemRare, G_TYPE_ITEM_RARE_VALUES) \
  X(Type_ItemStorage, G_TYPE_ITEM_STORAGE_VALUES) \
  X(Type_Job, G_TYPE_JOB_VALUES) \
  X(Type_League, G_TYPE_LEAGUE_VALUES) \
  X(Type_LeagueCategory, G_TYPE_LEAGUE_CATEGORY_VALUES) \
  X(Type_LineEffect, G_TYPE_LINE_EFFECT_VALUES) \
  X(Type_Loading, G_TYPE_LOADING_VALUES) \
  X(Type_Mail, G_TYPE_MAIL_VALUES) \
  X(Type_MailAccount, G_TYPE_MAIL_ACCOUNT_VALUES) \
  X(Type_MatchMode, G_TYPE_MATCH_MODE_VALUES) \
  X(Type_MembershipBenefit, G_TYPE_MEMBERSHIP_BENEFIT_VALUES) \
  X(Type_MembershipGrade, G_TYPE_MEMBERSHIP_GRADE_VALUES) \
  X(Type_MilitaryRank, G_TYPE_MILITARY_RANK_VALUES) \
  X(Type_MissileOwner, G_TYPE_MISSILE_OWNER_VALUES) \
  X(Type_MissileShootPosition, G_TYPE_MISSILE_SHOOT_POSITION_VALUES) \
  X(Type_MissileStyle, G_TYPE_MISSILE_STYLE_VALUES) \
  X(Type_MissileTargetType, G_TYPE_MISSILE_TARGET_TYPE_VALUES) \
  X(Type_MissionCategory, G_TYPE_MISSION_CATEGORY_VALUES) \
  X(Type_MissionCondition, G_TYPE_MISSION_CONDITION_VALUES) \
  X(Type_MissionDetail, G_TYPE_MISSION_DETAIL_VALUES) \
  X(Type_Mode, G_TYPE_MODE_VALUES) \
  X(Type_ModeStage, G_TYPE_MODE_STAGE_VALUES) \
  X(Type_Monster, G_TYPE_MONSTER_VALUES) \
  X(Type_MonsterAI, G_TYPE_MONSTER_AI_VALUES) \
  X(Type_Monstersize, G_TYPE_MONSTERSIZE_VALUES) \
  X(Type_NPC, G_TYPE_NPC_VALUES) \
  X(Type_NpcState, G_TYPE_NPC_STATE_VALUES) \
  X(Type_OS, G_TYPE_OS_VALUES) \
  X(Type_OneShotString, G_TYPE_ONE_SHOT_STRING_VALUES) \
  X(Type_OpenField, G_TYPE_OPEN_FIELD_VALUES) \
  X(Type_Price, G_TYPE_PRICE_VALUES) \
  X(Type_ProvideRoute, G_TYPE_PROVIDE_ROUTE_VALUES) \
  X(Type_QuestStep, G_TYPE_QUEST_STEP_VALUES) \
  X(Type_Ranking, G_TYPE_RANKING_VALUES) \
  X(Type_RankingOrder, G_TYPE_RANKING_ORDER_VALUES) \
  X(Type_RankingReward, G_TYPE_RANKING_REWARD_VALUES) \
  X(Type_RankingRewardGroup, G_TYPE_RANKING_REWARD_GROUP_VALUES) \
  X(Type_ScenarioField, G_TYPE_SCENARIO_FIELD_VALUES) \
  X(Type_School, G_TYPE_SCHOOL_VALUES) \
  X(Type_ShopTab, G_TYPE_SHOP_TAB_VALUES) \
  X(Type_SignalEvent, G_TYPE_SIGNAL_EVENT_VALUES) \
  X(Type_Socket, G_TYPE_SOCKET_VALUES) \
  X(Type_SpellCastingCondition, G_TYPE_SPELL_CASTING_CONDITION_VALUES) \
  X(Type_SpellGuide, G_TYPE_SPELL_GUIDE_VALUES) \
  X(Type_SpellUsage, G_TYPE_SPELL_USAGE_VALUES) \
  X(Type_StageMission, G_TYPE_STAGE_MISSION_VALUES) \
  X(Type_SummonStyle, G_TYPE_SUMMON_STYLE_VALUES) \
  X(Type_Tutorial, G_TYPE_TUTORIAL_VALUES) \
  X(Type_TutorialCondition, G_TYPE_TUTORIAL_CONDITION_VALUES) \
  X(Type_UIGameString, G_TYPE_UI_GAME_STRING_VALUES) \
  X(Type_UIWindow, G_TYPE_UI_WINDOW_VALUES) \
  X(Type_Weapon, G_TYPE_WEAPON_VALUES) \
  X(Type_Weekday, G_TYPE_WEEKDAY_VALUES)
