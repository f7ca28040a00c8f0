#pragma once
// The tuning constants of combat presentation, one scene-object singleton
// whose fields the scene may set: the hit shake of monsters, missile offsets,
// the default hit effects and sound, the heal effect, idle and death-slide
// values, the character shaders and the default boosters of field-move
// players. It has no behaviour of its own; without a scene instance `Get`
// makes one with these defaults (and no shaders or heal effect, which only a
// template gives).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"

namespace engine {
class ObjectTemplate;
class Shader;
}  // namespace engine

class GBattleConst : public GSingletoneByComponent<GBattleConst> {
 public:
  float HitShakeDuration = 0.15f;
  engine::Vector3 HitShakeDirection{0.15f, 0.15f, 0};
  int32_t HitShakeVibrato = 40;
  float HitShakeRandomness = 0;
  engine::Vector3 SkyMissilePos{0, 10, 0};
  float MissileCatmullRomPosY = 3;
  float MissileFakeAngle = 10;
  std::string m_DefaultHitEffect = "EF_Mon_Hit_Blade_N";
  std::string m_DefaultHitGroundEffect = "EF_Mon_Hit_Blade_G";
  std::string m_DefaultHitSound = "SO_Ms_Hit_Blade_01";
  std::shared_ptr<engine::ObjectTemplate> m_HealEffect;
  float m_MonsterSeemsUpdateTime = 3;
  float m_MonsterSeemsRangeCount = 4;
  float m_MonsterSeemsCameraBlendTime = 1;
  float m_BattleIdleCheckTime = 5;
  float m_BattleIdlePercent = 0.1f;
  float m_NpcTriggerMenuDistance = 5;
  std::shared_ptr<engine::Shader> m_ChracterDefaultShader;
  std::shared_ptr<engine::Shader> m_ChracterOutlineShader;
  std::shared_ptr<engine::Shader> m_ChracterRealTimeShadowShader;
  std::string m_CharacterShadowName = "KavraShadow";
  float m_MonsterDeadActionDistance = 4;
  float m_MonsterDeadActionSpeed = 20;
  float m_MonsterDeadKnockbackPercent = 0.3f;
  float m_MonsterDeadKnockdownPercent = 0.4f;
  int32_t m_OpenFieldMoveBoosterWarrior = 793;
  int32_t m_OpenFieldMoveBoosterAssasin = 791;
  int32_t m_OpenFieldMoveBoosterMagician = 792;
  BOOST_DESCRIBE_CLASS(GBattleConst, (),
                       (HitShakeDuration, HitShakeDirection, HitShakeVibrato, HitShakeRandomness, SkyMissilePos,
                        MissileCatmullRomPosY, MissileFakeAngle, m_DefaultHitEffect, m_DefaultHitGroundEffect,
                        m_DefaultHitSound, m_HealEffect, m_MonsterSeemsUpdateTime, m_MonsterSeemsRangeCount,
                        m_MonsterSeemsCameraBlendTime, m_BattleIdleCheckTime, m_BattleIdlePercent,
                        m_NpcTriggerMenuDistance, m_ChracterDefaultShader, m_ChracterOutlineShader,
                        m_ChracterRealTimeShadowShader, m_CharacterShadowName, m_MonsterDeadActionDistance,
                        m_MonsterDeadActionSpeed, m_MonsterDeadKnockbackPercent, m_MonsterDeadKnockdownPercent,
                        m_OpenFieldMoveBoosterWarrior, m_OpenFieldMoveBoosterAssasin, m_OpenFieldMoveBoosterMagician),
                       (), ())
};
