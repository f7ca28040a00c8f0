/*
 * Turns the sprite in Update and sets it upright on enable. A missing sprite is reported in Start
 * and skipped elsewhere.
 */
#include "ui/lobby/loading/GUILoading.h"

#include "core/GLog.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"

void GUILoading::OnEnable() {
  if (engine::Sprite* sprite = m_MainSprite.Get()) sprite->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void GUILoading::Start() {
  if (!m_MainSprite.Get()) GLog::LogWarning("GUILoading - m_MainSprite is null");
}

void GUILoading::Update() {
  // Scaled by frame time: a frame of 0.05 s turns 80 × 0.05 = 4 degrees.
  if (engine::Sprite* sprite = m_MainSprite.Get())
    sprite->transform()->Rotate(engine::Vector3(0, 0, kDegreesPerSecond * engine::Time::deltaTime()));
}
