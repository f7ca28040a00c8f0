#include "ui/framework/GUIModelTurner.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

GUIModelTurner::Return GUIModelTurner::ReturnOf(float yaw) {
  if (yaw > 180.0f) return {359.99f, (360.0f - yaw) / kReturnSpeed};
  return {0.0f, yaw / kReturnSpeed};
}

void GUIModelTurner::DragStart(engine::Transform* model, bool clearTimer) {
  if (model) engine::Tweens::Kill(model);
  if (clearTimer) {
    m_IsDragEnd = false;
    m_Elapsed = 0;
  }
}

void GUIModelTurner::Drag(engine::Transform* model, float deltaX) {
  if (model) model->Rotate(engine::Vector3(0, deltaX * kDegreesPerPixel, 0));
}

void GUIModelTurner::DragEnd() {
  m_IsDragEnd = true;
  m_Elapsed = 0;
}

void GUIModelTurner::Update(engine::Transform* model, float deltaTime) {
  if (!m_IsDragEnd) return;
  m_Elapsed += deltaTime;
  if (m_Elapsed <= kReturnDelay) return;
  m_IsDragEnd = false;
  DelayRotate(model);
}

void GUIModelTurner::DelayRotate(engine::Transform* model) {
  if (!model) return;
  const Return back = ReturnOf(model->localEulerAngles().y);
  if (auto tween = engine::Tweens::Yaw(model, back.yaw, back.duration)) tween->SetEase(engine::Ease::Linear);
}
