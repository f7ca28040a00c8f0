/*
 * Enabled atlases stand in a list kept by the engine, which Find searches by object name. Both
 * name searches are linear, and the first match wins.
 */
#include "engine/widgets/Atlas.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
struct AtlasList {
  std::vector<Atlas*> atlases;
};
AtlasList& Atlases() { return Engine::CurrentServiceState<AtlasList>(); }
}  // namespace

// The result points into sprites, so changing that vector can invalidate it.
const AtlasSprite* Atlas::GetSprite(std::string_view name) const {
  for (const auto& s : sprites)
    if (s.name == name) return &s;
  return nullptr;
}

Vector2 Atlas::textureSize() const {
  // Both dimensions must be positive, otherwise the two fallback fields are used together.
  if (texture && texture->width > 0 && texture->height > 0)
    return {static_cast<float>(texture->width), static_cast<float>(texture->height)};
  return {static_cast<float>(textureWidth), static_cast<float>(textureHeight)};
}

Atlas* Atlas::Find(std::string_view name) {
  for (Atlas* a : Atlases().atlases)
    if (a->GetName() == name) return a;
  return nullptr;
}

void Atlas::OnEnable() { Atlases().atlases.push_back(this); }
void Atlas::OnDisable() { std::erase(Atlases().atlases, this); }

}  // namespace engine
