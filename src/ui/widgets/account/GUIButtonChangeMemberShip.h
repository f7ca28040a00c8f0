#pragma once
// The membership button: only the off object takes a click (it switches the
// button on); while off, an animation object can be shown beside it.

#include <boost/describe/class.hpp>

#include "ui/widgets/button/GUIButtonChange.h"

class GUIButtonChangeMemberShip : public GUIButtonChange {
 public:
  engine::Ref<engine::GameObject> m_AnimObj;
  BOOST_DESCRIBE_CLASS(GUIButtonChangeMemberShip, (), (m_AnimObj), (), ())

  bool IsClicked(engine::GameObject* _go, const Func& _CallBack = {}) override;
  // Nothing while the button is on; otherwise enables the colliders and shows
  // the animation with `_bAnimOn` (the callback is not used).
  void AnimActive(bool _bAnimOn, const Func& _CallBack = {});
};
