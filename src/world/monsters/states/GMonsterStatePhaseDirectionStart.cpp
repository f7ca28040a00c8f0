/*
 * Plays a boss introduction, widens the fog distance for its length and reports completion through
 * the callback it was given. The camera signals, the first update and OnEnd all lead to Complete,
 * which uses the callback up.
 */
#include "world/monsters/states/GMonsterStatePhaseDirectionStart.h"

#include "engine/render/Shader.h"
#include "world/monsters/GMonster.h"
#include "presentation/camera/GGameCameraManager.h"

void GMonsterStatePhaseDirectionStart::OnBegin(const std::any& customData) {
  m_OnComplete = nullptr;
  m_CompleteOnStep = false;
  if (const auto* f = std::any_cast<std::function<void()>>(&customData)) m_OnComplete = *f;
  if (!ChangeMotion(GMonsterAnimName::eAnim::Battle_BossSpawn, false)) m_CompleteOnStep = true;
  // This value is global to the shaders, not to the monster, so OnEnd has to put the default back.
  engine::Shader::SetGlobalFloat("_LowCalcMaxDistance", m_FogAllowDistance);
  ReportBegin();
}

void GMonsterStatePhaseDirectionStart::Update() {
  if (!m_CompleteOnStep) return;
  // Cleared before the call, because the completion may change the state from inside it.
  m_CompleteOnStep = false;
  Complete();
}

void GMonsterStatePhaseDirectionStart::AnimationCameraStart(engine::GameObject* cameraNode) {
  if (GGameCameraManager::IsSafe())
    m_AnimationCameraInfo = GGameCameraManager::Get()->StartCameraAnimation(GetMonster(), cameraNode);
}

void GMonsterStatePhaseDirectionStart::AnimationCameraEnd(float /*fadeTime*/) { Complete(); }

void GMonsterStatePhaseDirectionStart::Complete() {
  // The callback is taken out before it runs: if it changes the state, OnEnd calls Complete again
  // and must find nothing. A moved-from std::function has no guaranteed value, hence the explicit
  // null.
  std::function<void()> onComplete = std::move(m_OnComplete);
  m_OnComplete = nullptr;
  if (onComplete) onComplete();
}

void GMonsterStatePhaseDirectionStart::OnEnd() {
  engine::Shader::SetGlobalFloat("_LowCalcMaxDistance", m_DefaultFogAloowDistance);
  if (m_AnimationCameraInfo && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->EndCameraAnimation(m_AnimationCameraInfo);
  m_AnimationCameraInfo.reset();
  m_CompleteOnStep = false;
  // Covers a state left before the end signal came; fog and camera are already restored when the
  // callback runs.
  Complete();
  ReportEnd();
}
