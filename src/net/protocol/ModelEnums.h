#pragma once
// Flag and code enumerations of the shared protocol library used by the data
// models and by message records. Flag sets combine by bitwise or (G_ENUM_FLAGS).

#include <cstdint>

#include "core/EnumFlags.h"

// Control and state flags of a unit.
enum class UnitFlags : int32_t {
  None = 0,
  Stunned = 1,
  KnockDown = 2,
  Immuned = 4,
  Freeze = 8,
  Floating = 16,
  NotAttackable = 32,
  NotSelectable = 64,
  AniReset = 128,
  Silenced = 256,
  CardBlock = 512,
  Stealthed = 1024,
  PvP = 2048,
  SystemBot = 4096,
};
G_ENUM_FLAGS(UnitFlags)

// State flags of an item.
enum class ItemFlags : int32_t {
  None = 0,
  Equipped = 1,
  OpenSlot1 = 2,
  OpenSlot2 = 4,
  OpenSlot3 = 8,
  Protected = 16,
  Equip1 = 256,
  Equip2 = 512,
  Equip3 = 1024,
  Equip4 = 2048,
  Store = 4096,
};
G_ENUM_FLAGS(ItemFlags)

enum class GameObjectFlags : int32_t {
  None = 0,
};
G_ENUM_FLAGS(GameObjectFlags)

// "New" badges the server raises (bits of GPlayerData::NewMarkFlags).
enum class NewMarkFlags : int32_t {
  None = 0,
  GuildMark = 1,
  MailMark = 2,
  FriendMark = 4,
  MedalMark = 8,
  ArenaReward = 16,
  CombatReward = 32,
  TrainReward = 64,
  FameReward = 128,
  RaidReward = 256,
};
G_ENUM_FLAGS(NewMarkFlags)

// Membership benefits in force (bits of GPlayerData::MemberShipBenefit).
enum class MemberShipBenefitFlag : int32_t {
  StatPlus = 1,
  GoldPlus = 2,
  OneCardPlus = 4,
  EXPPlus = 8,
  VipAttendance = 16,
};
G_ENUM_FLAGS(MemberShipBenefitFlag)

enum class RewardCategoryType : int32_t {
  None = 0,
  Train = 1,
  StageStar = 2,
  StageEnter = 3,
  ArenaEnter = 4,
  StageArea = 5,
};

// Kinds of system chat lines about another player's luck.
enum class ChatContentType : int32_t {
  CardReinforce = 0,
  ObtainItem = 1,
  ObtainCard = 2,
};

enum class GroupUpdateFlags : int32_t {
  None = 0,
  Hp = 1,
  HpMax = 2,
  Mp = 4,
  MpMax = 8,
  Power = 16,
  Level = 32,
  Auras = 64,
  Full = 255,
};
G_ENUM_FLAGS(GroupUpdateFlags)

enum class MailFlags : int32_t {
  NotRead = 0,
  Read = 1,
  Delete = 2,
};
G_ENUM_FLAGS(MailFlags)

enum class GuildModFlags : int32_t {
  None = 0,
  FreeJoin = 1,
  HasKavra = 2,
};

enum class LimitedType : int32_t {
  MsnDelete = 0,
  FreeSendMail = 1,
  FreeSendGuildMail = 2,
  DailyDungeon = 3,
};

enum class Type_StageEntryStep : int32_t {
  PrepareToEntry = 0,
  ReadyToEntry = 1,
};

enum class Type_EventTarget : int32_t {
  All = 0,
  NotNewbie = 1,
  Newbie = 2,
  IOS = 3,
  AOS = 4,
  Max = 5,
};

enum class Type_EventReward : int32_t {
  None = 0,
  GoldPct = 1,
  ScorePct = 2,
  Item = 3,
  CrystalPct = 4,
  Logging = 5,
  Max = 6,
};

enum class Type_EventApp : int32_t {
  None = 0,
  FirstLogin = 1,
  GamePlay = 2,
  Invite = 3,
  BuyInGameItem = 4,
  BuyHeart = 5,
  BuyCrystal = 6,
  GiveCrystal = 7,
  Join = 8,
  ClearStage = 9,
  TotalPlayTime = 10,
  Max = 11,
};
