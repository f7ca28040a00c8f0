#pragma once
// Shaders as state-keeping models, and the global shader values.
//
// A shader is known by its name: `Find` gives one object per name and engine
// (the headless engine has no shader sources, so every name stands in for a
// shader). Whether a shader runs on the device is its `isSupported` flag, true
// unless a test says otherwise.
//
// Global values and keywords are read by every material. They belong to the
// engine, not to a scene: they stay across scene loads until set again. A value
// never set reads as zero (identity for a matrix, none for a texture).

#include <memory>
#include <string>
#include <string_view>

#include "engine/HideFlags.h"
#include "engine/Math.h"

namespace engine {

class Texture;

class Shader {
 public:
  explicit Shader(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }
  int hideFlags = HideFlags::None;
  bool isSupported = true;
  // The render queue of materials that do not set their own (2000: opaque geometry).
  int renderQueue = 2000;
  int passCount = 1;

  // The shader of that name; null for "".
  static std::shared_ptr<Shader> Find(std::string_view name);

  // The highest shader level of detail that may be used (no limit by default).
  static int globalMaximumLOD();
  static void SetGlobalMaximumLOD(int lod);

  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalInt(std::string_view name, int value);
  static void SetGlobalVector(std::string_view name, const Vector4& value);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
  static float GetGlobalFloat(std::string_view name);
  static int GetGlobalInt(std::string_view name);
  static Vector4 GetGlobalVector(std::string_view name);
  static Color GetGlobalColor(std::string_view name);
  static Matrix4x4 GetGlobalMatrix(std::string_view name);
  static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);

  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

 private:
  std::string m_name;
};

}  // namespace engine
