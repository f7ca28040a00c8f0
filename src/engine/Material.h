#pragma once
// Shaders and materials as state-keeping models: a shader is known by its name,
// a material by its shader and its flags. `SetPass` makes a material the one that
// the immediate-mode drawing (GL) records its next primitives with.

#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Flags that keep an object out of the editor's views and out of saved scenes.
struct HideFlags {
  enum : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
  };
};

class Shader {
 public:
  explicit Shader(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }
  int hideFlags = HideFlags::None;

  // The shader of that name (one object per name and engine); null for "".
  // The headless engine has no shader sources: every named shader stands in.
  static std::shared_ptr<Shader> Find(std::string_view name);

  // The highest shader level of detail that may be used (no limit by default).
  static int globalMaximumLOD();
  static void SetGlobalMaximumLOD(int lod);

 private:
  std::string m_name;
};

class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)) {}
  const std::shared_ptr<Shader>& shader() const { return m_shader; }
  int hideFlags = HideFlags::None;
  int passCount() const { return 1; }

  // Activates the pass for the immediate-mode drawing that follows; false for a
  // pass the material does not have.
  bool SetPass(int pass) const;

 private:
  std::shared_ptr<Shader> m_shader;
};

// Quality settings of the renderer.
class QualitySettings {
 public:
  // Mip levels dropped from every texture: 0 full resolution, 1 half, 2 quarter.
  static int masterTextureLimit();
  static void SetMasterTextureLimit(int limit);
};

}  // namespace engine
