/*
 * Holds the shader table and the global render settings in a state object of the current engine,
 * and passes material activation on to GL.
 */
#include "engine/Material.h"

#include <climits>
#include <map>

#include "engine/Engine.h"
#include "engine/GL.h"

namespace engine {

namespace {
struct RenderState {
  // The transparent comparison lets Find search with a string_view without building a string.
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  int globalMaximumLOD = INT_MAX;
  int masterTextureLimit = 0;
};
RenderState& R() { return Engine::CurrentServiceState<RenderState>(); }
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  auto& shaders = R().shaders;
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  // The first request creates the shader and stores it, so later requests for that name share one
  // object, including its hideFlags.
  auto made = std::make_shared<Shader>(std::string(name));
  shaders.emplace(std::string(name), made);
  return made;
}

int Shader::globalMaximumLOD() { return R().globalMaximumLOD; }
void Shader::SetGlobalMaximumLOD(int lod) { R().globalMaximumLOD = lod; }

bool Material::SetPass(int pass) const {
  // With a pass count of 1, only pass 0 gets through to GL.
  if (pass < 0 || pass >= passCount()) return false;
  GL::SetPass(*this, pass);
  return true;
}

int QualitySettings::masterTextureLimit() { return R().masterTextureLimit; }
void QualitySettings::SetMasterTextureLimit(int limit) { R().masterTextureLimit = limit; }

}  // namespace engine
