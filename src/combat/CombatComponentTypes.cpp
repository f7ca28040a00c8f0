#include "combat/CombatComponentTypes.h"

#include "combat/GBattleConst.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateFields.h"

void RegisterCombatComponentTypes() {
  using B = GBattleConst;
  engine::RegisterComponent<B>("GBattleConst")
      .Field("HitShakeDuration", &B::HitShakeDuration)
      .Field("HitShakeDirection", &B::HitShakeDirection)
      .Field("HitShakeVibrato", &B::HitShakeVibrato)
      .Field("HitShakeRandomness", &B::HitShakeRandomness)
      .Field("SkyMissilePos", &B::SkyMissilePos)
      .Field("MissileCatmullRomPosY", &B::MissileCatmullRomPosY)
      .Field("MissileFakeAngle", &B::MissileFakeAngle)
      .Field("m_DefaultHitEffect", &B::m_DefaultHitEffect)
      .Field("m_DefaultHitGroundEffect", &B::m_DefaultHitGroundEffect)
      .Field("m_DefaultHitSound", &B::m_DefaultHitSound)
      .Field("m_HealEffect", &B::m_HealEffect)
      .Field("m_MonsterSeemsUpdateTime", &B::m_MonsterSeemsUpdateTime)
      .Field("m_MonsterSeemsRangeCount", &B::m_MonsterSeemsRangeCount)
      .Field("m_MonsterSeemsCameraBlendTime", &B::m_MonsterSeemsCameraBlendTime)
      .Field("m_BattleIdleCheckTime", &B::m_BattleIdleCheckTime)
      .Field("m_BattleIdlePercent", &B::m_BattleIdlePercent)
      .Field("m_NpcTriggerMenuDistance", &B::m_NpcTriggerMenuDistance)
      .Field("m_ChracterDefaultShader", &B::m_ChracterDefaultShader)
      .Field("m_ChracterOutlineShader", &B::m_ChracterOutlineShader)
      .Field("m_ChracterRealTimeShadowShader", &B::m_ChracterRealTimeShadowShader)
      .Field("m_CharacterShadowName", &B::m_CharacterShadowName)
      .Field("m_MonsterDeadActionDistance", &B::m_MonsterDeadActionDistance)
      .Field("m_MonsterDeadActionSpeed", &B::m_MonsterDeadActionSpeed)
      .Field("m_MonsterDeadKnockbackPercent", &B::m_MonsterDeadKnockbackPercent)
      .Field("m_MonsterDeadKnockdownPercent", &B::m_MonsterDeadKnockdownPercent)
      .Field("m_OpenFieldMoveBoosterWarrior", &B::m_OpenFieldMoveBoosterWarrior)
      .Field("m_OpenFieldMoveBoosterAssasin", &B::m_OpenFieldMoveBoosterAssasin)
      .Field("m_OpenFieldMoveBoosterMagician", &B::m_OpenFieldMoveBoosterMagician);
}
