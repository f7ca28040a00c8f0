#pragma once
// Material values and keywords set on every material instance of every active
// renderer under a scene object (the object's own included), and materials
// bound again to their shaders by name (after shaders were loaded anew).

#include <memory>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class GShaderUtil {
 public:
  // The 4-component value (pos.x, pos.y, pos.z, 0).
  static void SetVector(engine::GameObject* targetObj, std::string_view propertyName, const engine::Vector3& pos);
  static void SetFloat(engine::GameObject* targetObj, std::string_view propertyName, float value);
  static void EnableKeyword(engine::GameObject* targetObj, std::string_view keyword);
  static void DisableKeyword(engine::GameObject* targetObj, std::string_view keyword);

  // RefreshShader on every root object of every loaded scene.
  static void RefreshShaderScene();
  // Every renderer under the object, inactive ones included: each shared
  // material with a shader takes the shader found by its shader's name.
  static void RefreshShader(engine::GameObject* go);
  static void RefreshShader(const std::shared_ptr<engine::Material>& mat);
};
