#pragma once
// An atlas: one texture holding many named sprites.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct AtlasSprite {
  std::string name;
  Rect rect;  // in texture pixels
};

class Atlas : public Behaviour {
 public:
  std::vector<AtlasSprite> sprites;

  // The sprite of that name, or null.
  const AtlasSprite* GetSprite(std::string_view name) const {
    for (const auto& s : sprites)
      if (s.name == name) return &s;
    return nullptr;
  }
};

}  // namespace engine
