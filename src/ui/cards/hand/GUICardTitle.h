#pragma once
// A title that tilts back (-31.8 degrees about x in 0.5 s) and upright again.
// The card window's template may use it.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"

class GUICardTitle : public engine::Behaviour {
 public:
  BOOST_DESCRIBE_CLASS(GUICardTitle, (), (), (), ())

  void Rotate();
  void ResetRotate();
  void DefaultTitleRotaion();
  void KillTween(bool complate);
  void OnDestroy() override { KillTween(true); }

  int64_t m_TweenID = 0;

 private:
  void TurnTo(float x);
};
