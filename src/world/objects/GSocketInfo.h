#pragma once
// One named attachment point of a model: its socket type, the scene object
// (usually a bone) that stands for it and an offset kept with it. Stored in
// model templates and in animation-signal data.

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_Socket.h"

class GSocketInfo {
 public:
  GSocketInfo() = default;
  GSocketInfo(Type_Socket type, engine::GameObject* targetBone) : m_SocketType(type), m_TargetBone(targetBone) {}
  GSocketInfo(const GSocketInfo&) = default;
  GSocketInfo& operator=(const GSocketInfo&) = default;

  Type_Socket m_SocketType = Type_Socket::None;
  engine::Ref<engine::GameObject> m_TargetBone;
  engine::Vector3 m_Offset;

  BOOST_DESCRIBE_CLASS(GSocketInfo, (), (m_SocketType, m_TargetBone, m_Offset), (), ())
};
