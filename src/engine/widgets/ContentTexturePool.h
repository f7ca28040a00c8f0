#pragma once
// Where texture widgets flagged as content give their texture back when they
// are destroyed: the game's texture pool implements this and registers itself
// for as long as it exists (one per engine; none registered: nothing is given
// back).

#include <memory>

namespace engine {

class Texture;

class ContentTexturePool {
 public:
  virtual ~ContentTexturePool() = default;
  virtual void ReleaseContent(const std::shared_ptr<Texture>& texture) = 0;

  // The registered pool, or null.
  static ContentTexturePool* Current();
  // Registers a pool (null unregisters); a pool unregisters itself when it goes.
  static void Register(ContentTexturePool* pool);
};

}  // namespace engine
