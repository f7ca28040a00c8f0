#pragma once
// A widget that shows one sprite of an atlas, chosen by name. A name the atlas
// does not hold stays set (and shows nothing).

#include <string>

#include "engine/Object.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Sprite : public Widget {
 public:
  Ref<engine::Atlas> atlas;

  const std::string& spriteName() const { return m_spriteName; }
  void SetSpriteName(std::string name) { m_spriteName = std::move(name); }
  // The atlas entry of the current name, or null.
  const AtlasSprite* GetAtlasSprite() const { return atlas ? atlas->GetSprite(m_spriteName) : nullptr; }

 private:
  std::string m_spriteName;
};

}  // namespace engine
