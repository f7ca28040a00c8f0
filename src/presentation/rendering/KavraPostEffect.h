#pragma once
// The game camera's grayscale: the image drawn through the grayscale material
// at `grayscaleAmount` while `useGrayScale` is set. Each image also switches
// the camera's depth of field on again while the device option allows it.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Object.h"
#include "presentation/rendering/KavraPostEffectsBase.h"

namespace engine {
class RenderTexture;
}

namespace Kavra::ImageEffects {

class DepthOfField;

class KavraPostEffect : public KavraPostEffectsBase {
 public:
  bool useGrayScale() const { return _useGrayScale; }
  void SetUseGrayScale(bool value) { _useGrayScale = value; }

  engine::Ref<DepthOfField> dof;
  float grayscaleAmount = 1;
  std::shared_ptr<engine::Shader> grayScaleShader;
  BOOST_DESCRIBE_CLASS(KavraPostEffect, (), (dof, grayscaleAmount, grayScaleShader), (), ())

  std::shared_ptr<engine::Material> grayScaleMaterial;

  bool CheckResources() override;
  void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                     const std::shared_ptr<engine::RenderTexture>& destination) override;

 protected:
  const char* EffectClassName() const override { return "KavraPostEffect"; }

 private:
  bool _useGrayScale = false;
};

}  // namespace Kavra::ImageEffects
