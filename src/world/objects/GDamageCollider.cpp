/*
 * Starts and clears the hit flash by writing a time value, and red at the start, into the held
 * materials, skipping empty entries.
 */
#include "world/objects/GDamageCollider.h"

#include "engine/Time.h"
#include "engine/render/Material.h"

void GDamageCollider::ClearDamageShader() {
  for (const auto& m : m_Materials)
    if (m) m->SetFloat("_TimeInput", m_DisableTimeInput);
}

void GDamageCollider::StartDamageShader() {
  const float now = engine::Time::timeSinceLevelLoad();
  for (const auto& m : m_Materials) {
    if (!m) continue;
    m->SetFloat("_TimeInput", now);
    m->SetColor("_DamageColor", engine::Color(1, 0, 0, 1));
  }
}
