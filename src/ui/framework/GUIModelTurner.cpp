/*
 * Works as a one-shot timer: DragEnd arms it, Update adds up frame time until the delay has
 * passed, then disarms it and starts a linear yaw tween. A new drag kills that tween, and with
 * clearTimer also disarms the timer. The model is not stored, so the caller passes it to each
 * step.
 */
#include "ui/framework/GUIModelTurner.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

// A yaw of 270 goes up to 359.99 in 90 / 180 = 0.5 s, and a yaw of 90 goes down to 0 in the same
// time. Exactly 180 goes down, in 1 s.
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
  // Disarmed first, so one drag end starts one return and later frames leave the tween alone.
  m_IsDragEnd = false;
  DelayRotate(model);
}

void GUIModelTurner::DelayRotate(engine::Transform* model) {
  if (!model) return;
  const Return back = ReturnOf(model->localEulerAngles().y);
  if (auto tween = engine::Tweens::Yaw(model, back.yaw, back.duration)) tween->SetEase(engine::Ease::Linear);
}

namespace {
bool On(engine::GameObject* go, std::string_view surface) { return go && go->GetName() == surface; }
engine::Transform* TransformOf(engine::GameObject* model) { return model ? model->transform() : nullptr; }
}  // namespace

// The result tells only whether the surface matched: a missing model still counts as handled.
bool GUIModelTurner::DragStartOn(engine::GameObject* go, std::string_view surface, engine::GameObject* model,
                                 bool clearTimer) {
  if (!On(go, surface)) return false;
  DragStart(TransformOf(model), clearTimer);
  return true;
}

bool GUIModelTurner::DragOn(engine::GameObject* go, std::string_view surface, engine::GameObject* model, float deltaX) {
  if (!On(go, surface)) return false;
  Drag(TransformOf(model), deltaX);
  return true;
}

bool GUIModelTurner::DragEndOn(engine::GameObject* go, std::string_view surface) {
  if (!On(go, surface)) return false;
  DragEnd();
  return true;
}
