/*
 * Keeps the list of lit point lights and passes it to the shaders as numbered global values.
 * AddPointLight admits a light and starts its timer, and the timer or RemovePointLight takes it
 * out; UpdateShaderValue follows each such change. A light's place in m_PointLight is its shader
 * slot, so an erase moves later lights down and the values have to be written again. Between
 * changes, Update moves only the projectile lights.
 */
#include "presentation/effects/GEffectPointLightMgr.h"

#include <string>

#include "engine/Time.h"
#include "engine/render/Shader.h"
#include "presentation/effects/GEffectPointLight.h"
#include "world/avatar/GAvatar.h"

namespace {
std::string Slot(const char* name, size_t i) { return std::string(name) + std::to_string(i); }
}  // namespace

void GEffectPointLightMgr::AddPointLight(GEffectPointLight* srcLight) {
  if (!srcLight) return;
  if (!GAvatar::IsCreated()) return;
  const engine::Vector3 avatarPos = GAvatar::Get()->GetPos();
  if (static_cast<int>(m_PointLight.size()) >= m_MaxPointLight) return;
  if (srcLight->LifeTime == 0) return;
  const engine::Vector3 sourcePos = srcLight->transform()->position();
  // Negated so that a distance that is not a number is refused as well.
  if (!(engine::Vector3::Distance(sourcePos, avatarPos) < kMaxDistance)) return;

  GPointLight light;
  light.m_Index = GEffectPointLight::GetIndex();
  light.m_PointLight.Reset(srcLight);
  light.m_Position = sourcePos + srcLight->m_Offset;
  light.m_LightColor = srcLight->m_LightColor;
  // A range of 5 gives 1 / 25 = 0.04.
  light.m_LightAtten = 1.0f / (srcLight->m_Range * srcLight->m_Range);
  light.m_Intensity = srcLight->m_Intensity;
  light.m_LifeTime = srcLight->m_Projectile ? kProjectileLifeTime : srcLight->LifeTime;
  light.m_Projectile = srcLight->m_Projectile;
  // The timer ends a light by serial and not by source, so the timer of an earlier entry cannot
  // end a later one of the same light.
  light.m_Serial = m_NextSerial++;
  m_PointLight.push_back(light);
  StartCoroutine(EndAfterLifeTime(light.m_Serial, light.m_LifeTime));
  UpdateShaderValue();
}

engine::Routine GEffectPointLightMgr::EndAfterLifeTime(uint64_t serial, float lifeTime) {
  co_await engine::WaitForSeconds{lifeTime};
  std::erase_if(m_PointLight, [serial](const GPointLight& l) { return l.m_Serial == serial; });
  UpdateShaderValue();
}

void GEffectPointLightMgr::RemovePointLight(GEffectPointLight* srcLight) {
  auto it = std::find_if(m_PointLight.begin(), m_PointLight.end(),
                         [srcLight](const GPointLight& l) { return l.m_PointLight.Raw() == srcLight; });
  if (it != m_PointLight.end()) m_PointLight.erase(it);
  UpdateShaderValue();
}

void GEffectPointLightMgr::UpdateShaderValue() {
  for (size_t i = 0; i < m_PointLight.size() && i < GLightPosition.size(); ++i) {
    GPointLight& light = m_PointLight[i];
    // Stamped at the first upload only; rewriting the slots after another light goes must not
    // restart this one's age.
    if (!light.m_TimeSet) {
      light.m_TimeSet = true;
      light.m_StartTime = engine::Time::timeSinceLevelLoad();
    }
    GLightPosition[i] = {light.m_Position.x, light.m_Position.y, light.m_Position.z, 0};
    GLightColor[i] = light.m_LightColor;
    GLightAtten[i] = {light.m_LifeTime, light.m_StartTime, light.m_LightAtten, light.m_Intensity};
    engine::Shader::SetGlobalVector(Slot("GLightPosition_", i), GLightPosition[i]);
    engine::Shader::SetGlobalColor(Slot("GLightColor_", i), GLightColor[i]);
    engine::Shader::SetGlobalColor(Slot("GLightAtten_", i), GLightAtten[i]);
  }
  engine::Shader::SetGlobalInt("GLightCount", static_cast<int>(m_PointLight.size()));
}

void GEffectPointLightMgr::Update() {
  for (size_t i = 0; i < m_PointLight.size() && i < GLightPosition.size(); ++i) {
    GPointLight& light = m_PointLight[i];
    // Other lights keep the position stored when they were added.
    if (!light.m_Projectile) continue;
    GEffectPointLight* src = light.m_PointLight.Get();
    if (!src) continue;
    const engine::Vector3 pos = src->LightPosition();
    GLightPosition[i] = {pos.x, pos.y, pos.z, 0};
    engine::Shader::SetGlobalVector(Slot("GLightPosition_", i), GLightPosition[i]);
  }
}
