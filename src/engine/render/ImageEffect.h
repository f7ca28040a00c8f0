#pragma once
// A behaviour on a camera's object that works on the camera's rendered image.
//
// Each frame, after LateUpdate, every enabled camera renders (in the order of
// its depth): the engine takes a temporary image of the camera's pixel size and
// hands it to the enabled image effects of the camera's object, in component
// order, each writing into the next one's source; the last writes into the
// camera's target texture (null: the screen). An effect must draw its source
// into its destination (a blit) or the picture is lost, as on a device.
//
//   class Grayscale : public engine::Behaviour, public engine::ImageEffect {
//     void OnRenderImage(const std::shared_ptr<RenderTexture>& src,
//                        const std::shared_ptr<RenderTexture>& dst) override;
//   };

#include <memory>

namespace engine {

class RenderTexture;

class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                             const std::shared_ptr<RenderTexture>& destination) = 0;
};

}  // namespace engine
