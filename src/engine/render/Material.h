#pragma once
// Materials as state-keeping models: a shader, keywords, named property values
// and a render queue. `SetPass` makes a material the one that the
// immediate-mode drawing (GL) records its next primitives with.
//
// Property values: floats and integers share one table (an integer reads back
// as a float and a float as its integer part), colours and vectors share
// another (a colour reads back as a vector of r, g, b, a), textures and their
// scale and offset have their own. A property never set reads as zero (none for
// a texture, scale (1, 1) and offset (0, 0)); `HasProperty` is true for the
// properties set on the material (there are no shader sources to list others).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HideFlags.h"
#include "engine/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

class Material {
 public:
  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader);
  // A copy of another material: its shader, values, keywords and render queue.
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  std::string name;
  int hideFlags = HideFlags::None;

  const std::shared_ptr<Shader>& shader() const { return m_shader; }
  void SetShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }
  int passCount() const { return m_shader ? m_shader->passCount : 1; }
  // Activates the pass for the immediate-mode drawing that follows; false for a
  // pass the material does not have.
  bool SetPass(int pass) const;

  // The material's own queue, or its shader's when it has none (-1).
  int renderQueue() const;
  void SetRenderQueue(int queue) { m_renderQueue = queue; }

  void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.find(keyword) != m_keywords.end(); }
  std::vector<std::string> shaderKeywords() const { return {m_keywords.begin(), m_keywords.end()}; }

  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetVector(std::string_view name, const Vector4& value) { m_vectors[std::string(name)] = value; }
  Vector4 GetVector(std::string_view name) const;
  void SetColor(std::string_view name, const Color& c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { m_textures[std::string(name)] = std::move(texture); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view name) const;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

 private:
  std::shared_ptr<Shader> m_shader;
  int m_renderQueue = -1;
  std::set<std::string, std::less<>> m_keywords;
  std::map<std::string, float, std::less<>> m_floats;
  std::map<std::string, Vector4, std::less<>> m_vectors;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
  std::map<std::string, Vector4, std::less<>> m_textureScaleOffset;  // scale x, y, offset x, y
};

}  // namespace engine
