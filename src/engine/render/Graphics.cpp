/*
 * Both Blit overloads pass a BlitRecord through Record into one list kept as Engine service state,
 * which blits() returns by reference.
 */
#include "engine/render/Graphics.h"

#include "engine/Engine.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
struct BlitState {
  std::vector<BlitRecord> blits;
  int64_t frame = -1;
};
BlitState& B() { return Engine::CurrentServiceState<BlitState>(); }

void Record(BlitRecord r) {
  auto& s = B();
  // The first blit of a new frame empties the list, not the frame's start, so until then blits()
  // still returns the earlier records.
  if (s.frame != Time::frameCount()) {
    s.frame = Time::frameCount();
    s.blits.clear();
  }
  s.blits.push_back(std::move(r));
}
}  // namespace

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination) {
  Record({source, destination, std::nullopt, -1});
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const Material& material, int pass) {
  Record({source, destination, material, pass});
}

const std::vector<BlitRecord>& Graphics::blits() { return B().blits; }

}  // namespace engine
