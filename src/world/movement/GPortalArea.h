#pragma once
// A portal of a field scene: a trigger box on the "PortalArea" layer bound to
// a DBC_Npc_Portal row. A tap walks the avatar there; on arrival the
// stage-entry window opens for the portal's row (automatic entry after 3 s
// while field auto play runs, difficulty Normal). CameraPosition and
// m_AvailabilityRadius are scene data for tools.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

class DBC_Npc_Portal;

class GPortalArea : public engine::Behaviour {
 public:
  static constexpr float kAutoEntryWait = 3.0f;

  void CreateCollisionMesh();
  const DBC_Npc_Portal* GetMDB() const;
  void OnArrivedEvent();

  int32_t MDBIndex = 0;
  engine::Ref<engine::GameObject> CameraPosition;
  float m_AvailabilityRadius = 0;
  engine::Ref<engine::BoxCollider> m_BoxCollider;
  BOOST_DESCRIBE_CLASS(GPortalArea, (), (MDBIndex, CameraPosition, m_AvailabilityRadius, m_BoxCollider), (), ())
};
