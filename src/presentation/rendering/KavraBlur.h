#pragma once
// The game camera's blur: Gaussian (downsampled, iterated), motion
// (accumulated over frames) or radial. The camera effects controller sets the
// mode and the radial strength; the device's blur option gates it. The three
// modes share one material, so a change of mode replaces it.

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>

#include "presentation/rendering/KavraPostEffectsBase.h"

namespace engine {
class RenderTexture;
}

namespace Kavra::ImageEffects {

class KavraBlur : public KavraPostEffectsBase {
 public:
  enum class BlurMode : int32_t { None = 0, GaussianBlur = 1, MotionBlur = 2, RadialBlur = 3 };

  BlurMode blurMode = BlurMode::None;
  int gaussianBlurSize = 1;
  int gaussianBlurDownsample = 1;
  int gaussianBlurIterations = 2;
  float motionBlurAmount = 0.8f;  // used clamped to 0..0.92
  float radialBlurStrength = 0;
  std::shared_ptr<engine::Shader> gaussianBlurShader;
  std::shared_ptr<engine::Shader> motionBlurShader;
  std::shared_ptr<engine::Shader> radialBlurShader;
  BOOST_DESCRIBE_CLASS(KavraBlur, (),
                       (blurMode, gaussianBlurSize, gaussianBlurDownsample, gaussianBlurIterations, motionBlurAmount,
                        radialBlurStrength, gaussianBlurShader, motionBlurShader, radialBlurShader), (), ())

  std::shared_ptr<engine::Material> GPostFxMaterial;
  std::shared_ptr<engine::RenderTexture> accumTexture;
  // Called with the camera of the same object after each blurred image.
  std::function<void(engine::Camera*)> onPostRenderImage;

  bool CheckResources() override;
  void OnDisable() override;
  void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                     const std::shared_ptr<engine::RenderTexture>& destination) override;

 protected:
  const char* EffectClassName() const override { return "KavraBlur"; }

 private:
  const std::shared_ptr<engine::Shader>& ShaderOf(BlurMode mode) const;
  void Gaussian(const std::shared_ptr<engine::RenderTexture>& source,
                const std::shared_ptr<engine::RenderTexture>& destination);
  void Motion(const std::shared_ptr<engine::RenderTexture>& source,
              const std::shared_ptr<engine::RenderTexture>& destination);
};

}  // namespace Kavra::ImageEffects
