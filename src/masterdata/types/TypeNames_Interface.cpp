// Name tables of the interface and system enumerations.

#include "masterdata/types/Type_UIWindow.h"
#include "masterdata/types/Type_OneShotString.h"
#include "masterdata/types/Type_ErrorWindow.h"
#include "masterdata/types/Type_OS.h"
#include "masterdata/types/Type_Loading.h"

// Returns the rows of the window, short string, error window, operating system or loading enum
// that the argument belongs to. The compiler does the selecting, and at run time a call just forms
// a view over constant data. As nothing is allocated, written or locked, calls may come from
// several threads at once, and repeated calls give the same rows. The definitions are not inline,
// so each must stay in a single source file and not move into a shared header as it stands.
std::span<const EnumNameEntry> EnumNameEntries(Type_UIWindow) noexcept {
  // Related windows share a prefix: Store_ has 6 rows, Ranking_ 7, Item_ 4 and Mission_ 5. The
  // grouping is not strict, though: six Card_ rows stand together, but Card_Making comes much
  // later, after Option. Code that needs a whole group has to test every row instead of taking a
  // range between two of them.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_UIWindow, None),
      G_ENUM_ENTRY(Type_UIWindow, Party),
      G_ENUM_ENTRY(Type_UIWindow, Friend),
      G_ENUM_ENTRY(Type_UIWindow, Store_Equip),
      G_ENUM_ENTRY(Type_UIWindow, Store_Card),
      G_ENUM_ENTRY(Type_UIWindow, Store_Crystal),
      G_ENUM_ENTRY(Type_UIWindow, Store_Gold),
      G_ENUM_ENTRY(Type_UIWindow, Store_Dena),
      G_ENUM_ENTRY(Type_UIWindow, Store_Sundries),
      G_ENUM_ENTRY(Type_UIWindow, Equip),
      G_ENUM_ENTRY(Type_UIWindow, MilitaryLank),
      G_ENUM_ENTRY(Type_UIWindow, Storage),
      G_ENUM_ENTRY(Type_UIWindow, Ranking_PowerPoint),
      G_ENUM_ENTRY(Type_UIWindow, Ranking_Guild),
      G_ENUM_ENTRY(Type_UIWindow, Ranking_Train),
      G_ENUM_ENTRY(Type_UIWindow, Ranking_Raid),
      G_ENUM_ENTRY(Type_UIWindow, Ranking_Arena),
      G_ENUM_ENTRY(Type_UIWindow, Ranking_Scrimmage),
      G_ENUM_ENTRY(Type_UIWindow, Ranking_Fame),
      G_ENUM_ENTRY(Type_UIWindow, CardSet),
      G_ENUM_ENTRY(Type_UIWindow, Card_Reinforcement),
      G_ENUM_ENTRY(Type_UIWindow, Card_HolyStoneExtraction),
      G_ENUM_ENTRY(Type_UIWindow, Card_DarkStoneExtraction),
      G_ENUM_ENTRY(Type_UIWindow, Card_Sell),
      G_ENUM_ENTRY(Type_UIWindow, Card_Synthesis),
      G_ENUM_ENTRY(Type_UIWindow, Card_Awakening),
      G_ENUM_ENTRY(Type_UIWindow, Item_Reinforcement),
      G_ENUM_ENTRY(Type_UIWindow, Item_Advancement),
      G_ENUM_ENTRY(Type_UIWindow, Item_Piercing),
      G_ENUM_ENTRY(Type_UIWindow, Item_Decomposition),
      G_ENUM_ENTRY(Type_UIWindow, Guild),
      G_ENUM_ENTRY(Type_UIWindow, Mission_Period),
      G_ENUM_ENTRY(Type_UIWindow, Mission_General),
      G_ENUM_ENTRY(Type_UIWindow, Mission_Sequential),
      G_ENUM_ENTRY(Type_UIWindow, Mission_MonthlySequential),
      G_ENUM_ENTRY(Type_UIWindow, Mission_Event),
      G_ENUM_ENTRY(Type_UIWindow, MonsterBook),
      G_ENUM_ENTRY(Type_UIWindow, Raid),
      G_ENUM_ENTRY(Type_UIWindow, Arena),
      G_ENUM_ENTRY(Type_UIWindow, Scrimmage),
      G_ENUM_ENTRY(Type_UIWindow, GuildWar),
      G_ENUM_ENTRY(Type_UIWindow, Train),
      G_ENUM_ENTRY(Type_UIWindow, WeekdayDungeon),
      G_ENUM_ENTRY(Type_UIWindow, FindNPC),
      G_ENUM_ENTRY(Type_UIWindow, Venture),
      G_ENUM_ENTRY(Type_UIWindow, Challenge),
      G_ENUM_ENTRY(Type_UIWindow, Mail),
      G_ENUM_ENTRY(Type_UIWindow, Chatting),
      G_ENUM_ENTRY(Type_UIWindow, UserInfo),
      G_ENUM_ENTRY(Type_UIWindow, EnterStage),
      G_ENUM_ENTRY(Type_UIWindow, Option),
      G_ENUM_ENTRY(Type_UIWindow, Card_Making),
      G_ENUM_ENTRY(Type_UIWindow, RelicBox),
      G_ENUM_ENTRY(Type_UIWindow, ShopSecret),
      G_ENUM_ENTRY(Type_UIWindow, Adamantium),
      G_ENUM_ENTRY(Type_UIWindow, Community_PvP),
      G_ENUM_ENTRY(Type_UIWindow, Max),
  };
  // The span has 57 rows, with Max last at index 56. Adding a window before Max moves Max along
  // and makes the span 58 long without another edit here.
  return kEntries;
}

// Names such as Buff_FrozenAmor, Buff_Untouchble and avoid are identifiers. Each has to match its
// enumerator letter by letter, so a spelling can change only together with the enum and whatever
// else refers to it.
std::span<const EnumNameEntry> EnumNameEntries(Type_OneShotString) noexcept {
  // Rows run in blocks: 37 with Buff_, then 17 with Debuff_, then 11 with CC_. Outside the blocks
  // stand None and Strength at the front and avoid, resist, ignore and Max at the end, so code
  // that splits a name at the first underscore must cope with names that have none.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_OneShotString, None),
      G_ENUM_ENTRY(Type_OneShotString, Strength),
      G_ENUM_ENTRY(Type_OneShotString, Buff_BloodSucker),
      G_ENUM_ENTRY(Type_OneShotString, Buff_ExpUp),
      G_ENUM_ENTRY(Type_OneShotString, Buff_GoldUp),
      G_ENUM_ENTRY(Type_OneShotString, Buff_PhyAttackUp),
      G_ENUM_ENTRY(Type_OneShotString, Buff_MagAttackUp),
      G_ENUM_ENTRY(Type_OneShotString, Buff_Vision),
      G_ENUM_ENTRY(Type_OneShotString, Buff_ArmorBody),
      G_ENUM_ENTRY(Type_OneShotString, Buff_FrozenAmor),
      G_ENUM_ENTRY(Type_OneShotString, Buff_NoPoison),
      G_ENUM_ENTRY(Type_OneShotString, Buff_Untouchble),
      G_ENUM_ENTRY(Type_OneShotString, Buff_DurationFire),
      G_ENUM_ENTRY(Type_OneShotString, Buff_DurationTree),
      G_ENUM_ENTRY(Type_OneShotString, Buff_ChangeToTree),
      G_ENUM_ENTRY(Type_OneShotString, Buff_ChangeToFire),
      G_ENUM_ENTRY(Type_OneShotString, Buff_ChangeToLight),
      G_ENUM_ENTRY(Type_OneShotString, Buff_ChangeToWater),
      G_ENUM_ENTRY(Type_OneShotString, Buff_ChangeToDark),
      G_ENUM_ENTRY(Type_OneShotString, Buff_DamageReflect),
      G_ENUM_ENTRY(Type_OneShotString, Buff_Transparency),
      G_ENUM_ENTRY(Type_OneShotString, Buff_NoDamageArmor),
      G_ENUM_ENTRY(Type_OneShotString, Buff_Protection),
      G_ENUM_ENTRY(Type_OneShotString, Buff_PhyDamageProtection),
      G_ENUM_ENTRY(Type_OneShotString, Buff_RiseMaxHP),
      G_ENUM_ENTRY(Type_OneShotString, Buff_PhyCritical),
      G_ENUM_ENTRY(Type_OneShotString, Buff_Heal),
      G_ENUM_ENTRY(Type_OneShotString, Buff_Undertaker),
      G_ENUM_ENTRY(Type_OneShotString, Buff_Flame),
      G_ENUM_ENTRY(Type_OneShotString, Buff_IceSword),
      G_ENUM_ENTRY(Type_OneShotString, Buff_RevivalFocast),
      G_ENUM_ENTRY(Type_OneShotString, Buff_LifeSay),
      G_ENUM_ENTRY(Type_OneShotString, Buff_GodStatue),
      G_ENUM_ENTRY(Type_OneShotString, Buff_LightCurtain),
      G_ENUM_ENTRY(Type_OneShotString, Buff_RotCircle),
      G_ENUM_ENTRY(Type_OneShotString, Buff_LandSymbol),
      G_ENUM_ENTRY(Type_OneShotString, Buff_MadBomber),
      G_ENUM_ENTRY(Type_OneShotString, Buff_PoisonSpread),
      G_ENUM_ENTRY(Type_OneShotString, Buff_SteamPack),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_Pressure),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_HitDown),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_MagDefenseDown),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_PhyDefenseDown),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_DarkBug),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_FearTree),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_FearFire),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_FearLight),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_MaxMPDown),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_Burn),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_Panic),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_Rot),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_Blood),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_NaturePoison),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_IceTrap),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_IceBurn),
      G_ENUM_ENTRY(Type_OneShotString, Debuff_Slow),
      G_ENUM_ENTRY(Type_OneShotString, CC_KnockDown),
      G_ENUM_ENTRY(Type_OneShotString, CC_KnockBack),
      G_ENUM_ENTRY(Type_OneShotString, CC_ElectricShock),
      G_ENUM_ENTRY(Type_OneShotString, CC_Bind),
      G_ENUM_ENTRY(Type_OneShotString, CC_Stiffen),
      G_ENUM_ENTRY(Type_OneShotString, CC_Faint),
      G_ENUM_ENTRY(Type_OneShotString, CC_Float),
      G_ENUM_ENTRY(Type_OneShotString, CC_Frozen),
      G_ENUM_ENTRY(Type_OneShotString, CC_Fetter),
      G_ENUM_ENTRY(Type_OneShotString, CC_Silent),
      G_ENUM_ENTRY(Type_OneShotString, CC_Paralysis),
      G_ENUM_ENTRY(Type_OneShotString, avoid),
      G_ENUM_ENTRY(Type_OneShotString, resist),
      G_ENUM_ENTRY(Type_OneShotString, ignore),
      G_ENUM_ENTRY(Type_OneShotString, Max),
  };
  // The blocks give 37 + 17 + 11 = 65 rows, and the 6 names without a prefix bring the span to 71,
  // so valid indexes run from 0 to 70.
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ErrorWindow) noexcept {
  // Leaving out None and Max, two rows remain: LineMessage at index 1 and WindowMessage at index
  // 2.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ErrorWindow, None),
      G_ENUM_ENTRY(Type_ErrorWindow, LineMessage),
      G_ENUM_ENTRY(Type_ErrorWindow, WindowMessage),
      G_ENUM_ENTRY(Type_ErrorWindow, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_OS) noexcept {
  // No conditional compilation picks the rows, so the list is the same on every platform: a
  // Windows build has the AOS and IOS rows as well.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_OS, None),
      G_ENUM_ENTRY(Type_OS, AOS),
      G_ENUM_ENTRY(Type_OS, IOS),
      G_ENUM_ENTRY(Type_OS, Windows),
      G_ENUM_ENTRY(Type_OS, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Loading) noexcept {
  // CardLoading, CardSchoolLoading and CardAwakeLoading begin alike, so a lookup by name must
  // compare the whole name; a prefix match on Card would hit all three.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Loading, None),
      G_ENUM_ENTRY(Type_Loading, Tiploading),
      G_ENUM_ENTRY(Type_Loading, ScenarioLoading),
      G_ENUM_ENTRY(Type_Loading, CardLoading),
      G_ENUM_ENTRY(Type_Loading, ArenaLoading),
      G_ENUM_ENTRY(Type_Loading, PVPLoading),
      G_ENUM_ENTRY(Type_Loading, CardSchoolLoading),
      G_ENUM_ENTRY(Type_Loading, CardAwakeLoading),
      G_ENUM_ENTRY(Type_Loading, Max),
  };
  // The span carries its own length, 9, and no terminating row follows the list. Max is an entry
  // like the others, so a loop must stop at size() and not read on in search of an end mark.
  return kEntries;
}
