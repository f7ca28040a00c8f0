#pragma once
// The used-card area: the path of a played card and its cast effect.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICardUsed : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_UsedNode;
  engine::Ref<GUICardNode> m_CardUseEffectPosNode;
  engine::Ref<engine::GameObject> m_ShotEffectCast;
  BOOST_DESCRIBE_CLASS(GUICardUsed, (), (m_UsedNode, m_CardUseEffectPosNode, m_ShotEffectCast), (), ())

  void Awake() override { Init(); }
  void OnEnable() override { Init(); }
  void Init() {
    if (m_ShotEffectCast) m_ShotEffectCast->SetActive(false);
  }
};
