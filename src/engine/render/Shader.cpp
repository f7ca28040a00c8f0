/*
 * Keeps the shader registry, the global values and the enabled keywords in one ShaderState of the
 * current engine. Setters store by name and overwrite what was there; getters go through Lookup,
 * which supplies a fallback and adds no entry. Integers and colours have no table of their own:
 * they pass through the float and vector tables.
 */
#include "engine/render/Shader.h"

#include <climits>
#include <map>
#include <set>

#include "engine/Asset.h"
#include "engine/Engine.h"

namespace engine {

namespace {
struct ShaderState {
  // The transparent comparator std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  int globalMaximumLOD = INT_MAX;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Vector4, std::less<>> vectors;
  std::map<std::string, Matrix4x4, std::less<>> matrices;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> keywords;
};
ShaderState& S() { return Engine::CurrentServiceState<ShaderState>(); }

// The result type comes from the fallback, so callers pass a value of the full type, such as an
// empty shared_ptr rather than nullptr.
template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T none) {
  auto it = map.find(name);
  return it == map.end() ? none : it->second;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  auto& shaders = S().shaders;
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  // An unknown name makes a shader with default settings, and the registry keeps it so that later
  // calls return the same object.
  auto made = std::make_shared<Shader>(std::string(name));
  shaders.emplace(std::string(name), made);
  return made;
}

int Shader::globalMaximumLOD() { return S().globalMaximumLOD; }
void Shader::SetGlobalMaximumLOD(int lod) { S().globalMaximumLOD = lod; }

void Shader::SetGlobalFloat(std::string_view name, float value) { S().floats[std::string(name)] = value; }
// An integer shares its name with a float: setting 3 here makes GetGlobalFloat return 3. Beyond
// 16777216 not every integer fits a float, so 16777217 reads back as 16777216.
void Shader::SetGlobalInt(std::string_view name, int value) { SetGlobalFloat(name, static_cast<float>(value)); }
void Shader::SetGlobalVector(std::string_view name, const Vector4& value) { S().vectors[std::string(name)] = value; }
void Shader::SetGlobalColor(std::string_view name, const Color& c) { SetGlobalVector(name, {c.r, c.g, c.b, c.a}); }
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { S().matrices[std::string(name)] = value; }
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
  S().textures[std::string(name)] = std::move(value);
}
float Shader::GetGlobalFloat(std::string_view name) { return Lookup(S().floats, name, 0.0f); }
// The cast drops the fraction, so a stored 2.7 reads as 2.
int Shader::GetGlobalInt(std::string_view name) { return static_cast<int>(GetGlobalFloat(name)); }
Vector4 Shader::GetGlobalVector(std::string_view name) { return Lookup(S().vectors, name, Vector4{}); }
Color Shader::GetGlobalColor(std::string_view name) {
  Vector4 v = GetGlobalVector(name);
  return {v.x, v.y, v.z, v.w};
}
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) { return Lookup(S().matrices, name, Matrix4x4::identity()); }
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
  return Lookup(S().textures, name, std::shared_ptr<Texture>());
}

// The set holds a keyword once, so one disable undoes repeated enables.
void Shader::EnableKeyword(std::string_view keyword) { S().keywords.emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) {
  auto& k = S().keywords;
  if (auto it = k.find(keyword); it != k.end()) k.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return S().keywords.contains(keyword); }

}  // namespace engine
