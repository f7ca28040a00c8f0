/*
 * Start activates the shadow object and keeps its material, which LateUpdate writes to once the
 * frame's movement is done.
 */
#include "presentation/rendering/GShadowByCinematic.h"

#include "core/SceneObjectExtention.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"

void GShadowByCinematic::Start() {
  engine::GameObject* circle = m_CircleShadow.Get();
  if (!circle) return;
  circle->SetActive(true);
  m_ShadowMaterial = SceneObjectExtention::GetMaterial(circle);
  if (!m_ShadowMaterial) return;
  m_LastShadowPosY = transform()->position().y;
  m_ShadowMaterial->SetFloat("_PlaneHeight", m_LastShadowPosY);
}

void GShadowByCinematic::LateUpdate() {
  if (!m_ShadowMaterial) return;
  const float y = transform()->position().y;
  // Exact comparison is enough, because the field holds the very value last written and not a
  // computed one.
  if (y == m_LastShadowPosY) return;
  m_LastShadowPosY = y;
  m_ShadowMaterial->SetFloat("_PlaneHeight", y);
}
