#pragma once
// The map pictures of every field, found by their names (a field row's Map2D).

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"

class GUIAreaMapTextureInfo : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Texture>> AreaMapTextures;
  BOOST_DESCRIBE_CLASS(GUIAreaMapTextureInfo, (), (AreaMapTextures), (), ())
};
