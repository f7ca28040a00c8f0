/*
 * Changes materials below a scene object in two ways. The setters share ForEachMaterial, which
 * hands each material it reaches to a small lambda, while the refresh functions look shaders up by
 * name and set them again, for a scene, an object or a single material.
 */
#include "presentation/shader/GShaderUtil.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {
// A null target is accepted and does nothing, which covers the four setters that call this.
template <class F>
void ForEachMaterial(engine::GameObject* targetObj, F&& apply) {
  if (!targetObj) return;
  for (engine::Renderer* renderer : targetObj->GetComponentsInChildren<engine::Renderer>()) {
    // Disabled renderers are passed over here, so they keep their old values when enabled later;
    // RefreshShader has no such test.
    if (!renderer->enabled()) continue;
    for (const auto& mat : renderer->materials())
      if (mat) apply(*mat);
  }
}
}  // namespace

void GShaderUtil::SetVector(engine::GameObject* targetObj, std::string_view propertyName, const engine::Vector3& pos) {
  ForEachMaterial(targetObj, [&](engine::Material& m) { m.SetVector(propertyName, {pos.x, pos.y, pos.z, 0}); });
}

void GShaderUtil::SetFloat(engine::GameObject* targetObj, std::string_view propertyName, float value) {
  ForEachMaterial(targetObj, [&](engine::Material& m) { m.SetFloat(propertyName, value); });
}

void GShaderUtil::EnableKeyword(engine::GameObject* targetObj, std::string_view keyword) {
  ForEachMaterial(targetObj, [&](engine::Material& m) { m.EnableKeyword(keyword); });
}

void GShaderUtil::DisableKeyword(engine::GameObject* targetObj, std::string_view keyword) {
  ForEachMaterial(targetObj, [&](engine::Material& m) { m.DisableKeyword(keyword); });
}

void GShaderUtil::RefreshShaderScene() {
  engine::Engine* e = engine::Engine::Current();
  // Without a running engine there are no scenes to walk.
  if (!e) return;
  for (engine::Scene* scene : e->scenes().LoadedScenes()) {
    // A copy: the roots are not changed here, but the list belongs to the scene.
    const std::vector<engine::GameObject*> roots = scene->GetRootGameObjects();
    for (engine::GameObject* root : roots) RefreshShader(root);
  }
}

void GShaderUtil::RefreshShader(engine::GameObject* go) {
  if (!go) return;
  for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>(true)) {
    const auto& shared = renderer->sharedMaterials();
    // The names are gathered before any shader is replaced. If one material fills two slots, the
    // second slot still looks up the name the material had at the start, not that of the shader
    // just set.
    std::vector<std::string> names;
    for (const auto& mat : shared) names.push_back(mat && mat->shader() ? mat->shader()->name() : std::string());
    for (size_t i = 0; i < shared.size(); ++i)
      if (shared[i] && !names[i].empty()) shared[i]->SetShader(engine::Shader::Find(names[i]));
  }
}

void GShaderUtil::RefreshShader(const std::shared_ptr<engine::Material>& mat) {
  if (!mat || !mat->shader()) return;
  // The name is read from the old shader before the new one takes its place.
  mat->SetShader(engine::Shader::Find(mat->shader()->name()));
}
