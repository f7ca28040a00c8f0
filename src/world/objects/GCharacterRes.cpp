#include "world/objects/GCharacterRes.h"

#include "world/objects/GObject.h"

GCharacterRes::GCharacterRes() : m_MotionCtrl(std::make_unique<GMotionCtrl>()) {}
GCharacterRes::~GCharacterRes() = default;

bool GCharacterRes::Create() {
  GObjectRes::Create();
  return m_MotionCtrl->Create(m_Animation.Get());
}

void GCharacterRes::Destroy() {
  m_MotionCtrl->Destroy();
  GObjectRes::Destroy();
}

void GCharacterRes::SetOwner(GObject* owner) {
  GObjectRes::SetOwner(owner);
  m_MotionCtrl->SetOwner(owner);
}

void GCharacterRes::Reset() {
  m_MotionCtrl->Reset();
  GObjectRes::Reset();
}

void GCharacterRes::OnAllocItem() {
  GObjectRes::OnAllocItem();
  m_MotionCtrl->OnAllocItem();
}

void GCharacterRes::OnFreeItem() {
  Reset();
  m_MotionCtrl->OnFreeItem();
  GObjectRes::OnFreeItem();
}

void GCharacterRes::Update() { m_MotionCtrl->Update(); }

void GCharacterRes::OnModeChange() { m_MotionCtrl->OnModeChange(); }

void GCharacterRes::OnCreateResource() {
  GObjectRes::OnCreateResource();
  m_MotionCtrl->OnCreateResource();
}

void GCharacterRes::PreLoadAnimation(const std::string& animName) { m_MotionCtrl->PreLoadAnimation(animName); }
void GCharacterRes::SetAnimationPause(bool isPause) { m_MotionCtrl->SetPause(isPause); }
void GCharacterRes::CullModeAlwaysOn() { m_MotionCtrl->CullModeAlwaysOn(); }
void GCharacterRes::CullModeAlwaysOff() { m_MotionCtrl->CullModeAlwaysOff(); }
bool GCharacterRes::ChangeAnimation(const GAnimPlayInfo& info) { return m_MotionCtrl->ChangeAnimation(info); }
std::shared_ptr<engine::AnimationClip> GCharacterRes::GetAnimClip(const GAnimPlayInfo& info) {
  return m_MotionCtrl->GetAnimClip(info);
}
int GCharacterRes::GetSignalEventAmount(eEventType type) { return m_MotionCtrl->GetSignalEventAmount(type); }
void GCharacterRes::ExitSignal() { m_MotionCtrl->ExitSignal(); }
float GCharacterRes::GetSignalTime() { return m_MotionCtrl->GetSignalTime(); }

bool GCharacterRes::IsAvatar() const { return m_Owner && m_Owner->IsAvatar(); }
