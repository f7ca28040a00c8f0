#pragma once
// A trigger volume that puts the avatar at its warp point: whatever enters
// the trigger, the avatar is stopped with force at m_WarpPos.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class GTeleport : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<engine::GameObject> m_WarpPos;
  BOOST_DESCRIBE_CLASS(GTeleport, (), (m_WarpPos), (), ())
};
