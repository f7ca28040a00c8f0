/*
 * Starts world or local position tweens that all finish in CompleteSingle, which runs the stored
 * callback.
 */
#include "ui/widgets/GUIMovementUtil.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

void GUIMovementUtil::MoveTween(engine::GameObject* obj, const engine::Vector3& target, float time, engine::Ease ease,
                                std::function<void()> complete) {
  // A null object returns before the slot is touched: a pending callback stays and the new one is
  // dropped.
  if (!obj) return;
  m_Single = std::move(complete);
  engine::Tweens::Move(obj->transform(), target, time)->SetEase(ease).OnComplete([this] { CompleteSingle(); });
}

void GUIMovementUtil::LocalMoveTween(engine::GameObject* obj, const engine::Vector3& target, float time,
                                     engine::Ease ease, std::function<void()> complete) {
  if (!obj) return;
  m_Single = std::move(complete);
  engine::Tweens::LocalMove(obj->transform(), target, time)->SetEase(ease).OnComplete([this] { CompleteSingle(); });
}

void GUIMovementUtil::CompleteSingle() {
  if (!m_Single) return;
  // Emptied before the call, so the callback can start another move and store a new callback that
  // is not wiped afterwards.
  auto single = std::move(m_Single);
  m_Single = nullptr;
  single();
}
