#pragma once
// Scene data describing a link of the navigation mesh (a jump, a ladder) from
// the component's own position to EndPosition; read by the mesh tools only.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class GOffMeshConnector : public engine::Behaviour {
 public:
  enum class OffMeshConnectionFlags : int32_t { None = 0, Bidirectional = 1 };

  engine::Vector3 StartPosition() const { return transform()->position(); }

  engine::Vector3 EndPosition;
  float Radius = 0.6f;
  OffMeshConnectionFlags Bidirectional = OffMeshConnectionFlags::None;
  uint16_t Area = 0;
  int32_t Flags = 0;
  int32_t Poly = 0;
  BOOST_DESCRIBE_CLASS(GOffMeshConnector, (), (EndPosition, Radius, Bidirectional, Area, Flags, Poly), (), ())
};
