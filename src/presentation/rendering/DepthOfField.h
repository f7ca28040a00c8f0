#pragma once
// The game camera's depth of field: the image blurred by depth around a focal
// distance (or the distance to a focus object), in four power-of-two passes.
// It follows the device's depth-of-field option: while the option is off it
// passes images through and switches itself off; the grayscale effect switches
// it on again.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Object.h"
#include "presentation/rendering/KavraPostEffectsBase.h"

namespace engine {
class RenderTexture;
class Transform;
}  // namespace engine

namespace Kavra::ImageEffects {

class DepthOfField : public KavraPostEffectsBase {
 public:
  static constexpr const char* kShaderName = "Post Effects/Depth of Field (Mobile)";

  engine::Ref<engine::Transform> focus;
  float focalDistance = 10;
  float aperture = 3;
  bool debug = false;
  int downsampleFactor = 4;
  std::shared_ptr<engine::Shader> shader;
  BOOST_DESCRIBE_CLASS(DepthOfField, (), (focus, focalDistance, aperture, debug, downsampleFactor, shader), (), ())

  std::shared_ptr<engine::Material> material;

  void Awake() override;
  void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                     const std::shared_ptr<engine::RenderTexture>& destination) override;

  // The side of the largest pass image for a screen and dots per inch.
  static int PassSize(int screenWidth, int screenHeight, float dpi, int downsampleFactor);

 protected:
  const char* EffectClassName() const override { return "DepthOfField"; }
};

}  // namespace Kavra::ImageEffects
