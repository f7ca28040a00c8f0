#include "world/objects/GCharacter.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "world/objects/GObjectResProxy.h"

GCharacter::GCharacter() : m_CrowdCtrl(GSeams::Battle().NewCrowdCtrl()) {}

GCharacter::~GCharacter() = default;

void GCharacter::LateUpdate() {
  if (m_CharHeadup) m_CharHeadup->SetPos();
  GUnit::LateUpdate();
}

void GCharacter::OnCreateResource() {
  GUnit::OnCreateResource();
  if (IsUseHeadUpUI()) CreateHeadUpUI();
}

void GCharacter::OnFreeItem() {
  m_CrowdCtrl->ClearInfo();
  if (IsUseHeadUpUI()) RemoveHeadUpUI();
  GUnit::OnFreeItem();
}

void GCharacter::OnChangeLanguage() {
  GUnit::OnChangeLanguage();
  if (!IsUseHeadUpUI()) return;
  RemoveHeadUpUI();
  CreateHeadUpUI();
}

bool GCharacter::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GUnit::Create(objectData)) return false;
  m_CrowdCtrl->Create(this);
  return true;
}

void GCharacter::Destroy() {
  m_CrowdCtrl->Destroy();
  GUnit::Destroy();
}

void GCharacter::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GUnit::ChangeObjectData(objectData);
  if (m_CharHeadup) m_CharHeadup->UpdateData();
}

void GCharacter::OnUpdateData() {
  GUnit::OnUpdateData();
  if (m_CharHeadup) m_CharHeadup->UpdateData();
}

void GCharacter::OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) {
  GUnit::OnDamage(attacker, damageInfo, attackPos);
  if (gflags::HasAny(damageInfo.packet.HitFlags, HitFlags::Killed)) {
    if (IsAlive())
      Dead(attacker, damageInfo.motionType);
    else
      GLog::LogWarning("already dead state??? {0}", gameObject() ? gameObject()->GetName() : std::string());
  }
  if (IsSafeRes()) m_ObjectRes->StartDamage(attackPos);
}

void GCharacter::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  switch (type) {
    case eEventType::ShotEnd: m_SpellCtrl->OnSignalShotEnd(); return;
    default: GUnit::OnSignalEvent(type, data); return;
  }
}

bool GCharacter::CanStand() const { return GUnit::CanStand() && m_CrowdCtrl->CanStand(); }
bool GCharacter::CanMove() const { return GUnit::CanMove() && m_CrowdCtrl->CanMove(); }
bool GCharacter::CanHit() const { return GUnit::CanHit() && m_CrowdCtrl->CanHit(); }

engine::Vector3 GCharacter::GetCollisionPoint(const engine::Vector3& attackPos) const {
  if (!IsSafeRes()) return engine::Vector3::zero();
  return m_ObjectRes->GetClosestPoint(attackPos);
}

int GCharacter::GetSignalEventCount(eEventType type) const {
  if (!IsSafeRes()) return 0;
  return m_ObjectRes->GetSignalEventAmount(type);
}

void GCharacter::Stand() {
  GUnit::Stand();
  if (m_CrowdCtrl->IsStunned()) m_CrowdCtrl->RefreshReaction();
}

void GCharacter::OnEnable() {
  GUnit::OnEnable();
  if (m_CharHeadup)
    if (engine::GameObject* go = m_CharHeadup->GetGameObject()) go->SetActive(true);
}

void GCharacter::OnDisable() {
  GUnit::OnDisable();
  if (m_CharHeadup)
    if (engine::GameObject* go = m_CharHeadup->GetGameObject()) go->SetActive(false);
}

void GCharacter::RemoveHeadUpUI() {
  if (!m_CharHeadup) return;
  GSeams::HUD().HideHeadup(m_CharHeadup);
  m_CharHeadup.reset();
}
