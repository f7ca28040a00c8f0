/*
 * Shows a character's shadow in one of two forms, picked by the game setting: an extra material on
 * the renderers or a separate circle object. SetData and SetDefaultValue set the flag and
 * ApplyData switches the form in use, while ModifyShadowSetting moves a shown shadow from one form
 * to the other. Each of these paths ends by writing the stored plane height again.
 */
#include "presentation/shader/GShaderProperty_Shadow.h"

#include <string>

#include "combat/GBattleConst.h"
#include "core/GGameSetting.h"
#include "core/GLog.h"
#include "core/SceneObjectExtention.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {
// Null when there are no battle constants or they hold no such shader; callers then skip the
// real-time part.
std::shared_ptr<engine::Shader> RealTimeShader() {
  const GBattleConst* constants = GBattleConst::Get();
  return constants ? constants->m_ChracterRealTimeShadowShader : nullptr;
}
// Compares names rather than pointers, so another shader object of the same name also counts as
// the shadow shader.
bool IsShader(const std::shared_ptr<engine::Material>& mat, const std::string& name) {
  return mat && mat->shader() && mat->shader()->name() == name;
}
// The renderers the shadow works on: there, not destroyed, with materials.
bool Usable(engine::Renderer* renderer) {
  return renderer && !SceneObjectExtention::IsDestroyed(renderer) && !renderer->materials().empty();
}
}  // namespace

// Without a circle object the circle material stays null and the circle steps do nothing, while
// the real-time form still works.
GShaderProperty_Shadow::GShaderProperty_Shadow(engine::GameObject* parentObj, engine::GameObject* circleObj)
    : m_CircleShadowObj(circleObj) {
  if (!circleObj) {
    if (parentObj) GLog::LogWarning("circleShadowObj is null! {0}", parentObj->GetName());
    else GLog::LogWarning("circleShadowObj is null!");
    return;
  }
  m_CircleShadowMaterial = SceneObjectExtention::GetMaterial(circleObj);
}

void GShaderProperty_Shadow::SetData(const Renderers& renderers, const Materials& materials, const std::any& info) {
  const bool* shown = Payload<bool>(info, "GShaderProperty_Shadow");
  if (!shown) return;
  m_IsEnable = *shown;
  ApplyData(renderers, materials);
}

void GShaderProperty_Shadow::ApplyData(const Renderers& renderers, const Materials&) {
  if (GGameSetting::IsShadow()) RealTimeMaterialApply(renderers, m_IsEnable, false);
  else CircleMaterialApply(m_IsEnable);
  // This follows the switch because a shadow material added just now has not been given the height
  // yet.
  SetPlaneHeight(renderers, m_PosY);
}

void GShaderProperty_Shadow::SetDefaultValue(const Renderers& renderers, const Materials& materials) {
  m_IsEnable = true;
  ApplyData(renderers, materials);
}

void GShaderProperty_Shadow::RealTimeMaterialApply(const Renderers& renderers, bool isAdd, bool isForceApply) {
  // ModifyShadowSetting forces the call, so that the material can also be removed once the setting
  // is already off.
  if (!isForceApply && !GGameSetting::IsShadow()) return;
  const auto shader = RealTimeShader();
  if (!shader) return;  // no shadow shader set on the battle constants: nothing to add or take away
  const int fxLayer = engine::LayerMask::NameToLayer("FX");
  for (engine::Renderer* renderer : renderers) {
    // A negative layer number means there is no such layer, and then no renderer is left out for
    // its layer.
    if (!Usable(renderer) || (fxLayer >= 0 && renderer->gameObject()->layer() == fxLayer)) continue;
    const Materials& current = renderer->materials();
    if (isAdd) {
      // This keeps repeated calls from stacking shadow materials on one renderer.
      if (HasRealTimeShadowMaterial(current)) continue;
      Materials more = current;
      more.push_back(std::make_shared<engine::Material>(shader));
      renderer->SetMaterials(std::move(more));
    } else if (HasRealTimeShadowMaterial(current)) {
      // Null entries are dropped along with the shadow: body, null, shadow becomes just body.
      Materials kept;
      for (const auto& mat : current)
        if (mat && !IsShader(mat, shader->name())) kept.push_back(mat);
      renderer->SetMaterials(std::move(kept));
    }
  }
}

void GShaderProperty_Shadow::CircleMaterialApply(bool isActive) {
  if (engine::GameObject* circle = m_CircleShadowObj.Get()) circle->SetActive(isActive);
}

bool GShaderProperty_Shadow::HasRealTimeShadowMaterial(const Materials& materials) {
  const auto shader = RealTimeShader();
  if (!shader) return false;
  for (const auto& mat : materials)
    if (IsShader(mat, shader->name())) return true;
  return false;
}

void GShaderProperty_Shadow::SetPlaneHeight(const Renderers& renderers, float posY) {
  // The height is remembered even when nothing can take it now, so that later switches can write
  // it.
  m_PosY = posY;
  if (const auto shader = RealTimeShader()) {
    for (engine::Renderer* renderer : renderers) {
      if (!Usable(renderer)) continue;
      for (const auto& mat : renderer->materials())
        if (IsShader(mat, shader->name())) mat->SetFloat("_PlaneHeight", posY);
    }
  }
  if (m_CircleShadowMaterial) m_CircleShadowMaterial->SetFloat("_PlaneHeight", posY);
}

void GShaderProperty_Shadow::ModifyShadowSetting(const Renderers& renderers, bool isRealTimeShadow) {
  // A hidden shadow needs no switch here, since the next ApplyData reads the setting itself.
  if (!m_IsEnable) return;
  RealTimeMaterialApply(renderers, isRealTimeShadow, true);
  // The two calls get opposite flags, so true adds the material and hides the circle.
  CircleMaterialApply(!isRealTimeShadow);
  SetPlaneHeight(renderers, m_PosY);
}
