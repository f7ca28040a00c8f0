#pragma once
// The one way the game sets global shader values and keywords: each call
// forwards to the engine's global value of the same kind. Global values
// belong to the engine and stay across scene loads until set again.

#include <memory>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Texture;
}

class GGlobalShader {
 public:
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static void SetGlobalInt(std::string_view propertyName, int value);
  static void SetGlobalFloat(std::string_view propertyName, float value);
  static void SetGlobalVector(std::string_view propertyName, const engine::Vector4& vec);
  static void SetGlobalColor(std::string_view propertyName, const engine::Color& color);
  static void SetGlobalMatrix(std::string_view propertyName, const engine::Matrix4x4& mat);
  static void SetGlobalTexture(std::string_view propertyName, std::shared_ptr<engine::Texture> tex);
};
