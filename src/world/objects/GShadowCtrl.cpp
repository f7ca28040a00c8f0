/*
 * Adds up frame time until the period is reached; the step after that does the distance check. The
 * shown state is read first, so ShowShadow is called just when it has to change.
 */
#include "world/objects/GShadowCtrl.h"

#include "engine/Time.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectResProxy.h"

void GShadowCtrl::Update() {
  if (!GAvatar::IsCreated()) return;
  UpdateShdow();
}

void GShadowCtrl::UpdateShdow() {
  if (!m_Owner) return;
  if (m_ShadowUpdateDeltaTime < m_ShadowUpdateTime) {
    m_ShadowUpdateDeltaTime += engine::Time::deltaTime();
    return;
  }
  GObjectResProxy* res = m_Owner->GetObjectRes();
  // Returns before the timer is cleared, so the check stays due and a revived unit is measured on
  // its next step.
  if (!m_Owner->IsAlive()) {
    if (res->IsShowShadow()) res->ShowShadow(false);
    return;
  }
  m_ShadowUpdateDeltaTime = 0;
  if (m_Owner->IsAvatar()) return;
  GAvatar* avatar = GAvatar::Get();
  float d = engine::Vector3::Distance(avatar->GetPos(), m_Owner->GetPos());
  bool shown = res->IsShowShadow();
  if (d < kShadowDistance && !shown) res->ShowShadow(true);
  else if (d >= kShadowDistance && shown) res->ShowShadow(false);
}
