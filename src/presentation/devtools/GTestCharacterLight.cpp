/*
 * Blends the ambient colour of characters by the avatar's distance from this object. Entering
 * saves the current colour as the source, Update mixes from that saved colour and not from its own
 * last result, and leaving writes it back.
 */
#include "presentation/devtools/GTestCharacterLight.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "world/avatar/GAvatar.h"

void GTestCharacterLight::OnTriggerEnter(engine::Collider*) {
  m_IsIn = true;
  if (GEnvironmentSetting* env = m_EnvSetting.Get()) m_SourceColor = env->CharacterAmbientColor;
}

void GTestCharacterLight::OnTriggerExit(engine::Collider*) {
  m_IsIn = false;
  if (GEnvironmentSetting* env = m_EnvSetting.Get()) env->CharacterAmbientColor = m_SourceColor;
  m_SourceColor = engine::Color::white();
}

void GTestCharacterLight::Update() {
  GEnvironmentSetting* env = m_EnvSetting.Get();
  engine::SphereCollider* sphere = m_SphereCollider.Get();
  if (!m_IsIn || !env || !sphere || !GAvatar::IsCreated() || sphere->radius <= 0) return;
  const float d = engine::Vector3::Distance(GAvatar::Get()->GetPos(), transform()->position());
  // With radius 4 and distance 1, k is 0.25: a quarter source colour, three quarters m_LightColor.
  const float k = d / sphere->radius;
  env->CharacterAmbientColor = m_SourceColor * k + m_LightColor * (1 - k);
}
