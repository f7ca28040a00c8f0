/*
 * Starts one rain effect, moves it to the avatar's position in LateUpdate and gives it to the
 * effect manager for removal.
 */
#include "presentation/rendering/GBgFx.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "world/avatar/GAvatar.h"

void GBgFx::Active() {
  // Without a template m_RainEffect stays empty, and LateUpdate and OnDestroy then have nothing to
  // do.
  if (!m_Rain) return;
  if (GEffectMgr* effects = GEffectMgr::Get())
    m_RainEffect.Reset(effects->Play(m_Rain, engine::Vector3::zero(), engine::Quaternion::identity(), engine::Vector3::one(), true));
}

void GBgFx::LateUpdate() {
  GEffect* effect = m_RainEffect.Get();
  if (!effect || !GAvatar::IsCreated()) return;
  effect->transform()->SetPosition(GAvatar::Get()->GetPos());
}

void GBgFx::OnDestroy() {
  if (!m_RainEffect.IsNull() && GEffectMgr::IsSafe()) GEffectMgr::Get()->LoopRemove(m_RainEffect.Get(), 2.0f);
}
