#include "world/animation/GMotionCtrl.h"

#include "engine/Time.h"

bool GMotionCtrl::Create(engine::Animation* animation) { return m_AnimCtrl.Init(animation); }

void GMotionCtrl::Destroy() {
  m_Owner = nullptr;
  m_AnimCtrl.Destroy();
}

bool GMotionCtrl::SetOwner(GObject* owner) {
  m_Owner = owner;
  return true;
}

void GMotionCtrl::Reset() { m_AnimCtrl.Reset(); }

void GMotionCtrl::OnFreeItem() {
  Reset();
  m_Owner = nullptr;
}

void GMotionCtrl::Update() { m_AnimCtrl.Update(engine::Time::deltaTime()); }

void GMotionCtrl::SetPause(bool isPause) {
  if (m_AnimCtrl.IsSafe()) m_AnimCtrl.SetPause(isPause);
}

void GMotionCtrl::CullModeAlwaysOn() {
  if (m_AnimCtrl.IsSafe()) m_AnimCtrl.CullModeAlwaysOn();
}

void GMotionCtrl::CullModeAlwaysOff() {
  if (m_AnimCtrl.IsSafe()) m_AnimCtrl.CullModeAlwaysOff();
}

engine::Animation* GMotionCtrl::GetAnimation() const { return m_AnimCtrl.IsSafe() ? m_AnimCtrl.GetAnimation() : nullptr; }

bool GMotionCtrl::ChangeAnimation(const GAnimPlayInfo& info) {
  if (!m_AnimCtrl.IsSafe()) return false;
  return m_AnimCtrl.ChangeAnimation(info);
}

std::shared_ptr<engine::AnimationClip> GMotionCtrl::GetAnimClip(const GAnimPlayInfo& info) const {
  if (!m_AnimCtrl.IsSafe()) return nullptr;
  return m_AnimCtrl.GetAnimClip(info);
}
