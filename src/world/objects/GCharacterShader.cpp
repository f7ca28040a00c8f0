/*
 * Routes each look request on a character model to the property set that owns that look, and keeps
 * the renderers and materials those sets act on. Init builds the sets and must run first, because
 * without them a request finds nothing to act on. AddRenderers then filters incoming renderers,
 * applies the current looks to the newcomers and tracks them. Look calls such as EnableOutline
 * pack their arguments into an any, and Set hands it to the matching property together with the
 * tracked lists. Returning the model restores the defaults and empties both lists.
 */
#include "world/objects/GCharacterShader.h"

#include <algorithm>
#include <any>
#include <tuple>
#include <utility>

#include "core/GLog.h"
#include "core/SceneObjectExtention.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/shader/GShaderProperty_AuraShader.h"
#include "presentation/shader/GShaderProperty_Burn.h"
#include "presentation/shader/GShaderProperty_ForUI.h"
#include "presentation/shader/GShaderProperty_Ghost.h"
#include "presentation/shader/GShaderProperty_LobbyCharacter.h"
#include "presentation/shader/GShaderProperty_Outline.h"
#include "presentation/shader/GShaderProperty_Shadow.h"
#include "presentation/shader/GShaderProperty_UICharacterPos.h"
#include "presentation/shader/GShaderProperty_Visible.h"
#include "masterdata/store/GGameConst.h"

std::span<const EnumNameEntry> EnumNameEntries(GCharacterShader::ShaderState) noexcept {
  using enum GCharacterShader::ShaderState;
  // Static storage, because the returned span only points at the entries and must outlive this
  // call.
  static constexpr EnumNameEntry kEntries[] = {G_CHARACTER_SHADER_STATE_VALUES(G_ENUM_X_ENTRY)};
  return kEntries;
}

// Constructor and destructor are defined here because the header only forward-declares the
// property classes, and deleting them through unique_ptr needs the complete types.
GCharacterShader::GCharacterShader() = default;
GCharacterShader::~GCharacterShader() = default;

// A null target is refused before anything changes, so sets from an earlier Init survive a failed
// call. A successful second Init replaces every set and with it the looks they remembered.
bool GCharacterShader::Init(engine::GameObject* targetObj, engine::GameObject* circleShadowObj) {
  if (!targetObj) {
    GLog::LogWarning("targetObj is null!");
    return false;
  }
  m_TargetObj = engine::Ref<engine::GameObject>(targetObj);
  m_LastModifyInfo.clear();
  // Walks the values 0 to 10 inclusive; None (0) and Max (10) are skipped, so 1 to 9 each get a
  // set. A state added to the enum without a case here ends in the warning below and has no set.
  for (int32_t v = 0; v <= static_cast<int32_t>(ShaderState::Max); ++v) {
    const auto state = static_cast<ShaderState>(v);
    std::unique_ptr<GShaderPropertyBase> property;
    switch (state) {
      case ShaderState::None:
      case ShaderState::Max: continue;
      case ShaderState::Burn: property = std::make_unique<GShaderProperty_Burn>(); break;
      case ShaderState::Ghost: property = std::make_unique<GShaderProperty_Ghost>(); break;
      case ShaderState::Outline: property = std::make_unique<GShaderProperty_Outline>(); break;
      case ShaderState::ForUI: property = std::make_unique<GShaderProperty_ForUI>(); break;
      case ShaderState::Shadow:
        property = std::make_unique<GShaderProperty_Shadow>(targetObj, circleShadowObj);
        break;
      case ShaderState::UICharacterPos: property = std::make_unique<GShaderProperty_UICharacterPos>(); break;
      case ShaderState::Visible: property = std::make_unique<GShaderProperty_Visible>(); break;
      case ShaderState::AuraShader: property = std::make_unique<GShaderProperty_AuraShader>(); break;
      case ShaderState::LobbyCharacter: property = std::make_unique<GShaderProperty_LobbyCharacter>(); break;
    }
    if (!property) {
      GLog::LogWarning("{0} is not implement type.", state);
      continue;
    }
    m_LastModifyInfo.emplace(state, std::move(property));
  }
  // These raw pointers borrow from the map, which owns the sets, so they must be looked up again
  // whenever the map is rebuilt. The static casts hold because the switch above made exactly these
  // types for these states.
  m_GhostProperty = GetProperty(ShaderState::Ghost);
  m_ShadowProperty = static_cast<GShaderProperty_Shadow*>(GetProperty(ShaderState::Shadow));
  m_VisibleProperty = static_cast<GShaderProperty_Visible*>(GetProperty(ShaderState::Visible));
  return true;
}

GShaderPropertyBase* GCharacterShader::GetProperty(ShaderState state) const {
  auto it = m_LastModifyInfo.find(state);
  return it == m_LastModifyInfo.end() ? nullptr : it->second.get();
}

// Rebuilds one shared scratch list from the weak references, leaving out renderers that have died.
// The returned reference changes with the next call, so copy the list if it must be kept.
const GCharacterShader::Renderers& GCharacterShader::GetRenderers() const {
  m_RendererView.clear();
  for (const auto& r : m_Renderers)
    if (engine::Renderer* renderer = r.Get()) m_RendererView.push_back(renderer);
  return m_RendererView;
}

void GCharacterShader::OnCreateResource() {
  engine::GameObject* target = m_TargetObj.Get();
  if (!target) return;
  AddRenderers(target->GetComponentsInChildren<engine::Renderer>(false));
}

void GCharacterShader::OnFreeItem() {
  // Defaults go first, while the lists still name the renderers and materials to restore; after
  // the clears there would be nothing to write to.
  DefaultShaderValue();
  m_Renderers.clear();
  m_Materials.clear();
}

void GCharacterShader::Update() {
  if (m_GhostProperty) m_GhostProperty->Update();
}

// With A already tracked, an input of A, B, B, null adds only B. The new ones are gathered in a
// separate list so that the looks are applied to them alone and not again to the whole model.
void GCharacterShader::AddRenderers(const Renderers& renderers) {
  engine::GameObject* circle = m_ShadowProperty ? m_ShadowProperty->GetCircleObj() : nullptr;
  Renderers added;
  for (engine::Renderer* renderer : renderers) {
    if (!renderer) continue;
    if (std::any_of(m_Renderers.begin(), m_Renderers.end(), [&](const auto& r) { return r.Get() == renderer; })) continue;
    if (std::find(added.begin(), added.end(), renderer) != added.end()) continue;
    if (circle && renderer->gameObject() == circle) continue;
    if (renderer->sharedMaterials().empty()) continue;
    added.push_back(renderer);
  }
  if (added.empty()) return;
  // The filter drops null materials, those already tracked and those with an effect shader. A
  // renderer whose materials are all dropped here still joins the renderer list.
  Materials materials = SceneObjectExtention::GetMaterials(&added, [this](const std::shared_ptr<engine::Material>& m) {
    if (!m) return false;
    if (std::find(m_Materials.begin(), m_Materials.end(), m) != m_Materials.end()) return false;
    return !(m->shader() && m->shader()->name().find(GGameConst::FxShaderName) != std::string::npos);
  });
  // The sets run in ascending state order, Burn first and LobbyCharacter last, because the map is
  // keyed by state.
  for (auto& [state, property] : m_LastModifyInfo) property->ApplyData(added, materials);
  for (engine::Renderer* renderer : added) m_Renderers.emplace_back(renderer);
  m_Materials.insert(m_Materials.end(), materials.begin(), materials.end());
}

void GCharacterShader::RemoveRenderers(const Renderers& renderers) {
  Renderers tracked;
  for (engine::Renderer* renderer : renderers)
    if (renderer && std::any_of(m_Renderers.begin(), m_Renderers.end(), [&](const auto& r) { return r.Get() == renderer; }))
      tracked.push_back(renderer);
  if (tracked.empty()) return;
  // Materials are collected from the tracked renderers only, so a renderer that never joined
  // cannot take materials out of the list. Dead references stay in m_Renderers, since null is
  // never in the tracked list.
  Materials materials = SceneObjectExtention::GetMaterials(&tracked);
  std::erase_if(m_Renderers, [&](const auto& r) {
    return std::find(tracked.begin(), tracked.end(), r.Get()) != tracked.end();
  });
  SceneObjectExtention::RemoveRangeEx(m_Materials, materials);
}

void GCharacterShader::DefaultShaderValue() {
  const Renderers& renderers = GetRenderers();
  for (auto& [state, property] : m_LastModifyInfo) property->SetDefaultValue(renderers, m_Materials);
}

// An empty text is found in every name, so it returns all non-null materials.
GCharacterShader::Materials GCharacterShader::FindMaterial(std::string_view name) const {
  Materials out;
  for (const auto& m : m_Materials)
    if (m && m->name.find(name) != std::string::npos) out.push_back(m);
  return out;
}

// An any gives back only the exact type it holds, so the type packed by each caller below has to
// match what the property reads: a plain bool for Burn, a pair of bool and colour for Outline. A
// state without a set is ignored.
void GCharacterShader::Set(ShaderState state, const std::any& value) {
  if (GShaderPropertyBase* property = GetProperty(state)) property->SetData(GetRenderers(), m_Materials, value);
}

void GCharacterShader::EnableBurnShader() { Set(ShaderState::Burn, true); }
void GCharacterShader::DisableBurnShader() { Set(ShaderState::Burn, false); }
void GCharacterShader::EnableGhost(float lowLimit, float speed) {
  Set(ShaderState::Ghost, GShaderProperty_Ghost::Info(true, lowLimit, speed));
}
void GCharacterShader::DisableGhost(float lowLimit, float speed) {
  Set(ShaderState::Ghost, GShaderProperty_Ghost::Info(false, lowLimit, speed));
}
void GCharacterShader::EnableOutline(const engine::Color& color) {
  Set(ShaderState::Outline, std::pair<bool, engine::Color>(true, color));
}
void GCharacterShader::DisableOutline() {
  Set(ShaderState::Outline, std::pair<bool, engine::Color>(false, engine::Color::white()));
}
void GCharacterShader::SetForUI(bool isForUI) { Set(ShaderState::ForUI, isForUI); }
void GCharacterShader::SetUICharacterPos(const engine::Vector3& pos) { Set(ShaderState::UICharacterPos, pos); }
void GCharacterShader::SetVisible(bool isVisible) { Set(ShaderState::Visible, isVisible); }
void GCharacterShader::AuraShaderEnable(Type_AuraShader auraShader) {
  Set(ShaderState::AuraShader, std::pair<bool, Type_AuraShader>(true, auraShader));
}
void GCharacterShader::AuraShaderDisable(Type_AuraShader auraShader) {
  Set(ShaderState::AuraShader, std::pair<bool, Type_AuraShader>(false, auraShader));
}
void GCharacterShader::SetLobbyCharacter(bool isEnable) { Set(ShaderState::LobbyCharacter, isEnable); }

// Without a shadow set IsShowShadow is false, so hiding returns at once and showing ends in Set
// with no property to call.
void GCharacterShader::ShowShadow(bool isShow) {
  if (IsShowShadow() == isShow) return;
  Set(ShaderState::Shadow, isShow);
}

bool GCharacterShader::IsShowShadow() const { return m_ShadowProperty && m_ShadowProperty->IsShow(); }
bool GCharacterShader::IsVisible() const { return m_VisibleProperty && m_VisibleProperty->IsVisible(); }

void GCharacterShader::ModifyShadowSetting(bool isRealTimeShadow) {
  if (m_ShadowProperty) m_ShadowProperty->ModifyShadowSetting(GetRenderers(), isRealTimeShadow);
}

void GCharacterShader::SetPlaneHeight(float posY) {
  if (m_ShadowProperty) m_ShadowProperty->SetPlaneHeight(GetRenderers(), posY);
}
