#pragma once
// A character model's switchboard of looks: one shader property set per look
// (burn, ghost, outline, interface look, shadow, interface position,
// visibility, aura colouring, lobby light), the model's renderers and their
// materials that the sets act on, and the routing of every look request to
// its set. Renderers that join later (equipment) get every set's current look
// at once. A plain object owned by the character model; Init once when the
// model is made, defaults at every allocation and return. Main thread only.

#include <any>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_AuraShader.h"

class GShaderPropertyBase;
class GShaderProperty_Shadow;
class GShaderProperty_Visible;
namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

class GCharacterShader {
 public:
#define G_CHARACTER_SHADER_STATE_VALUES(X) \
  X(None, 0) \
  X(Burn, 1) \
  X(Ghost, 2) \
  X(Outline, 3) \
  X(ForUI, 4) \
  X(Shadow, 5) \
  X(UICharacterPos, 6) \
  X(Visible, 7) \
  X(AuraShader, 8) \
  X(LobbyCharacter, 9) \
  X(Max, 10)
  enum class ShaderState : int32_t { G_CHARACTER_SHADER_STATE_VALUES(G_ENUM_X_ENUMERATOR) };
  using Renderers = std::vector<engine::Renderer*>;
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  GCharacterShader();
  ~GCharacterShader();

  // False (with a warning) without the model's object.
  bool Init(engine::GameObject* targetObj, engine::GameObject* circleShadowObj);
  // Every active renderer under the model joins.
  void OnCreateResource();
  void OnAttachItem(const Renderers& renderers) { AddRenderers(renderers); }
  void OnDetachItem(const Renderers& renderers) { RemoveRenderers(renderers); }
  void OnAllocItem() { DefaultShaderValue(); }
  void OnFreeItem();
  void Update();
  void Destroy() {}
  void Reset() {}

  // Renderers join once, but for the circle shadow's and those without
  // materials; their materials once, but for effect shaders ("Tulvo/FX/").
  void AddRenderers(const Renderers& renderers);
  // Drops the tracked ones of the renderers and their materials; the sets are
  // not told.
  void RemoveRenderers(const Renderers& renderers);
  void DefaultShaderValue();
  const Materials& GetMaterials() const { return m_Materials; }
  const Renderers& GetRenderers() const;
  // The tracked materials whose names contain the text, in list order.
  Materials FindMaterial(std::string_view name) const;

  void EnableBurnShader();
  void DisableBurnShader();
  void EnableGhost(float lowLimit, float speed);
  void DisableGhost(float lowLimit, float speed);
  void EnableOutline(const engine::Color& color);
  void DisableOutline();
  void SetForUI(bool isForUI);
  void SetUICharacterPos(const engine::Vector3& pos);
  void SetVisible(bool isVisible);
  void AuraShaderEnable(Type_AuraShader auraShader);
  void AuraShaderDisable(Type_AuraShader auraShader);
  void SetLobbyCharacter(bool isEnable);
  // Nothing when the shadow is already so.
  void ShowShadow(bool isShow);
  bool IsShowShadow() const;
  bool IsVisible() const;
  void ModifyShadowSetting(bool isRealTimeShadow);
  void SetPlaneHeight(float posY);

  GShaderPropertyBase* GetProperty(ShaderState state) const;

 private:
  void Set(ShaderState state, const std::any& value);

  engine::Ref<engine::GameObject> m_TargetObj;
  Materials m_Materials;
  std::vector<engine::Ref<engine::Renderer>> m_Renderers;
  mutable Renderers m_RendererView;
  std::map<ShaderState, std::unique_ptr<GShaderPropertyBase>> m_LastModifyInfo;
  GShaderPropertyBase* m_GhostProperty = nullptr;
  GShaderProperty_Shadow* m_ShadowProperty = nullptr;
  GShaderProperty_Visible* m_VisibleProperty = nullptr;
};
G_ENUM_NAMES(GCharacterShader::ShaderState)
