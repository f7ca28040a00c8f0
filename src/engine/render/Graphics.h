#pragma once
// Full-screen drawing of one image into another (blits). Nothing is drawn:
// each blit is recorded with the source, the destination, a copy of the
// material as it was at the call and the pass, for inspection. As with GL, the
// record holds the blits of the last frame that blitted.

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Texture;
class RenderTexture;

struct BlitRecord {
  std::shared_ptr<Texture> source;            // may be null ("nothing" drawn through a material)
  std::shared_ptr<RenderTexture> destination;  // null: the screen
  std::optional<Material> material;           // none: a plain copy
  int pass = -1;                              // -1: every pass
};

class Graphics {
 public:
  // A plain copy.
  static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination);
  // The source drawn through the material's pass (every pass with -1).
  static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                   const Material& material, int pass = -1);
  static const std::vector<BlitRecord>& blits();
};

}  // namespace engine
