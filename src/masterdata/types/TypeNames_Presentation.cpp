// Name tables of the missile, summon, signal, camera and event enumerations.

#include "masterdata/types/Type_LineEffect.h"
#include "masterdata/types/Type_MissileOwner.h"
#include "masterdata/types/Type_MissileShootPosition.h"
#include "masterdata/types/Type_MissileStyle.h"
#include "masterdata/types/Type_MissileTargetType.h"
#include "masterdata/types/Type_SummonStyle.h"
#include "masterdata/types/Type_SignalEvent.h"
#include "masterdata/types/Type_Camera.h"
#include "masterdata/types/Type_Weapon.h"
#include "masterdata/types/Type_HotTimeEffect.h"
#include "masterdata/types/Type_GmCharacter.h"

std::span<const EnumNameEntry> EnumNameEntries(Type_LineEffect) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_LineEffect, None),
      G_ENUM_ENTRY(Type_LineEffect, SelfConnect),
      G_ENUM_ENTRY(Type_LineEffect, ListConnect),
      G_ENUM_ENTRY(Type_LineEffect, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MissileOwner) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MissileOwner, None),
      G_ENUM_ENTRY(Type_MissileOwner, SelfPosition),
      G_ENUM_ENTRY(Type_MissileOwner, AreaPosition),
      G_ENUM_ENTRY(Type_MissileOwner, AuraPosition),
      G_ENUM_ENTRY(Type_MissileOwner, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MissileShootPosition) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MissileShootPosition, None),
      G_ENUM_ENTRY(Type_MissileShootPosition, ShootPosition),
      G_ENUM_ENTRY(Type_MissileShootPosition, ShootPosition2),
      G_ENUM_ENTRY(Type_MissileShootPosition, SkyShootPosition),
      G_ENUM_ENTRY(Type_MissileShootPosition, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MissileStyle) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MissileStyle, None),
      G_ENUM_ENTRY(Type_MissileStyle, Linear),
      G_ENUM_ENTRY(Type_MissileStyle, CatmullRom),
      G_ENUM_ENTRY(Type_MissileStyle, BackcAcceleration),
      G_ENUM_ENTRY(Type_MissileStyle, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MissileTargetType) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MissileTargetType, None),
      G_ENUM_ENTRY(Type_MissileTargetType, BasicType),
      G_ENUM_ENTRY(Type_MissileTargetType, SelectType),
      G_ENUM_ENTRY(Type_MissileTargetType, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_SummonStyle) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_SummonStyle, None),
      G_ENUM_ENTRY(Type_SummonStyle, Instance),
      G_ENUM_ENTRY(Type_SummonStyle, Squad),
      G_ENUM_ENTRY(Type_SummonStyle, Tab),
      G_ENUM_ENTRY(Type_SummonStyle, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_SignalEvent) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_SignalEvent, None),
      G_ENUM_ENTRY(Type_SignalEvent, AniEnd),
      G_ENUM_ENTRY(Type_SignalEvent, Hit1),
      G_ENUM_ENTRY(Type_SignalEvent, Hit2),
      G_ENUM_ENTRY(Type_SignalEvent, Hit3),
      G_ENUM_ENTRY(Type_SignalEvent, Hit4),
      G_ENUM_ENTRY(Type_SignalEvent, Hit5),
      G_ENUM_ENTRY(Type_SignalEvent, Hit6),
      G_ENUM_ENTRY(Type_SignalEvent, Hit7),
      G_ENUM_ENTRY(Type_SignalEvent, Hit8),
      G_ENUM_ENTRY(Type_SignalEvent, Hit9),
      G_ENUM_ENTRY(Type_SignalEvent, Hit10),
      G_ENUM_ENTRY(Type_SignalEvent, Rush),
      G_ENUM_ENTRY(Type_SignalEvent, Handdown),
      G_ENUM_ENTRY(Type_SignalEvent, Handup),
      G_ENUM_ENTRY(Type_SignalEvent, Anicamera_Start),
      G_ENUM_ENTRY(Type_SignalEvent, Anicamera_End),
      G_ENUM_ENTRY(Type_SignalEvent, Weakcamera_Start),
      G_ENUM_ENTRY(Type_SignalEvent, Weakcamera_End),
      G_ENUM_ENTRY(Type_SignalEvent, Blackmode_Start),
      G_ENUM_ENTRY(Type_SignalEvent, Blackmode_End),
      G_ENUM_ENTRY(Type_SignalEvent, Invisible_Start),
      G_ENUM_ENTRY(Type_SignalEvent, Invisible_End),
      G_ENUM_ENTRY(Type_SignalEvent, CameraShake),
      G_ENUM_ENTRY(Type_SignalEvent, Lookatme),
      G_ENUM_ENTRY(Type_SignalEvent, Rush2),
      G_ENUM_ENTRY(Type_SignalEvent, Rush3),
      G_ENUM_ENTRY(Type_SignalEvent, Rush4),
      G_ENUM_ENTRY(Type_SignalEvent, Rush5),
      G_ENUM_ENTRY(Type_SignalEvent, ShotEnd),
      G_ENUM_ENTRY(Type_SignalEvent, RadialBlurFx),
      G_ENUM_ENTRY(Type_SignalEvent, CubeDisappear_Start),
      G_ENUM_ENTRY(Type_SignalEvent, CubeDisappear_End),
      G_ENUM_ENTRY(Type_SignalEvent, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Camera) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Camera, None),
      G_ENUM_ENTRY(Type_Camera, LookAt),
      G_ENUM_ENTRY(Type_Camera, Watching),
      G_ENUM_ENTRY(Type_Camera, PathCamera),
      G_ENUM_ENTRY(Type_Camera, LinkCamera),
      G_ENUM_ENTRY(Type_Camera, SkillGuide),
      G_ENUM_ENTRY(Type_Camera, CameraAnim),
      G_ENUM_ENTRY(Type_Camera, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Weapon) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Weapon, None),
      G_ENUM_ENTRY(Type_Weapon, Halberd),
      G_ENUM_ENTRY(Type_Weapon, Sword),
      G_ENUM_ENTRY(Type_Weapon, Staff),
      G_ENUM_ENTRY(Type_Weapon, Scythe),
      G_ENUM_ENTRY(Type_Weapon, MetalCube),
      G_ENUM_ENTRY(Type_Weapon, SoulCube),
      G_ENUM_ENTRY(Type_Weapon, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_HotTimeEffect) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_HotTimeEffect, None),
      G_ENUM_ENTRY(Type_HotTimeEffect, BlessBuff),
      G_ENUM_ENTRY(Type_HotTimeEffect, GainGold),
      G_ENUM_ENTRY(Type_HotTimeEffect, SavingEnergy),
      G_ENUM_ENTRY(Type_HotTimeEffect, RewardCardPlus),
      G_ENUM_ENTRY(Type_HotTimeEffect, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_GmCharacter) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_GmCharacter, None),
      G_ENUM_ENTRY(Type_GmCharacter, GmCharacter),
      G_ENUM_ENTRY(Type_GmCharacter, Arena_FreeFightCharacter),
      G_ENUM_ENTRY(Type_GmCharacter, Max),
  };
  return kEntries;
}
