/*
 * Adds the head-up, crowd control and damage texts to the unit's life cycle. Set-up overrides call
 * GUnit first and then add their part, while OnFreeItem and Destroy undo the character's part
 * before the unit's. A set m_CharHeadup is the switch for following and refreshing the overlay
 * element. A hit runs through OnDamage: texts first, then the kill, then the flash on the model.
 */
#include "world/objects/GCharacter.h"

#include "combat/spells/GSpellCtrl.h"
#include "core/GLog.h"
#include "combat/auras/GCrowdCtrl.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "presentation/effects/Type_FontAnimation.h"
#include "presentation/signals/GSEvent_Rush.h"
#include "presentation/signals/GSEvent_Shoot.h"
#include "core/GFormat.h"
#include "world/GHudWindows.h"
#include "world/objects/GObjectResProxy.h"
#include "presentation/effects/GFontAnimationMgr.h"

GCharacter::GCharacter() : m_CrowdCtrl(std::make_unique<GCrowdCtrl>()) {}

GCharacter::~GCharacter() = default;

void GCharacter::LateUpdate() {
  if (m_CharHeadup) GHudWindows::Get().FollowHeadup(*this);
  GUnit::LateUpdate();
}

void GCharacter::OnCreateResource() {
  GUnit::OnCreateResource();
  if (IsUseHeadUpUI()) CreateHeadUpUI();
}

void GCharacter::OnFreeItem() {
  // The crowd-control holder lives as long as the character object, so its info is cleared here
  // before the object is used again.
  m_CrowdCtrl->ClearInfo();
  if (IsUseHeadUpUI()) RemoveHeadUpUI();
  GUnit::OnFreeItem();
}

void GCharacter::OnChangeLanguage() {
  GUnit::OnChangeLanguage();
  if (!IsUseHeadUpUI()) return;
  // The element is handed back and made anew, not refreshed. A subclass that leaves CreateHeadUpUI
  // empty has no head-up after this.
  RemoveHeadUpUI();
  CreateHeadUpUI();
}

bool GCharacter::Create(const std::shared_ptr<GObjectData>& objectData) {
  // Crowd control is bound only once the unit has accepted the data; a refusal leaves it
  // uncreated.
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
  if (m_CharHeadup) GHudWindows::Get().RefreshHeadup(*this);
}

void GCharacter::OnUpdateData() {
  GUnit::OnUpdateData();
  if (m_CharHeadup) GHudWindows::Get().RefreshHeadup(*this);
}

// One text branch wins, in the order Immunity, Miss, Critical, plain damage: a packet with both
// Miss and Critical shows just the Avoid text. Killed is tested apart from these and can go with
// any of them.
void GCharacter::OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) {
  GUnit::OnDamage(attacker, damageInfo, attackPos);
  const HitFlags flags = damageInfo.packet.HitFlags;
  const std::string damage = GFormat::Format("{0}", damageInfo.packet.Damage);
  engine::GameObject* socket = GetSocketObj(Type_Socket::DamageFont);
  auto show = [&](Type_FontAnimation kind, const std::string& text) {
    // Without a text manager the texts are dropped, but the kill and the flash below still happen.
    if (GFontAnimationMgr* texts = GFontAnimationMgr::Get()) texts->Show(kind, this, socket, text);
  };
  if (gflags::HasAny(flags, HitFlags::Immunity)) {
    show(Type_FontAnimation::Resist, damage);
  } else if (gflags::HasAny(flags, HitFlags::Miss)) {
    show(Type_FontAnimation::Avoid, damage);
  } else if (gflags::HasAny(flags, HitFlags::Critical)) {
    show(Type_FontAnimation::Critical, "");
    show(Type_FontAnimation::CriticalDamage, damage);
  } else {
    show(Type_FontAnimation::Damage, damage);
  }
  if (gflags::HasAny(flags, HitFlags::Killed)) {
    // A kill reported for a character that is already dead is logged and does not run Dead again.
    if (IsAlive())
      Dead(attacker, damageInfo.motionType);
    else
      GLog::LogWarning("already dead state??? {0}", gameObject() ? gameObject()->GetName() : std::string());
  }
  // Comes after a possible Dead, so the model is checked at this point and not at the start.
  if (IsSafeRes()) m_ObjectRes->StartDamage(attackPos);
}

void GCharacter::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  switch (type) {
    case eEventType::Shoot:
      // A signal without a shot payload names the first shot.
      if (const auto* shot = dynamic_cast<const GSEvent_Shoot*>(data))
        m_SpellCtrl->OnSignalShot(static_cast<int32_t>(shot->ServerType));
      else
        m_SpellCtrl->OnSignalShot(0);
      return;
    case eEventType::ShotEnd: m_SpellCtrl->OnSignalShotEnd(); return;
    // The cast gives null for a signal without a rush payload, and OnSignalRush receives that
    // null.
    case eEventType::Rush: m_SpellCtrl->OnSignalRush(dynamic_cast<const GSEvent_Rush*>(data)); return;
    default: GUnit::OnSignalEvent(type, data); return;
  }
}

// In these three checks the unit and the crowd control must both agree; when the unit refuses, the
// crowd control is not asked.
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
  if (engine::Component* headup = m_CharHeadup.Get()) headup->gameObject()->SetActive(true);
}

void GCharacter::OnDisable() {
  GUnit::OnDisable();
  if (engine::Component* headup = m_CharHeadup.Get()) headup->gameObject()->SetActive(false);
}

void GCharacter::RemoveHeadUpUI() {
  if (!m_CharHeadup) return;
  // The overlay is called while GetHeadup still returns the element; the reset afterwards stops
  // LateUpdate from following it.
  GHudWindows::Get().HideHeadup(*this);
  m_CharHeadup.Reset();
}

void GCharacter::ShowHeadUpUI(Type_HeadupUI type, int32_t subType) {
  // When the overlay hands out nothing, the handle keeps what it held before.
  if (engine::Component* headup = GHudWindows::Get().ShowHeadup(*this, HeadupArgs{type, subType}))
    m_CharHeadup.Reset(headup);
}
