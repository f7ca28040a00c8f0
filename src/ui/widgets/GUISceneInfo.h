#pragma once
// The template views of a scene, kept for the scene's own use.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "startup/GPrefabView.h"

class GUISceneInfo : public engine::Behaviour {
 public:
  std::vector<GPrefabView> lstPrefabInfo;
  BOOST_DESCRIBE_CLASS(GUISceneInfo, (), (lstPrefabInfo), (), ())
};
