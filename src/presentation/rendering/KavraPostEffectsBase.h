#pragma once
// The base of the game camera's full-screen image effects: checks that the
// device can run image effects (and, when asked, depth textures) and builds an
// effect's material from its shader. An effect that cannot run disables itself
// with a warning and passes the camera's image through unchanged.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Camera;
class Material;
class Shader;
}  // namespace engine

namespace Kavra::ImageEffects {

class KavraPostEffectsBase : public engine::Behaviour, public engine::ImageEffect {
 public:
  bool supportHDRTextures = true;
  bool supportDX11 = false;
  bool isSupported = true;

  // Whether the effect can run this frame. The default only warns that a
  // derived effect should say so, and answers `isSupported`.
  virtual bool CheckResources();
  void OnEnable() override { isSupported = true; }
  void Start() override { CheckResources(); }

  // Device checks; false (and the component disabled) when the effect cannot run.
  bool CheckSupport(bool needDepth);
  // The material to draw with: `material` when it already uses `shader`, else a
  // new one made from it; null (component disabled, warning) for a missing or
  // unsupported shader.
  std::shared_ptr<engine::Material> CheckShaderAndCreateMaterial(const std::shared_ptr<engine::Shader>& shader,
                                                                 const std::shared_ptr<engine::Material>& material);
  void ReportAutoDisable() const;

  // "<object name> (Kavra.ImageEffects.<class>)".
  std::string ToString() const;

 protected:
  virtual const char* EffectClassName() const = 0;
  engine::Camera* GetCamera() const;
};

}  // namespace Kavra::ImageEffects
