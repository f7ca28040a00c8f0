#pragma once
// The area map textures of a template, kept for the template's own use.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Texture;
}

class GUIAreaMapTextureInfo : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Texture>> AreaMapTextures;
  BOOST_DESCRIBE_CLASS(GUIAreaMapTextureInfo, (), (AreaMapTextures), (), ())
};
