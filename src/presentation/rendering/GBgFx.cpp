#include "presentation/rendering/GBgFx.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/avatar/GAvatar.h"

void GBgFx::Active() {
  if (!m_Rain) return;
  m_RainEffect = GEffectPlayer::Get().Play(m_Rain, engine::Vector3::zero(), engine::Quaternion::identity(),
                                           engine::Vector3::one(), true);
}

void GBgFx::LateUpdate() {
  engine::Behaviour* effect = m_RainEffect.Get();
  if (!effect || !GAvatar::IsCreated()) return;
  effect->transform()->SetPosition(GAvatar::Get()->GetPos());
}

void GBgFx::OnDestroy() {
  if (!m_RainEffect.IsNull()) GEffectPlayer::Get().LoopRemove(m_RainEffect, 2.0f);
}
