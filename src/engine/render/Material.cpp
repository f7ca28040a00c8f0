/*
 * Stores property values in maps by name and answers reads with a default where a name is absent,
 * so no getter adds an entry. Scale and offset share one Vector4 per texture name, which is why
 * their setters read the old value before writing.
 */
#include "engine/render/Material.h"

#include "engine/GL.h"

namespace engine {

namespace {
template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T none) {
  auto it = map.find(name);
  return it == map.end() ? none : it->second;
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)) {}

bool Material::SetPass(int pass) const {
  // passCount() is 1 without a shader, so pass 0 is accepted then.
  if (pass < 0 || pass >= passCount()) return false;
  GL::SetPass(*this, pass);
  return true;
}

int Material::renderQueue() const {
  // Zero counts as a queue of the material's own; a negative value falls through to the shader's,
  // or to 2000 without a shader.
  if (m_renderQueue >= 0) return m_renderQueue;
  return m_shader ? m_shader->renderQueue : 2000;
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = m_keywords.find(keyword); it != m_keywords.end()) m_keywords.erase(it);
}

bool Material::HasProperty(std::string_view name) const {
  return m_floats.contains(name) || m_vectors.contains(name) || m_textures.contains(name) ||
         m_textureScaleOffset.contains(name);
}

float Material::GetFloat(std::string_view name) const { return Lookup(m_floats, name, 0.0f); }
Vector4 Material::GetVector(std::string_view name) const { return Lookup(m_vectors, name, Vector4{}); }
Color Material::GetColor(std::string_view name) const {
  Vector4 v = GetVector(name);
  return {v.x, v.y, v.z, v.w};
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Lookup(m_textures, name, std::shared_ptr<Texture>());
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  Vector4 so = Lookup(m_textureScaleOffset, name, Vector4{1, 1, 0, 0});
  m_textureScaleOffset[std::string(name)] = {scale.x, scale.y, so.z, so.w};
}
Vector2 Material::GetTextureScale(std::string_view name) const {
  Vector4 so = Lookup(m_textureScaleOffset, name, Vector4{1, 1, 0, 0});
  return {so.x, so.y};
}
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  // On an unset name an offset of (0.5, 0) is stored as (1, 1, 0.5, 0), so the scale still reads
  // (1, 1).
  Vector4 so = Lookup(m_textureScaleOffset, name, Vector4{1, 1, 0, 0});
  m_textureScaleOffset[std::string(name)] = {so.x, so.y, offset.x, offset.y};
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
  Vector4 so = Lookup(m_textureScaleOffset, name, Vector4{1, 1, 0, 0});
  return {so.z, so.w};
}

}  // namespace engine
