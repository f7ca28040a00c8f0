#pragma once
// The tuning constants of combat presentation: a monster's hit shake, missile
// start offsets and curve heights, the default hit effects and sound, the heal
// effect, the monsters' idle and death-slide values, the character shaders and
// the default boosters of field-move players. A component singleton made on
// first use with these defaults (a scene may carry one with other values); no
// behaviour of its own.

#include <memory>
#include <string>

#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"

namespace engine {
class Shader;
}

class GBattleConst : public GSingletoneByComponent<GBattleConst> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)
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
  // The effect template shown on a healed unit, by template path (none: no effect).
  std::string m_HealEffect;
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
};
