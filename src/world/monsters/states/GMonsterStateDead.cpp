/*
 * Runs a monster's death from the choice of clip to the despawn. OnBegin clears the auras, starts
 * the burn timer and picks the clip by monster type, attacker and motion type. The clip's end
 * callback only sets a flag, which Update turns into the despawn request. Update and OnEnd share
 * the timer, so that the burn shader is switched on once per death.
 */
#include "world/monsters/states/GMonsterStateDead.h"

#include <tuple>

#include "combat/GBattleConst.h"
#include "combat/auras/GAuraCtrl.h"
#include "core/GSeams.h"
#include "core/GUtil_Random.h"
#include "world/objects/GObjectResProxy.h"
#include "world/monsters/GMonster.h"
#include "world/movement/GNavPathFinder.h"
#include "presentation/camera/GGameCameraManager.h"

void GMonsterStateDead::OnBegin(const std::any& customData) {
  GMonster* monster = GetMonster();
  GObject* attacker = nullptr;
  DamageMotionType motionType = DamageMotionType::None;
  // Data that is missing or of another type leaves no attacker and no motion type, which leads to
  // the standing death.
  if (const auto* d = std::any_cast<Data>(&customData)) std::tie(attacker, motionType) = *d;
  // The state object is reused, so a flag left from an earlier death would despawn the monster on
  // the first update.
  m_IsMotionEnd = false;
  // A paused animation would keep the death clip from reaching its end, and the despawn waits for
  // that.
  monster->SetAnimationPause(false);
  monster->GetAuraCtrl()->Clear();
  m_BurnTimer.Start(kBurnDelay);
  const Type_Monster type = monster->GetMonsterType();
  if ((type == Type_Monster::Escort || type == Type_Monster::Defense) && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->ChangeTarget(monster, 1.0f);
  // ThrowBack reads the attacker's position, so the null test here is what protects it.
  if (type != Type_Monster::Defense && type != Type_Monster::Object && attacker)
    DeathMotion(attacker, motionType);
  else
    PlayDeath(GMonsterAnimName::eAnim::Battle_StandDeath);
  ReportBegin();
}

void GMonsterStateDead::DeathMotion(GObject* attacker, DamageMotionType motionType) {
  switch (motionType) {
    case DamageMotionType::KnockDown: PlayDeath(GMonsterAnimName::eAnim::Battle_BlowDeath); return;
    case DamageMotionType::KnockBack: PlayDeath(GMonsterAnimName::eAnim::Battle_StandDeath); return;
    default:
      // The constant is the share of standing deaths: at 0.3, rolls above 0.3, about 70 percent,
      // throw the monster back.
      if (GUtil::Random(0.0f, 1.0f) > GBattleConst::Get()->m_MonsterDeadKnockdownPercent) {
        ThrowBack(attacker);
        PlayDeath(GMonsterAnimName::eAnim::Battle_BlowDeath);
      } else {
        PlayDeath(GMonsterAnimName::eAnim::Battle_StandDeath);
      }
      return;
  }
}

void GMonsterStateDead::ThrowBack(GObject* attacker) {
  GMonster* monster = GetMonster();
  const engine::Vector3 pos = monster->GetPos();
  engine::Vector3 dir = pos - attacker->GetPos();
  // Height is dropped so that the throw stays level even when the attacker stands higher or lower.
  dir.y = 0;
  dir = dir.normalized();
  const GBattleConst* constants = GBattleConst::Get();
  const engine::Vector3 end = pos + dir * constants->m_MonsterDeadActionDistance;
  // Preset to the start, so a raycast that writes nothing leaves the monster where it is. With the
  // attacker at z 0, the monster at z 4 and a distance of 2, the ray aims for z 6.
  engine::Vector3 rayEnd = pos;
  GNavPathFinder::Get()->Raycast(pos, end, rayEnd);
  monster->MoveDirection(pos, rayEnd, monster->GetRotateQuat(), constants->m_MonsterDeadActionSpeed);
}

void GMonsterStateDead::PlayDeath(GMonsterAnimName::eAnim anim) {
  // A skipped clip counts as ended too, so an interrupted death still leads to the despawn.
  ChangeMotion(anim, false, [this](bool /*isSkip*/) { m_IsMotionEnd = true; });
}

void GMonsterStateDead::Update() {
  GMonster* monster = GetMonster();
  if (m_IsMotionEnd) monster->Despawn();
  // If Despawn has already ended the state, OnEnd has stopped the timer and this does nothing.
  if (m_BurnTimer.IsStart() && m_BurnTimer.IsFinish()) {
    m_BurnTimer.Stop();
    monster->GetObjectRes()->EnableBurnShader();
  }
}

void GMonsterStateDead::OnEnd() {
  // A timer still running means that Update has not switched the burn shader on yet.
  if (m_BurnTimer.IsStart()) {
    m_BurnTimer.Stop();
    GetMonster()->GetObjectRes()->EnableBurnShader();
  }
  ReportEnd();
}
