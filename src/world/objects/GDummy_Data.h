#pragma once
// An attachment point (dummy) inside a model, named by a child object's name:
// found in a model, or made under the model's "SocketGroup". Carried by
// animation-signal data, one per effect or camera binding.

#include <string>

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GDummy_Data {
 public:
  GDummy_Data() = default;
  GDummy_Data(const GDummy_Data&) = default;
  GDummy_Data& operator=(const GDummy_Data&) = default;

  engine::Ref<engine::GameObject> m_Target;
  std::string m_Name;

  // Walks the owner and its active descendants (depth first, the owner first):
  // the last object named m_Name becomes the target; none keeps the target.
  void FindDummyObj(engine::GameObject* owner);
  // Finds the dummy as above; makes an empty object named `name` at local
  // position `pos` under the model's socket group when there is none, or when
  // the one found is not at `pos` (under the owner when the model has no socket
  // group). The made object becomes the target and `name` the dummy's name.
  void CreateDummyObj(engine::GameObject* owner, const std::string& name, const engine::Vector3& pos);
  // The name becomes the target's name, or empty without a target.
  void Naming();

  BOOST_DESCRIBE_CLASS(GDummy_Data, (), (m_Target, m_Name), (), ())
};
