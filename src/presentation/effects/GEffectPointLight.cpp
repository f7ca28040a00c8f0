/*
 * Ties a light's slot in GEffectPointLightMgr to the time its component is enabled, by way of a
 * delayed coroutine.
 */
#include "presentation/effects/GEffectPointLight.h"

#include "engine/GameObject.h"
#include "presentation/effects/GEffectPointLightMgr.h"

engine::Vector3 GEffectPointLight::LightPosition() const { return transform()->position() + m_Offset; }

void GEffectPointLight::OnEnable() {
  ++m_RefIndex;
  StartCoroutine(RegisterAfterStart());
}

engine::Routine GEffectPointLight::RegisterAfterStart() {
  co_await engine::WaitForSeconds{Start};
  if (GEffectPointLightMgr* mgr = GEffectPointLightMgr::Get()) mgr->AddPointLight(this);
}

void GEffectPointLight::OnDisable() {
  // A light that was refused a slot comes here too; the manager then finds no entry to erase.
  if (GEffectPointLightMgr::IsSafe()) GEffectPointLightMgr::Get()->RemovePointLight(this);
}

void GEffectPointLight::OnDestory() { OnDisable(); }
