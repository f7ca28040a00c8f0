#pragma once
// A scene component that keeps a list of scene objects referenced (filled in
// the scene); nothing reads it.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GResourcePreLoader : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_Resources;
  BOOST_DESCRIBE_CLASS(GResourcePreLoader, (), (m_Resources), (), ())
};
