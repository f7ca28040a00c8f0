/*
 * Supplies pooled flights of effect pieces. Play goes through Begin, which takes a movementer from
 * the pool and launches it; when the pool needs a new one, CreateItem picks the class from the CFx
 * passed along as custom data. A flight counts as expired once no pieces remain.
 */
#include "presentation/effects/GContentsEffectMgr.h"

#include "combat/projectiles/GMovementer_FrostDagger.h"
#include "combat/projectiles/GMovementer_LootingFx.h"
#include "combat/projectiles/GProjectileFactory.h"
#include "core/GLog.h"
#include "startup/GPathUtil.h"

void GContentsEffectMgr::OnCreateInstance() {
  GSingletoneByClass::OnCreateInstance();
  if (GPathUtil* paths = GPathUtil::Get()) m_LootFX = paths->BuildEffectPath("EF_Mon_RootingSoul");
  // One item of kind None: the factory refuses it, so nothing is made ahead.
  m_Pool.Create(nullptr, this, 1, std::any(CFx::None));
}

void GContentsEffectMgr::OnDestroyInstance() {
  GSingletoneByClass::OnDestroyInstance();
  m_Pool.AllItemFree();
}

GContentsEffectMgr::Item GContentsEffectMgr::CreateItem(const Item&, const std::any& customData) {
  // The pointer form of any_cast gives null for a wrong type and does not throw, so such data
  // makes no item.
  const CFx* kind = std::any_cast<CFx>(&customData);
  if (!kind || *kind == CFx::None) return nullptr;
  if (*kind == CFx::Looting) return std::make_shared<GMovementer_LootingFx>();
  if (*kind == CFx::FrostBlade) return std::make_shared<GMovementer_FrostDagger>();
  GLog::LogWarning("DEfault not Correct");
  return nullptr;
}

bool GContentsEffectMgr::IsExpired(const Item& objItem) {
  GLog::LogCounter0("IsExpired");
  return objItem && objItem->m_RemainCnt < 1;
}

GContentsEffectMgr::Item GContentsEffectMgr::Begin(CFx type, const std::string& resName, const engine::Vector3& pos,
                                                   engine::GameObject* target, const engine::Vector3& scale,
                                                   std::function<void()> callback, engine::GameObject* owner,
                                                   float prewaitTime, const engine::Vector4& custom) {
  Item movement = m_Pool.AllocItem(std::any(type));
  if (!movement) return nullptr;
  // The movementer is returned whatever its Begin answers, so a caller can't tell from the result
  // that a launch failed.
  movement->Begin(resName, prewaitTime, pos, target, scale, owner, custom, std::move(callback));
  return movement;
}

void GContentsEffectMgr::PreLoad() {
  // Relies on the path built in OnCreateInstance, which stays empty if there was no GPathUtil
  // then.
  if (Item movement = m_Pool.AllocItem(std::any(CFx::Looting))) movement->Preload(m_LootFX);
}

std::shared_ptr<GProjectile> GContentsEffectMgr::Create(GProjectile::eType type) {
  GProjectileFactory* factory = GProjectileFactory::Get();
  return factory ? factory->Create(type) : nullptr;
}
