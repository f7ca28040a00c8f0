#pragma once
// An atlas: one texture holding many named sprites. Sprites name their atlas
// by reference, or by the atlas object's name among the enabled atlases.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct AtlasSprite {
  std::string name;
  Rect rect;  // in texture pixels, x and y from the top left
  int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
  bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
};
BOOST_DESCRIBE_STRUCT(AtlasSprite, (), (name, rect, borderLeft, borderRight, borderTop, borderBottom))

class Atlas : public Behaviour {
 public:
  std::vector<AtlasSprite> sprites;
  std::shared_ptr<Texture> texture;
  // The texture's size when the texture does not tell it.
  int textureWidth = 0;
  int textureHeight = 0;
  BOOST_DESCRIBE_CLASS(Atlas, (), (sprites, texture, textureWidth, textureHeight), (), ())

  // The sprite of that name, or null.
  const AtlasSprite* GetSprite(std::string_view name) const;
  Vector2 textureSize() const;

  // The enabled atlas whose object has that name, or null.
  static Atlas* Find(std::string_view name);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
