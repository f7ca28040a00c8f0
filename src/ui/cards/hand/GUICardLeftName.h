#pragma once
// The banner of the card just played: shown 0.5 s after the play for about
// 2.1 s (fade in 0.5 s, fade out from 1.5 s over 0.6 s). A second play within
// that time starts its own two steps beside the first ones.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "ui/cards/hand/GUICardNode.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class DBC_Card;
class GUICard_Base;

class GUICardLeftName : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_CardNameInNode;
  engine::Ref<GUICard_Base> m_CardBase;
  engine::Ref<engine::GameObject> m_UseEffect;
  BOOST_DESCRIBE_CLASS(GUICardLeftName, (), (m_CardNameInNode, m_CardBase, m_UseEffect), (), ())

  void Awake() override { Init(); }
  void OnEnable() override { Init(); }
  void Init() { Reset(); }
  void OnNameIn(const DBC_Card* card);
  void Reset();
  void MoveTweenStart(const std::vector<CardNode>& cardNode, engine::Ease ease);
  void OnInComplate() {}

  GUITweenAlphaCtrl m_TweenAlphaCtrl;

 private:
  engine::Routine ShowAfter(engine::Ref<GUICardLeftName> self);
  engine::Routine HideAfter(engine::Ref<GUICardLeftName> self);
};
